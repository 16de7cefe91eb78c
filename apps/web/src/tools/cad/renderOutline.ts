// Paths and plain outlines on the canvas, and the batch that strokes outlines of one style together.
import { rectCorners, type CadEntity, type CadPoint, type CadView } from "@kirv/cad";
import { toScreen } from "./core/view";

export type Ctx = CanvasRenderingContext2D;

export function subpath(ctx: Ctx, v: CadView, points: readonly CadPoint[], closed: boolean): void {
  points.forEach((p, i) => {
    const s = toScreen(v, p);
    if (i === 0) ctx.moveTo(s.x, s.y);
    else ctx.lineTo(s.x, s.y);
  });
  if (closed) ctx.closePath();
}

export function path(ctx: Ctx, v: CadView, points: readonly CadPoint[], closed: boolean): void {
  ctx.beginPath();
  subpath(ctx, v, points, closed);
  ctx.stroke();
}

export const finite = (...values: number[]) => values.every(Number.isFinite);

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
export class StrokeBatch {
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
