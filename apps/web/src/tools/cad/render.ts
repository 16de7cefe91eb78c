// Draws the sheet on a canvas: grid, axes, entities, preview, marquee and snap marker.
import {
  spatialIndexOf,
  entityFromPoints,
  inkOnTheme,
  layerLookup,
  INK,
  type CadEntity,
  type CadPoint,
  type CadTheme,
} from "@kirv/cad";
import { drawingOf, type CadEditorState } from "./core/editorState";
import { shownEntities } from "./core/pointer";
import { countOf } from "./core/tools";
import type { ScreenRect } from "./core/sheetFrames";
import { toScreen } from "./core/view";
import { drawEntity } from "./renderEntity";
import { path, StrokeBatch, type Ctx } from "./renderOutline";

function preview(s: CadEditorState): CadEntity[] | CadPoint[][] {
  const pointer = s.snap?.point ?? s.pointer;
  if (!pointer || s.points.length === 0) return [];
  const first = s.points[0] as CadPoint;
  if (s.tool === "polyline" || s.tool === "hatch") return [[...s.points, pointer]];
  if (s.tool === "leader" || s.tool === "measure") return [[first, pointer]];
  if ((s.tool === "arc" || s.tool === "dimension") && s.points.length === 1) return [[first, pointer]];
  if (countOf(s.tool) === undefined) return [];
  const e = entityFromPoints(s.tool as "line", [...s.points, pointer], "preview", s.activeLayer);
  return e ? [e] : [];
}

export function renderSheet(ctx: Ctx, width: number, height: number, s: CadEditorState, theme: CadTheme): void {
  drawSheet(ctx, width, height, s, theme);
  drawOverlay(ctx, s, theme);
}

// The sheet itself: background, grid, axes and entities; within `area` only, when given.
export function drawSheet(
  ctx: Ctx,
  width: number,
  height: number,
  s: CadEditorState,
  theme: CadTheme,
  area?: ScreenRect,
): void {
  const v = s.view;
  if (area) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(area.x, area.y, area.w, area.h);
    ctx.clip();
  }
  ctx.fillStyle = theme.background;
  ctx.fillRect(0, 0, width, height);
  ctx.lineWidth = 1;
  if (10 / v.scale > 5) {
    ctx.strokeStyle = theme.grid;
    ctx.beginPath();
    const x0 = Math.floor(v.ox / 10) * 10;
    for (let x = x0; x <= v.ox + width * v.scale; x += 10) {
      const sx = (x - v.ox) / v.scale;
      ctx.moveTo(sx, 0);
      ctx.lineTo(sx, height);
    }
    const y0 = Math.floor((v.oy - height * v.scale) / 10) * 10;
    for (let y = y0; y <= v.oy; y += 10) {
      const sy = (v.oy - y) / v.scale;
      ctx.moveTo(0, sy);
      ctx.lineTo(width, sy);
    }
    ctx.stroke();
  }
  const origin = toScreen(v, { x: 0, y: 0 });
  ctx.strokeStyle = theme.axis;
  ctx.beginPath();
  ctx.moveTo(origin.x, 0);
  ctx.lineTo(origin.x, height);
  ctx.moveTo(0, origin.y);
  ctx.lineTo(width, origin.y);
  ctx.stroke();

  const drawing = drawingOf(s);
  const layers = layerLookup(drawing.layers);
  const selected = new Set(s.selection);
  const batch = new StrokeBatch(ctx);
  const inks = new Map<string, string>();
  for (const e of visibleEntities(s, width, height, area)) {
    const layer = layers(e.layer);
    if (layer?.visible === false) continue;
    const lineWidth = selected.has(e.id) ? 2.5 : 1.4;
    const colour = layer?.color ?? INK;
    let ink = inks.get(colour);
    if (ink === undefined) inks.set(colour, (ink = inkOnTheme(colour, theme)));
    const style = selected.has(e.id) ? theme.selection : ink;
    if (batch.add(v, e, style, lineWidth)) continue;
    batch.flush();
    ctx.lineWidth = lineWidth;
    drawEntity(ctx, v, e, style);
  }
  batch.flush();
  if (area) ctx.restore();
}

// What is drawn over the sheet: the preview, the marquee and the snap marker.
export function drawOverlay(ctx: Ctx, s: CadEditorState, theme: CadTheme): void {
  const v = s.view;
  ctx.save();
  ctx.setLineDash([4, 3]);
  ctx.lineWidth = 1.4;
  for (const item of preview(s)) {
    if (Array.isArray(item)) {
      ctx.strokeStyle = theme.selection;
      path(ctx, v, item, false);
    } else drawEntity(ctx, v, item, theme.selection);
  }
  if (s.drag.kind === "marquee") {
    const a = toScreen(v, s.drag.from);
    const b = toScreen(v, s.drag.to);
    ctx.setLineDash([5, 3]);
    ctx.strokeStyle = theme.selection;
    ctx.strokeRect(a.x, a.y, b.x - a.x, b.y - a.y);
    ctx.globalAlpha = 0.08;
    ctx.fillStyle = theme.selection;
    ctx.fillRect(a.x, a.y, b.x - a.x, b.y - a.y);
  }
  ctx.restore();
  if (s.snap) {
    const at = toScreen(v, s.snap.point);
    ctx.strokeStyle = theme.snap;
    ctx.lineWidth = 1.4;
    ctx.strokeRect(at.x - 4, at.y - 4, 8, 8);
  }
}

// How far beyond its bounds an entity's strokes, end marks and arrows may reach, in pixels.
const REACH = 8;

// Only what lies on the screen (or near `area` on it) is drawn: the spatial index finds it, in drawing order.
function visibleEntities(s: CadEditorState, width: number, height: number, area?: ScreenRect): readonly CadEntity[] {
  const v = s.view;
  if (s.drag.kind === "move") return shownEntities(s);
  const x0 = area ? Math.max(0, area.x - REACH) : 0;
  const y0 = area ? Math.max(0, area.y - REACH) : 0;
  const x1 = area ? Math.min(width, area.x + area.w + REACH) : width;
  const y1 = area ? Math.min(height, area.y + area.h + REACH) : height;
  const view = {
    min: { x: v.ox + x0 * v.scale, y: v.oy - y1 * v.scale },
    max: { x: v.ox + x1 * v.scale, y: v.oy - y0 * v.scale },
  };
  const drawing = drawingOf(s);
  return spatialIndexOf(drawing)
    .search(view)
    .map((order) => drawing.entities[order] as CadEntity);
}
