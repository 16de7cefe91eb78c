import { describe, expect, it } from "vitest";
import { frameOverCanvas } from "./assistantFrame";

const inside = (
  f: { x: number; y: number; w: number; h: number },
  a: { left: number; top: number; right: number; bottom: number },
) => f.x >= a.left && f.y >= a.top && f.x + f.w <= a.right && f.y + f.h <= a.bottom;

describe("the assistant's first frame", () => {
  it("is put away, and comes up in the canvas's bottom right corner when the canvas is large enough", () => {
    const area = { left: 464, top: 108, right: 1040, bottom: 760 };
    const frame = frameOverCanvas(area, 1280, 800);
    expect(frame).toEqual({ x: 1040 - 340 - 12, y: 760 - 400 - 12, w: 340, h: 400, mode: "minimised" });
    expect(inside(frame, area)).toBe(true);
  });

  it("keeps its least size on a narrow canvas, starting at the canvas's left edge, inside the window", () => {
    const area = { left: 464, top: 108, right: 700, bottom: 300 };
    const frame = frameOverCanvas(area, 1280, 800);
    expect(frame).toMatchObject({ x: 464, y: 108, w: 280, h: 190 });
    const cornered = frameOverCanvas({ left: 1100, top: 700, right: 1280, bottom: 800 }, 1280, 800);
    expect(cornered.x + cornered.w).toBeLessThanOrEqual(1280);
    expect(cornered.y + cornered.h).toBeLessThanOrEqual(800);
  });
});
