// @vitest-environment node
import { describe, expect, it } from "vitest";
import { steadyHeight, type SteadyHeight } from "./steadyHeight";

describe("the status line's steady height", () => {
  it("keeps the tallest height at one width and starts again at another", () => {
    // Measurements in order: [width, height] -> the height kept.
    const steps: Array<[number, number, number]> = [
      [350, 20, 20],
      [350, 36, 36], // a field came and pushed a second row
      [350, 20, 36], // it went again: the line stays two rows high
      [350, 36, 36],
      [576, 20, 20], // a wider window fits one row again
      [576, 18, 20],
      [350, 20, 20],
    ];
    let kept: SteadyHeight = { width: 0, height: 0 };
    for (const [width, height, want] of steps) {
      kept = steadyHeight(kept, width, height);
      expect(kept, `after ${width} x ${height}`).toEqual({ width, height: want });
    }
  });
});
