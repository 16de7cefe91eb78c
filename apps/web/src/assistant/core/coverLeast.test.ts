import { describe, expect, it } from "vitest";
import { frameCoveringLeast, type WeightedArea } from "./coverLeast";

const overlap = (a: WeightedArea, f: { x: number; y: number; w: number; h: number }) =>
  Math.max(0, Math.min(a.right, f.x + f.w) - Math.max(a.left, f.x)) *
  Math.max(0, Math.min(a.bottom, f.y + f.h) - Math.max(a.top, f.y));

describe("frameCoveringLeast", () => {
  // A monitor-like layout: a toolbar along the top, live-value panels down the right,
  // the rungs on the left with their drawing at the top, the app's sidebar at the far left.
  const layout = (W: number, H: number): WeightedArea[] => [
    { left: 0, top: 0, right: 200, bottom: H, weight: 0.25 },
    { left: 200, top: 0, right: W, bottom: 40 },
    { left: W - 288, top: 40, right: W, bottom: H },
    { left: 200, top: 40, right: W - 288, bottom: 160, weight: 0.5 },
  ];

  it.each([
    [1280, 800],
    [960, 600],
  ])("at %i × %i it sits in the empty part of the rungs, clear of the toolbar and the panels", (W, H) => {
    const areas = layout(W, H);
    const frame = frameCoveringLeast(areas, W, H);
    expect(frame.mode).toBe("floating");
    expect([frame.w, frame.h]).toEqual([340, Math.min(400, H - 140)]);
    expect(frame.x).toBeGreaterThanOrEqual(0);
    expect(frame.y).toBeGreaterThanOrEqual(0);
    expect(frame.x + frame.w).toBeLessThanOrEqual(W);
    expect(frame.y + frame.h).toBeLessThanOrEqual(H);
    for (const area of areas.slice(1, 3)) expect(overlap(area, frame)).toBe(0);
    // Nearest the default among the free places: a margin left of the panels, at the default
    // height unless that would reach up to the drawn rungs.
    expect(frame.x + frame.w).toBe(W - 288 - 12);
    expect(frame.y).toBe(Math.max(H - frame.h - 56, 160 + 12));
  });

  it("with nothing to avoid it keeps the default place", () => {
    expect(frameCoveringLeast([], 1280, 800)).toEqual({ x: 920, y: 344, w: 340, h: 400, mode: "floating" });
  });

  it("where everything is covered somewhere, it covers the cheapest", () => {
    const areas: WeightedArea[] = [
      { left: 0, top: 0, right: 640, bottom: 800, weight: 1 },
      { left: 640, top: 0, right: 1280, bottom: 800, weight: 0.1 },
    ];
    const frame = frameCoveringLeast(areas, 1280, 800);
    expect(overlap(areas[0]!, frame)).toBe(0);
  });
});
