// One entity drawn on the canvas in its own colour: outlines, hatches, dimensions, texts and leaders.
import { dimensionGeometry, hatchLines, rectCorners, type CadEntity, type CadView } from "@kirv/cad";
import { toScreen } from "./core/view";
import { finite, path, type Ctx } from "./renderOutline";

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
