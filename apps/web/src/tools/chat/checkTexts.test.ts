import { describe, expect, it } from "vitest";
import type { AutoFixResult, ValidatorReport } from "../../api/types";
import { checkLabel, fixFailedNote, fixNote } from "./checkTexts";
import { thinkingLabel } from "./ThinkingIndicator";

const report = (count: number): ValidatorReport => ({
  ok: count === 0,
  language: "ST",
  backend: "light",
  diagnostics: Array.from({ length: count }, () => ({
    severity: "error",
    line: 1,
    column: 1,
    message: "m",
    source: "light:paren",
  })),
});

const fix = (ok: boolean, attempts: number): AutoFixResult => ({
  ok,
  source: "",
  report: report(0),
  attempts: Array.from({ length: attempts }, () => ({ source: "", report: report(0) })),
});

describe("code block texts", () => {
  it.each([
    [fix(true, 2), "Fixed in 1 retry."],
    [fix(true, 3), "Fixed in 2 retries."],
    [fix(true, 4), "Fixed in 3 retries."],
    [fix(false, 4), "3 retries didn't pass, best attempt shown."],
    [fix(false, 1), "0 retries didn't pass, best attempt shown."],
  ])("an auto-fix result gives its note", (result, note) => {
    expect(fixNote(result)).toBe(note);
  });

  it.each([
    [{ kind: "fail", report: report(1) } as const, "light 1 issue"],
    [{ kind: "fail", report: report(3) } as const, "light 3 issues"],
    [{ kind: "ok", report: report(0) } as const, "light OK"],
    [{ kind: "validating" } as const, "Validating…"],
    [{ kind: "error", message: "x" } as const, "Validator unavailable"],
  ])("the check state %j reads %s", (state, label) => {
    expect(checkLabel(state)).toBe(label);
  });

  it("a failed auto-fix call names the network when it was rejected, else its message", () => {
    expect(fixFailedNote("connection refused")).toBe("Auto-fix failed: network");
    expect(fixFailedNote(new Error("no reply"))).toBe("Auto-fix failed: no reply");
  });
});

describe("thinkingLabel", () => {
  it.each([
    [0, "Thinking"],
    [3499, "Thinking"],
    [3500, "Working through the logic"],
    [8999, "Working through the logic"],
    [9000, "Still going, free models can be slow"],
    [20000, "Waiting on the provider"],
  ])("at %i ms reads %s", (elapsed, label) => {
    expect(thinkingLabel(elapsed)).toBe(label);
  });
});
