import { describe, expect, it } from "vitest";
import { fitScale, stepZoom } from "./zoom";

describe("zoom", () => {
  it.each([
    [0.8, true, 1],
    [0.25, false, 0.25],
    [3, true, 3],
    [1, false, 0.75],
    [1.0005, true, 1.5],
  ])("from %s (up %s) goes to %s", (from, up, to) => {
    expect(stepZoom(from, 1, up)).toBe(to);
  });

  it("counts fit as its fit scale", () => {
    expect(stepZoom("fit", 0.6, true)).toBe(0.75);
    expect(stepZoom("fit", 0.6, false)).toBe(0.5);
  });

  it("fits the screen with a 48 px margin, within 0.15..1", () => {
    expect(fitScale({ width: 848, height: 1000 }, { width: 1600, height: 480 })).toBe(0.5);
    expect(fitScale({ width: 4000, height: 4000 }, { width: 800, height: 480 })).toBe(1);
    expect(fitScale({ width: 60, height: 60 }, { width: 800, height: 480 })).toBe(0.15);
  });
});
