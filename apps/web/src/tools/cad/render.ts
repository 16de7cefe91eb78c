// Draws the sheet on a canvas: grid, axes, entities, preview, marquee and snap marker.
import {
  dimensionGeometry,
  spatialIndexOf,
  entityFromPoints,
  hatchLines,
  inkOnTheme,
  layerLookup,
  rectCorners,
  INK,
  type CadEntity,
  type CadPoint,
  type CadTheme,
  type CadView,
} from "@kirv/cad";
import { drawingOf, shownEntities, type CadEditorState } from "./core/editorState";
import { countOf } from "./core/tools";
import type { ScreenRect } from "./core/sheetFrames";
import { toScreen } from "./core/view";

type Ctx = CanvasRenderingContext2D;

function subpath(ctx: Ctx, v: CadView, points: readonly CadPoint[], closed: boolean): void {
  points.forEach((p, i) => {
    const s = toScreen(v, p);
    if (i === 0) ctx.moveTo(s.x, s.y);
    else ctx.lineTo(s.x, s.y);
  });
  if (closed) ctx.closePath();
}

function path(ctx: Ctx, v: CadView, points: readonly CadPoint[], closed: boolean): void {
  ctx.beginPath();
  subpath(ctx, v, points, closed);
  ctx.stroke();
}

const finite = (...values: number[]) => values.every(Number.isFinite);

// Adds a plain outline to the open path; false for entities that need more than one stroke.
function addOutline(ctx: Ctx, v: CadView, e: CadEntity): boolean {
  switch (e.type) {
    case "line":
      subpath(ctx, v, [e.a, e.b], false);
      return true;
    case "rect":
      subpath(ctx, v, rectCorners(e.a, e.b), true);
      return true;
    case "polyline":
      subpath(ctx, v, e.points, e.closed);
      return true;
    case "circle":
    case "arc": {
      const c = toScreen(v, e.c);
      const r = Math.max(0.5, e.r / v.scale);
      if (!finite(c.x, c.y, r)) return true;
      const from = e.type === "circle" ? 0 : (-e.start * Math.PI) / 180;
      const to = e.type === "circle" ? -Math.PI * 2 : (-e.end * Math.PI) / 180;
      ctx.moveTo(c.x + r * Math.cos(from), c.y + r * Math.sin(from));
      // Counter-clockwise in model space is anticlockwise on the flipped screen.
      ctx.arc(c.x, c.y, r, from, to, true);
      return true;
    }
    default:
      return false;
  }
}

// Consecutive outlines of one colour and width go into one path and one stroke.
class StrokeBatch {
  private style = "";
  private width = 0;
  private open = false;
  constructor(private readonly ctx: Ctx) {}
  add(v: CadView, e: CadEntity, style: string, width: number): boolean {
    if (!this.open || style !== this.style || width !== this.width) {
      this.flush();
      this.ctx.strokeStyle = style;
      this.ctx.lineWidth = width;
      this.ctx.beginPath();
      this.style = style;
      this.width = width;
      this.open = true;
    }
    return addOutline(this.ctx, v, e);
  }
  flush(): void {
    if (this.open) this.ctx.stroke();
    this.open = false;
  }
}

export function drawEntity(ctx: Ctx, v: CadView, e: CadEntity, colour: string): void {
  ctx.strokeStyle = colour;
  ctx.fillStyle = colour;
  const px = (mm: number) => mm / v.scale;
  switch (e.type) {
    case "line":
      return path(ctx, v, [e.a, e.b], false);
    case "rect":
      return path(ctx, v, rectCorners(e.a, e.b), true);
    case "polyline":
      return path(ctx, v, e.points, e.closed);
    case "circle":
    case "arc": {
      const c = toScreen(v, e.c);
      const r = Math.max(0.5, px(e.r));
      if (!finite(c.x, c.y, r)) return;
      ctx.beginPath();
      // Counter-clockwise in model space is anticlockwise on the flipped screen.
      if (e.type === "circle") ctx.arc(c.x, c.y, r, 0, Math.PI * 2);
      else ctx.arc(c.x, c.y, r, (-e.start * Math.PI) / 180, (-e.end * Math.PI) / 180, true);
      ctx.stroke();
      return;
    }
    case "ellipse": {
      const c = toScreen(v, e.c);
      ctx.beginPath();
      ctx.ellipse(c.x, c.y, Math.max(0.5, px(e.rx)), Math.max(0.5, px(e.ry)), 0, 0, Math.PI * 2);
      ctx.stroke();
      return;
    }
    case "text": {
      const size = px(e.height);
      if (size < 3) return;
      const at = toScreen(v, e.at);
      ctx.font = `${size}px sans-serif`;
      ctx.textAlign = "left";
      ctx.fillText(e.text, at.x, at.y);
      return;
    }
    case "point": {
      const at = toScreen(v, e.at);
      ctx.beginPath();
      ctx.moveTo(at.x - 4, at.y);
      ctx.lineTo(at.x + 4, at.y);
      ctx.moveTo(at.x, at.y - 4);
      ctx.lineTo(at.x, at.y + 4);
      ctx.stroke();
      return;
    }
    case "hatch": {
      path(ctx, v, e.points, true);
      ctx.save();
      if (e.pattern === "solid") {
        ctx.globalAlpha = 0.28;
        ctx.fill();
      } else {
        ctx.globalAlpha = 0.75;
        const lines = [
          ...hatchLines(e.points, e.spacing, e.angle),
          ...(e.pattern === "cross" ? hatchLines(e.points, e.spacing, e.angle + 90) : []),
        ];
        for (const s of lines) path(ctx, v, s, false);
      }
      ctx.restore();
      return;
    }
    case "leader": {
      path(ctx, v, [e.from, e.to], false);
      const from = toScreen(v, e.from);
      const to = toScreen(v, e.to);
      const side = e.to.x >= e.from.x ? 1 : -1;
      ctx.beginPath();
      ctx.moveTo(to.x, to.y);
      ctx.lineTo(to.x + 14 * side, to.y);
      ctx.stroke();
      const angle = Math.atan2(to.y - from.y, to.x - from.x);
      ctx.beginPath();
      ctx.moveTo(from.x, from.y);
      for (const turn of [0.32, -0.32]) {
        ctx.lineTo(from.x + Math.cos(angle + turn) * 9.5, from.y + Math.sin(angle + turn) * 9.5);
      }
      ctx.closePath();
      ctx.fill();
      const size = px(e.height);
      if (size >= 3) {
        ctx.font = `${size}px sans-serif`;
        ctx.textAlign = side > 0 ? "left" : "right";
        ctx.fillText(e.text, to.x + (14 + 2) * side, to.y - 2);
      }
      return;
    }
    case "dimension": {
      const g = dimensionGeometry(e);
      for (const s of [...g.witness, g.line, ...g.arrows]) path(ctx, v, s, false);
      const size = px(e.height);
      if (size < 3) return;
      const at = toScreen(v, g.text.at);
      ctx.save();
      ctx.translate(at.x, at.y);
      ctx.rotate((-g.text.angle * Math.PI) / 180);
      ctx.font = `${size}px monospace`;
      ctx.textAlign = "center";
      ctx.textBaseline = "middle";
      ctx.fillText(g.text.value, 0, 0);
      ctx.restore();
      return;
    }
  }
}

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
