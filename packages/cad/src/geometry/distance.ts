import type { CadEntity, CadPoint } from "../model/types";
import { dist, mod, angleOf, rad } from "../model/points";
import { chainSegments, distanceToSegment, rectCorners } from "./segments";
import { dimensionGeometry } from "./dimension";

function toChain(p: CadPoint, points: readonly CadPoint[], closed: boolean): number {
  let best = Infinity;
  for (const [a, b] of chainSegments(points, closed)) best = Math.min(best, distanceToSegment(p, a, b));
  if (points.length === 1) best = dist(p, points[0] as CadPoint);
  return best;
}

export function arcEnd(c: CadPoint, r: number, angle: number): CadPoint {
  return { x: c.x + r * Math.cos(rad(angle)), y: c.y + r * Math.sin(rad(angle)) };
}

// Whether the direction `angle` lies in the arc's counter-clockwise sweep (a sweep of 0 is the whole circle).
export function inSweep(angle: number, start: number, end: number): boolean {
  const sweep = mod(end - start, 360);
  return sweep === 0 || mod(angle - start, 360) <= sweep;
}

// Distance from a point to an entity, as the hit test measures it.
export function distanceToEntity(p: CadPoint, e: CadEntity): number {
  switch (e.type) {
    case "line":
      return distanceToSegment(p, e.a, e.b);
    case "rect":
      return toChain(p, rectCorners(e.a, e.b), true);
    case "circle":
      return Math.abs(dist(p, e.c) - e.r);
    case "arc":
      if (inSweep(angleOf(e.c, p), e.start, e.end)) return Math.abs(dist(p, e.c) - e.r);
      return Math.min(dist(p, arcEnd(e.c, e.r, e.start)), dist(p, arcEnd(e.c, e.r, e.end)));
    case "polyline":
      return toChain(p, e.points, e.closed);
    case "hatch":
      return toChain(p, e.points, true);
    case "text":
    case "point":
      return dist(p, e.at);
    case "ellipse": {
      const dx = p.x - e.c.x;
      const dy = p.y - e.c.y;
      if (dx === 0 && dy === 0) return Math.min(e.rx, e.ry);
      const k = Math.hypot(dx / (e.rx || 1), dy / (e.ry || 1));
      return dist(p, { x: e.c.x + dx / k, y: e.c.y + dy / k });
    }
    case "leader":
      return Math.min(distanceToSegment(p, e.from, e.to), dist(p, e.to));
    case "dimension": {
      const g = dimensionGeometry(e);
      return Math.min(
        distanceToSegment(p, ...g.line),
        distanceToSegment(p, ...g.witness[0]),
        distanceToSegment(p, ...g.witness[1]),
        dist(p, g.text.at),
      );
    }
  }
}
