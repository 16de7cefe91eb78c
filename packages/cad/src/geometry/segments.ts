import type { CadEntity, CadPoint } from "../model/types";
import type { Stroke } from "./dimension";

export function rectCorners(a: CadPoint, b: CadPoint): CadPoint[] {
  const minX = Math.min(a.x, b.x);
  const maxX = Math.max(a.x, b.x);
  const minY = Math.min(a.y, b.y);
  const maxY = Math.max(a.y, b.y);
  return [
    { x: minX, y: minY },
    { x: maxX, y: minY },
    { x: maxX, y: maxY },
    { x: minX, y: maxY },
  ];
}

// Consecutive segments of a chain; the closing one when closed and more than two points.
export function chainSegments(points: readonly CadPoint[], closed: boolean): Stroke[] {
  const result: Stroke[] = [];
  for (let i = 0; i + 1 < points.length; i++) result.push([points[i] as CadPoint, points[i + 1] as CadPoint]);
  if (closed && points.length > 2) result.push([points[points.length - 1] as CadPoint, points[0] as CadPoint]);
  return result;
}

// The segments trim and extend work with: lines, rect edges and polyline segments.
export function segmentsOf(e: CadEntity): Stroke[] {
  switch (e.type) {
    case "line":
      return [[e.a, e.b]];
    case "rect":
      return chainSegments(rectCorners(e.a, e.b), true);
    case "polyline":
      return chainSegments(e.points, e.closed);
    default:
      return [];
  }
}

export function distanceToSegment(p: CadPoint, a: CadPoint, b: CadPoint): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const lengthSq = dx * dx + dy * dy;
  let t = lengthSq === 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq;
  t = Math.max(0, Math.min(1, t));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Where the line through a1–a2 meets the line through b1–b2, as parameters along each; none when parallel.
export function lineParameters(
  a1: CadPoint,
  a2: CadPoint,
  b1: CadPoint,
  b2: CadPoint,
): { t: number; u: number } | undefined {
  const rx = a2.x - a1.x;
  const ry = a2.y - a1.y;
  const sx = b2.x - b1.x;
  const sy = b2.y - b1.y;
  const denominator = rx * sy - ry * sx;
  const scale = Math.hypot(rx, ry) * Math.hypot(sx, sy);
  if (scale === 0 || Math.abs(denominator) / scale < 1e-9) return undefined;
  const qx = b1.x - a1.x;
  const qy = b1.y - a1.y;
  return { t: (qx * sy - qy * sx) / denominator, u: (qx * ry - qy * rx) / denominator };
}
