import { describe, expect, it } from "vitest";
import { conversionTargets, type LadderProgram } from "@kirv/ladder";
import { badgeText, conversionContext, exportKind, lineCount, readSummary, reportHeader } from "./convertTexts";

const note = (severity: "info" | "warning" | "manual") => ({ severity, where: "Main, rung 1", message: "m" });

describe("convert texts", () => {
  it.each<[number, number, string]>([
    [0, 0, "clean"],
    [2, 0, "2 by hand"],
    [0, 3, "3 check"],
    [1, 1, "1 by hand, 1 check"],
  ])("badge with %i manual and %i warnings", (manual, warning, text) => {
    expect(badgeText({ info: 4, manual, warning })).toBe(text);
  });

  it("heads the report and summarises read notes", () => {
    expect(reportHeader([])).toBe("Nothing to report for this target.");
    expect(reportHeader([note("info")])).toBe("1 item. Read them before this reaches a controller.");
    expect(reportHeader([note("info"), note("manual")])).toBe("2 items. Read them before this reaches a controller.");
    expect(readSummary("Rockwell L5X", [note("manual"), note("warning"), note("warning")])).toBe(
      "Read from Rockwell L5X: 1 to do by hand, 2 to check",
    );
    expect(readSummary(null, [])).toBe("Read: 0 to do by hand, 0 to check");
  });

  it.each<[string, string]>([
    ["Press_line.xml", "plcopen"],
    ["Press_line.XML", "plcopen"],
    ["Press_line.st", "export"],
    ["Press_line.scl", "export"],
    ["Press_line.L5X.txt", "export"],
  ])("files %s as %s", (name, kind) => {
    expect(exportKind(name)).toBe(kind);
  });

  it("counts lines as line feeds plus one and cuts the context's output to 12000 characters", () => {
    expect(lineCount("")).toBe(1);
    expect(lineCount("a\nb\n")).toBe(3);
    const program: LadderProgram = { name: "P", tags: [], rungs: [] };
    const text = "x".repeat(20000);
    const context = conversionContext("P", program, conversionTargets[0]!, {
      text,
      filename: "P.st",
      notes: [note("manual")],
    });
    expect(context.split("\n").slice(0, 6)).toEqual([
      "Source program: P, 0 rungs, 0 tags",
      "Target: Structured Text",
      "",
      "Notes the conversion produced:",
      "  [manual] Main, rung 1: m",
      "",
    ]);
    expect(context.endsWith(`The converted output:\n${"x".repeat(12000)}`)).toBe(true);
  });
});
