import { describe, expect, it } from "vitest";
import type { CadView } from "@kirv/cad";
import { CHEAP_DRAW_MS, frameIsExact, planFrame, uncovered, type SheetKey, type SheetPicture } from "./sheetFrames";
import { toModel, toScreen, wheelZoom } from "./view";

const key: SheetKey = {
  drawing: {},
  drag: undefined,
  selection: [],
  theme: {},
  width: 400,
  height: 300,
  ratio: 1,
};
const view: CadView = { scale: 0.5, ox: 10, oy: 80 };
const slow = (k: SheetKey = key, v: CadView = view): SheetPicture => ({
  key: k,
  view: v,
  drawMs: CHEAP_DRAW_MS * 4,
  exact: true,
});
// The view after the pointer dragged the sheet by (dx, dy) screen pixels.
const panned = (v: CadView, dx: number, dy: number): CadView => ({
  ...v,
  ox: v.ox - dx * v.scale,
  oy: v.oy + dy * v.scale,
});

describe("planning a frame from the kept sheet picture", () => {
  it("draws the sheet whole when nothing is kept or anything the picture shows has changed", () => {
    expect(planFrame(undefined, key, view)).toEqual({ kind: "draw" });
    const changes: Array<Partial<SheetKey>> = [
      { drawing: {} },
      { drag: { kind: "move" } },
      { selection: [] },
      { theme: {} },
      { width: 401 },
      { height: 299 },
      { ratio: 2 },
    ];
    for (const change of changes) {
      expect(planFrame(slow(), { ...key, ...change }, view), JSON.stringify(Object.keys(change))).toEqual({
        kind: "draw",
      });
    }
  });

  it("reuses the picture for an unchanged view, however fast the sheet draws", () => {
    expect(planFrame({ ...slow(), drawMs: 0 }, { ...key }, { ...view })).toEqual({ kind: "reuse" });
    expect(planFrame(slow(), key, { ...view })).toEqual({ kind: "reuse" });
  });

  it("draws a quick sheet whole on every pan and zoom", () => {
    const quick = { ...slow(), drawMs: CHEAP_DRAW_MS / 2 };
    expect(planFrame(quick, key, panned(view, 5, 0))).toEqual({ kind: "draw" });
    expect(planFrame(quick, key, wheelZoom(view, { x: 50, y: 50 }, -1))).toEqual({ kind: "draw" });
  });

  it("moves a slow sheet's picture by whole device pixels, the way the pointer dragged it", () => {
    const cases: Array<{ ratio: number; dx: number; dy: number; plan: object }> = [
      { ratio: 1, dx: 7, dy: 3, plan: { kind: "shift", dx: 7, dy: 3 } },
      { ratio: 1, dx: -12, dy: 0, plan: { kind: "shift", dx: -12, dy: 0 } },
      { ratio: 1, dx: 0, dy: -299, plan: { kind: "shift", dx: 0, dy: -299 } },
      // Half a CSS pixel is a whole device pixel at a ratio of 2, but not at 1.
      { ratio: 2, dx: 0.5, dy: -1.5, plan: { kind: "shift", dx: 0.5, dy: -1.5 } },
      { ratio: 1, dx: 0.5, dy: 0, plan: { kind: "stretch", k: 1, x: 0.5, y: 0 } },
      // Moved off the canvas: nothing of the picture is left to keep.
      { ratio: 1, dx: 400, dy: 0, plan: { kind: "draw" } },
      { ratio: 1, dx: 0, dy: -300, plan: { kind: "draw" } },
    ];
    for (const c of cases) {
      const k = { ...key, ratio: c.ratio };
      expect(planFrame(slow(k), k, panned(view, c.dx, c.dy)), JSON.stringify(c)).toEqual(c.plan);
    }
  });

  it("stretches a slow sheet's picture so the model stays under the pointer while zooming", () => {
    const at = { x: 130, y: 70 };
    let next = view;
    for (const step of [-1, -1, -1, 1]) next = wheelZoom(next, at, step);
    const plan = planFrame(slow(), key, next);
    if (plan.kind !== "stretch") throw new Error(`expected a stretch, got ${plan.kind}`);
    expect(plan.k).toBeCloseTo(1.12 ** 2, 9);
    // Every model point lands where the new view puts it.
    for (const screen of [at, { x: 0, y: 0 }, { x: 400, y: 300 }, { x: 17, y: 260 }]) {
      const model = toModel(view, screen);
      const there = toScreen(next, model);
      expect(plan.x + screen.x * plan.k).toBeCloseTo(there.x, 9);
      expect(plan.y + screen.y * plan.k).toBeCloseTo(there.y, 9);
    }
  });
});

describe("which frames are drawn again once the view rests", () => {
  it("counts a moved or stretched picture as inexact, also when a later frame only reuses it", () => {
    const moved = { ...slow(), exact: false };
    const cases: Array<{ plan: Parameters<typeof frameIsExact>[0]; kept: SheetPicture | undefined; exact: boolean }> = [
      { plan: { kind: "draw" }, kept: moved, exact: true },
      { plan: { kind: "reuse" }, kept: slow(), exact: true },
      { plan: { kind: "reuse" }, kept: moved, exact: false },
      { plan: { kind: "shift", dx: 2, dy: 0 }, kept: slow(), exact: false },
      { plan: { kind: "stretch", k: 1.12, x: 3, y: 4 }, kept: slow(), exact: false },
    ];
    for (const c of cases) expect(frameIsExact(c.plan, c.kept), JSON.stringify(c.plan)).toBe(c.exact);
  });
});

describe("the strips a moved picture uncovers", () => {
  const W = 10;
  const H = 8;
  it("cover exactly the pixels the moved picture no longer covers", () => {
    const shifts = [
      [3, 0],
      [-3, 0],
      [0, 2],
      [0, -2],
      [4, 5],
      [-4, 5],
      [4, -5],
      [-9, -7],
      [0, 0],
    ] as const;
    for (const [dx, dy] of shifts) {
      const strips = uncovered(dx, dy, W, H);
      for (let y = 0; y < H; y++) {
        for (let x = 0; x < W; x++) {
          const px = x + 0.5;
          const py = y + 0.5;
          const moved = px - dx >= 0 && px - dx < W && py - dy >= 0 && py - dy < H;
          const hits = strips.filter((r) => px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h).length;
          expect(hits, `shift ${dx},${dy} at ${x},${y}`).toBe(moved ? 0 : 1);
        }
      }
    }
  });
});
