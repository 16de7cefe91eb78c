import { describe, expect, it } from "vitest";
import type { LadderProgram } from "@kirv/ladder";
import { compileReport, onlineTags, resetLiveTags } from "./controller";

const program = (rungs: LadderProgram["rungs"], tags: LadderProgram["tags"] = []): LadderProgram => ({
  name: "P",
  tags,
  rungs,
});

describe("compile report", () => {
  it("a clean program: one success line and an ok notice", () => {
    const report = compileReport(
      program(
        [
          {
            id: "r",
            branches: [[{ id: "a", type: "XIC", tag: "Run" }]],
            outputs: [{ id: "o", type: "OTE", tag: "Run" }],
          },
        ],
        [{ name: "Run", type: "BOOL", value: 0 }],
      ),
    );
    expect(report.problems).toEqual([]);
    expect(report.lines).toEqual([{ level: "success", source: "compile", text: "Compiled, no problems found." }]);
    expect(report.notice).toEqual({ tone: "ok", text: "Compiled, no problems found." });
  });

  it.each([
    [1, "1 warning"],
    [2, "2 warnings"],
  ])("%i problem(s): a warning line each, then the count in the singular or plural", (n, words) => {
    const outputs = Array.from({ length: n }, (_, i) => ({ id: `o${i}`, type: "OTE", tag: `Missing${i}` }));
    const report = compileReport(program([{ id: "r", branches: [], outputs }]));
    expect(report.problems).toHaveLength(n);
    expect(report.lines.slice(0, n).every((line) => line.level === "warning")).toBe(true);
    expect(report.lines.at(-1)).toEqual({ level: "info", source: "compile", text: `Compiled with ${words}.` });
    expect(report.notice).toEqual({ tone: "warn", text: `Compiled with ${words}, see Messages.` });
  });
});

describe("controller tags", () => {
  it("a reset takes presets from the program and clears timer state", () => {
    const p = program(
      [{ id: "r", branches: [], outputs: [{ id: "t", type: "TON", tag: "T1", preset: 3000 }] }],
      [{ name: "T1", type: "TIMER", value: 0, acc: 900, dn: true }],
    );
    expect(resetLiveTags(p)[0]).toMatchObject({ preset: 3000, acc: 0, dn: false });
  });

  it("going online closes normally-closed pushbuttons only", () => {
    const tags = onlineTags([
      { name: "Stop", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NC" },
      { name: "Start", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO" },
    ]);
    expect(tags.map((t) => t.value)).toEqual([1, 0]);
  });
});
