// @vitest-environment node
import { describe, expect, it } from "vitest";
import { frameBesideCanvas, type Area } from "./assistantFrame";

type Frame = { x: number; y: number; w: number; h: number };
const overlap = (f: Frame, a: Area) =>
  Math.max(0, Math.min(f.x + f.w, a.right) - Math.max(f.x, a.left)) *
  Math.max(0, Math.min(f.y + f.h, a.bottom) - Math.max(f.y, a.top));
const inWindow = (f: Frame, W: number, H: number) => f.x >= 0 && f.y >= 0 && f.x + f.w <= W && f.y + f.h <= H;

describe("the assistant's first frame", () => {
  // Canvas boxes as the editor lays them out: sidebar 256, Sheets column, canvas, right column.
  it.each([
    { why: "1280 x 800, default panels", W: 1280, H: 800, canvas: { left: 465, top: 113, right: 1040, bottom: 622 } },
    { why: "960 x 600, default panels", W: 960, H: 600, canvas: { left: 418, top: 160, right: 768, bottom: 395 } },
    { why: "Sheets moved to the right", W: 1280, H: 800, canvas: { left: 257, top: 113, right: 831, bottom: 622 } },
    { why: "a short window", W: 960, H: 400, canvas: { left: 418, top: 160, right: 768, bottom: 300 } },
  ])("stays off the canvas and inside the window: $why", ({ W, H, canvas }) => {
    const frame = frameBesideCanvas(canvas, W, H);
    expect(frame.mode).toBe("minimised");
    expect(frame.w).toBeGreaterThanOrEqual(280);
    expect(frame.h).toBeGreaterThanOrEqual(190);
    expect(inWindow(frame, W, H)).toBe(true);
    expect(overlap(frame, canvas)).toBe(0);
  });

  it("takes the side with more room, at its usual size when that fits", () => {
    expect(frameBesideCanvas({ left: 465, top: 113, right: 1040, bottom: 622 }, 1280, 800)).toEqual({
      x: 12,
      y: 800 - 56 - 400,
      w: 340,
      h: 400,
      mode: "minimised",
    });
    expect(frameBesideCanvas({ left: 257, top: 113, right: 831, bottom: 622 }, 1280, 800)).toMatchObject({
      x: 1280 - 340 - 12,
      w: 340,
    });
  });

  it("overlaps the canvas only by what its least width needs when neither side has room", () => {
    const canvas = { left: 264, top: 113, right: 1040, bottom: 622 };
    const frame = frameBesideCanvas(canvas, 1280, 800);
    expect(frame).toMatchObject({ x: 0, w: 280 });
    expect(frame.x + frame.w - canvas.left).toBe(16);
  });
});
