// The canvas view: millimetres per pixel and the model point at the top left corner.
import { drawingBounds, type CadBounds, type CadDrawing, type CadPoint, type CadView } from "@kirv/cad";

export const MIN_SCALE = 0.01;
export const MAX_SCALE = 200;

export const clampScale = (scale: number): number => Math.min(MAX_SCALE, Math.max(MIN_SCALE, scale));

export const toScreen = (v: CadView, p: CadPoint): CadPoint => ({
  x: (p.x - v.ox) / v.scale,
  y: (v.oy - p.y) / v.scale,
});
export const toModel = (v: CadView, s: CadPoint): CadPoint => ({ x: v.ox + s.x * v.scale, y: v.oy - s.y * v.scale });

// The first view: the drawing fitted with a 40 px margin, or 0.5 mm per pixel with the origin near the left.
export function openingView(drawing: CadDrawing, width: number, height: number): CadView {
  const w = width || 800;
  const h = height || 600;
  const b = drawingBounds(drawing);
  if (!b) return { scale: 0.5, ox: -40 * 0.5, oy: (h / 2) * 0.5 };
  const bw = b.max.x - b.min.x || 100;
  const bh = b.max.y - b.min.y || 100;
  const scale = clampScale(1.1 * Math.max(bw / (w - 80), bh / (h - 80)));
  return { scale, ox: b.min.x - 40 * scale, oy: b.max.y + 40 * scale };
}

// Zoom to fit or to the selection: 1.08 × the larger ratio, with a 40 px margin.
export function fitView(bounds: CadBounds, width: number, height: number): CadView {
  const bw = bounds.max.x - bounds.min.x;
  const bh = bounds.max.y - bounds.min.y;
  const scale = clampScale(1.08 * Math.max(bw / (width - 80), bh / (height - 80), 0.01));
  return { scale, ox: bounds.min.x - 40 * scale, oy: bounds.max.y + 40 * scale };
}

// Zoom about a screen point by 1.12 per wheel step (out when scrolling down).
export function wheelZoom(v: CadView, at: CadPoint, deltaY: number): CadView {
  return zoomTo(v, at, clampScale(deltaY > 0 ? v.scale * 1.12 : v.scale / 1.12));
}

// Zoom in (factor below 1) or out about the canvas's centre, within the scale's limits.
export function zoomAbout(v: CadView, factor: number, width: number, height: number): CadView {
  return zoomTo(v, { x: (width || 800) / 2, y: (height || 600) / 2 }, clampScale(v.scale * factor));
}

function zoomTo(v: CadView, at: CadPoint, scale: number): CadView {
  const anchor = toModel(v, at);
  return { scale, ox: anchor.x - at.x * scale, oy: anchor.y + at.y * scale };
}
