import { describe, expect, it } from "vitest";
import { backgroundColour, hatchPattern, nextAngleStep, positive, zeroOrMore } from "./answers";

describe("answers to the menu questions", () => {
  it.each([
    ["12.5", 12.5, 12.5],
    ["0", undefined, 0],
    ["-1", undefined, undefined],
    ["ten", undefined, undefined],
    ["", undefined, undefined],
    [null, undefined, undefined],
  ])("%o is taken as a positive %o and as zero-or-more %o", (answer, asPositive, asZeroOrMore) => {
    expect(positive(answer)).toBe(asPositive);
    expect(zeroOrMore(answer)).toBe(asZeroOrMore);
  });

  it("takes only the three hatch patterns", () => {
    expect(["solid", " Cross ", "lines", "dots", "", null].map(hatchPattern)).toEqual([
      "solid",
      "cross",
      "lines",
      undefined,
      undefined,
      undefined,
    ]);
  });

  it("takes a background of # and six hex digits", () => {
    expect(["#1a2B3c", "1a2b3c", "#1a2b3", "#1a2b3cd", "#GGGGGG", null].map(backgroundColour)).toEqual([
      "#1a2B3c",
      undefined,
      undefined,
      undefined,
      undefined,
      undefined,
    ]);
  });

  it("steps the angle 90, 45, 15 and round", () => {
    expect([90, 45, 15].map(nextAngleStep)).toEqual([45, 15, 90]);
  });
});
