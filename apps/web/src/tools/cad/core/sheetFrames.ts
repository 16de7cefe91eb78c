// How a frame reuses the sheet drawn before it: the grid, axes and entities are kept as a
// picture, and a frame whose sheet has not changed only moves or stretches that picture.
import type { CadView } from "@kirv/cad";

// What the kept picture shows; a frame matches it when every field is the same object or value.
export interface SheetKey {
  drawing: unknown;
  drag: unknown;
  selection: unknown;
  theme: unknown;
  width: number;
  height: number;
  ratio: number;
}

export interface SheetPicture {
  key: SheetKey;
  view: CadView;
  // How long drawing the whole sheet took last time, in ms.
  drawMs: number;
  // False once the picture was moved and its uncovered strips drawn on their own.
  exact: boolean;
}

// A sheet drawn in less than this is always drawn whole, so its frames stay exact.
export const CHEAP_DRAW_MS = 8;

export type FramePlan =
  | { kind: "draw" }
  | { kind: "reuse" }
  // The picture moved by whole device pixels; the strips it uncovered are drawn.
  | { kind: "shift"; dx: number; dy: number }
  // The picture stretched by `k` with its corner at (x, y) in CSS pixels, until the sheet is drawn again.
  | { kind: "stretch"; k: number; x: number; y: number };

const sameKey = (a: SheetKey, b: SheetKey) =>
  a.drawing === b.drawing &&
  a.drag === b.drag &&
  a.selection === b.selection &&
  a.theme === b.theme &&
  a.width === b.width &&
  a.height === b.height &&
  a.ratio === b.ratio;

// Shifts closer than this to whole device pixels count as whole.
const PIXEL_SLACK = 1e-3;

export function planFrame(kept: SheetPicture | undefined, key: SheetKey, view: CadView): FramePlan {
  if (!kept || !sameKey(kept.key, key)) return { kind: "draw" };
  const was = kept.view;
  if (was.scale === view.scale && was.ox === view.ox && was.oy === view.oy) return { kind: "reuse" };
  if (kept.drawMs < CHEAP_DRAW_MS) return { kind: "draw" };
  const dx = (was.ox - view.ox) / view.scale;
  const dy = (view.oy - was.oy) / view.scale;
  if (was.scale === view.scale) {
    const ddx = dx * key.ratio;
    const ddy = dy * key.ratio;
    const whole = Math.abs(ddx - Math.round(ddx)) < PIXEL_SLACK && Math.abs(ddy - Math.round(ddy)) < PIXEL_SLACK;
    // A picture moved wholly off the canvas keeps nothing worth moving.
    if (Math.abs(dx) >= key.width || Math.abs(dy) >= key.height) return { kind: "draw" };
    if (whole) return { kind: "shift", dx: Math.round(ddx) / key.ratio, dy: Math.round(ddy) / key.ratio };
  }
  return { kind: "stretch", k: was.scale / view.scale, x: dx, y: dy };
}

// Whether a frame shows the sheet as drawing it whole would; one that does not is drawn again once the view rests.
export function frameIsExact(plan: FramePlan, kept: SheetPicture | undefined): boolean {
  if (plan.kind === "draw") return true;
  if (plan.kind === "reuse") return kept?.exact ?? true;
  return false;
}

export interface ScreenRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

// The parts of a width x height canvas that a picture moved by (dx, dy) no longer covers.
export function uncovered(dx: number, dy: number, width: number, height: number): ScreenRect[] {
  const strips: ScreenRect[] = [];
  if (dx > 0) strips.push({ x: 0, y: 0, w: dx, h: height });
  if (dx < 0) strips.push({ x: width + dx, y: 0, w: -dx, h: height });
  const x = Math.max(0, dx);
  const w = width - Math.abs(dx);
  if (dy > 0) strips.push({ x, y: 0, w, h: dy });
  if (dy < 0) strips.push({ x, y: height + dy, w, h: -dy });
  return strips;
}
