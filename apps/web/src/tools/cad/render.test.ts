import { describe, expect, it } from "vitest";
import { activeTheme, emptyDrawing, type CadEntity } from "@kirv/cad";
import { createEditorState } from "./core/editorState";
import { drawSheet } from "./render";

// A context that keeps each stroked path's points and style, and the clip rectangles.
function recorder() {
  const strokes: Array<{ style: string; points: number[][] }> = [];
  const clips: number[][] = [];
  let points: number[][] = [];
  let rect: number[] = [];
  const ctx = {
    strokeStyle: "",
    fillStyle: "",
    lineWidth: 1,
    beginPath: () => (points = []),
    moveTo: (x: number, y: number) => points.push([x, y]),
    lineTo: (x: number, y: number) => points.push([x, y]),
    closePath: () => undefined,
    arc: (x: number, y: number) => points.push([x, y]),
    rect: (...r: number[]) => (rect = r),
    clip: () => clips.push(rect),
    stroke: () => strokes.push({ style: String(ctx.strokeStyle), points }),
    fill: () => undefined,
    fillRect: () => undefined,
    fillText: () => undefined,
    save: () => undefined,
    restore: () => undefined,
  };
  return { ctx: ctx as unknown as CanvasRenderingContext2D, strokes, clips };
}

const line = (id: string, x: number): CadEntity => ({
  id,
  layer: "0",
  type: "line",
  a: { x, y: 10 },
  b: { x: x + 20, y: 30 },
});

describe("drawing part of the sheet", () => {
  // 2 mm per pixel on a 400 x 300 canvas: no grid, and model x = 2 × screen x.
  const theme = activeTheme(null, null);
  const drawing = {
    ...emptyDrawing(),
    entities: [
      line("inside", 20),
      // Its end is 3 px right of the strip: its stroke can still reach into it.
      { id: "near", layer: "0", type: "point", at: { x: 66, y: 200 } } as CadEntity,
      line("far", 400),
      line("above", 10),
    ],
  };
  const s = createEditorState(drawing, "Sheet", { scale: 2, ox: 0, oy: 300 });
  const inked = (strokes: Array<{ style: string; points: number[][] }>) =>
    strokes.filter((p) => p.style !== theme.axis && p.style !== theme.grid).flatMap((p) => p.points);

  it("draws only what can reach the area, clipped to it", () => {
    const { ctx, strokes, clips } = recorder();
    drawSheet(ctx, 400, 300, s, theme, { x: 0, y: 0, w: 30, h: 300 });
    expect(clips).toEqual([[0, 0, 30, 300]]);
    const xs = inked(strokes).map(([x]) => x);
    // The two lines starting at 10 and 20 mm, and the point's cross around 33 px.
    expect(new Set(xs)).toEqual(new Set([10, 20, 5, 15, 29, 37, 33]));
  });

  it("draws every entity on the screen, unclipped, without an area", () => {
    const { ctx, strokes, clips } = recorder();
    drawSheet(ctx, 400, 300, s, theme);
    expect(clips).toEqual([]);
    expect(inked(strokes).map(([x]) => x)).toContain(200);
  });

  it("finds an area's entities by its height on the screen as well", () => {
    const { ctx, strokes } = recorder();
    // A strip across the point at 50 px down (model y 200); the lines lie lower, near y 140.
    drawSheet(ctx, 400, 300, s, theme, { x: 0, y: 45, w: 400, h: 10 });
    expect(new Set(inked(strokes).map(([x]) => x))).toEqual(new Set([29, 37, 33]));
  });
});
