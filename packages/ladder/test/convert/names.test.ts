import { describe, expect, it } from "vitest";
import { commentText, noteCounts, stIdentifier, stValue, xmlCharacters, xmlEscape } from "../../src/index";

describe("names in output", () => {
  it.each([
    ["T1.DN", "T1_DN"],
    ["2nd_Pump", "_2nd_Pump"],
    ["Motor 1", "Motor_1"],
    ["", "unnamed"],
    ["Überlauf", "_berlauf"],
    ["a-b.c", "a_b_c"],
  ])("stIdentifier(%j) is %s", (name, id) => {
    expect(stIdentifier(name)).toBe(id);
  });

  it.each<[string | undefined, string]>([
    [undefined, "0"],
    ["", "0"],
    ["80", "80"],
    ["-2.5", "-2.5"],
    ["1e3", "_1e3"],
    [".5", "_5"],
    ["Level", "Level"],
    ["T1.PRE", "T1_PRE"],
  ])("stValue(%j) is %s", (operand, value) => {
    expect(stValue(operand)).toBe(value);
  });

  it("xmlEscape escapes ampersands first, then angle brackets and double quotes", () => {
    expect(xmlEscape(`a&lt; <b> "c" 'd'`)).toBe("a&amp;lt; &lt;b&gt; &quot;c&quot; 'd'");
  });

  it.each([
    ["plain", "plain"],
    ["ends *) early", "ends * ) early"],
    ["(* nested", "( * nested"],
    ["(*)", "( * )"],
    ["**))", "** ))"],
  ])("commentText(%j) is %j and closes no comment", (text, safe) => {
    expect(commentText(text)).toBe(safe);
    expect(commentText(text)).not.toMatch(/\(\*|\*\)/);
  });

  it("xmlCharacters drops what XML 1.0 cannot carry and keeps tabs, line feeds and real pairs", () => {
    expect(xmlCharacters("a\u0000b\u0007c\td\ne\r\u000Bf\uD83D\uDE00g\uD800h\uDC00")).toBe(
      "abc\td\ne\rf\uD83D\uDE00gh",
    );
  });
});

describe("noteCounts", () => {
  it("counts each severity, 0 when absent", () => {
    const notes = [
      { severity: "manual", where: "", message: "" },
      { severity: "info", where: "", message: "" },
      { severity: "manual", where: "", message: "" },
    ] as const;
    expect(noteCounts(notes)).toEqual({ info: 1, warning: 0, manual: 2 });
    expect(noteCounts([])).toEqual({ info: 0, warning: 0, manual: 0 });
  });
});
