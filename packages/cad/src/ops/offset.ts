import type { CadDrawing, CadEntity, CadPoint } from "../model/types";
import { cross, dist, dot, sub } from "../model/points";
import { newEntityId } from "../model/ids";
import { translateEntity } from "../geometry/transform";
import { added, fail, type OpResult } from "./result";

export const OFFSET_NOTE = "That cannot be offset by this distance.";

function leftNormal(from: CadPoint, to: CadPoint): CadPoint | undefined {
  const length = dist(from, to);
  if (length === 0) return undefined;
  return { x: -(to.y - from.y) / length, y: (to.x - from.x) / length };
}

function offsetCopy(e: CadEntity, click: CadPoint, d: number): CadEntity | undefined {
  switch (e.type) {
    case "line": {
      const n = leftNormal(e.a, e.b);
      if (!n) return undefined;
      const side = cross(sub(e.b, e.a), sub(click, e.a)) >= 0 ? 1 : -1;
      return translateEntity(e, n.x * d * side, n.y * d * side);
    }
    case "circle":
    case "arc": {
      const r = dist(click, e.c) > e.r ? e.r + d : e.r - d;
      return r > 0 ? { ...e, r } : undefined;
    }
    case "rect": {
      const minX = Math.min(e.a.x, e.b.x);
      const maxX = Math.max(e.a.x, e.b.x);
      const minY = Math.min(e.a.y, e.b.y);
      const maxY = Math.max(e.a.y, e.b.y);
      const inside = click.x > minX && click.x < maxX && click.y > minY && click.y < maxY;
      const grow = inside ? -d : d;
      const hx = (maxX - minX) / 2 + grow;
      const hy = (maxY - minY) / 2 + grow;
      if (hx <= 0 || hy <= 0) return undefined;
      const cx = (minX + maxX) / 2;
      const cy = (minY + maxY) / 2;
      return { ...e, a: { x: cx - hx, y: cy - hy }, b: { x: cx + hx, y: cy + hy } };
    }
    case "polyline": {
      const points: CadPoint[] = [];
      const last = e.points.length - 1;
      for (let i = 0; i <= last; i++) {
        const p = e.points[i] as CadPoint;
        const from = e.points[Math.max(0, i - 1)] as CadPoint;
        const to = e.points[Math.min(last, i + 1)] as CadPoint;
        const n = leftNormal(from, to);
        if (!n) return undefined;
        const side = dot(sub(click, p), n) >= 0 ? 1 : -1;
        points.push({ x: p.x + n.x * d * side, y: p.y + n.y * d * side });
      }
      return { ...e, points };
    }
    default:
      return undefined;
  }
}

// A parallel copy on the side of the click; it becomes the selection.
export function offsetEntity(drawing: CadDrawing, id: string, click: CadPoint, distance: number): OpResult {
  const entity = drawing.entities.find((e) => e.id === id);
  const d = Math.abs(distance);
  const copy = entity && d > 0 ? offsetCopy(entity, click, d) : undefined;
  if (!copy) return fail(OFFSET_NOTE, 3000);
  const result = added(drawing, [{ ...copy, id: newEntityId("o") }]);
  return result.ok ? result : fail(OFFSET_NOTE, 3000);
}
