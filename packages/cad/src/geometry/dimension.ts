import type { CadPoint, EntityOf } from "../model/types";
import { add, angleOf, dist, scaleBy, sub } from "../model/points";

export type Stroke = [CadPoint, CadPoint];

export interface DimensionGeometry {
  witness: [Stroke, Stroke];
  line: Stroke;
  arrows: [Stroke, Stroke, Stroke, Stroke];
  text: { at: CadPoint; angle: number; value: string };
}

export function formatLength(value: number): string {
  const rounded = Math.round(value * 10) / 10;
  return Number.isInteger(rounded) ? String(rounded) : rounded.toFixed(1);
}

export function dimensionGeometry(d: EntityOf<"dimension">): DimensionGeometry {
  const h = d.height;
  const length = dist(d.a, d.b) || 1;
  const u = scaleBy(sub(d.b, d.a), 1 / length);
  const n = { x: -u.y, y: u.x };
  const P = (p: CadPoint, t: number): CadPoint => add(p, scaleBy(n, t));
  const s = d.offset >= 0 ? 1 : -1;
  const from = d.offset > 0 ? 0.4 * h : -0.4 * h;
  const witnessAt = (p: CadPoint): Stroke => [P(p, from), P(p, d.offset + s * 0.8 * h)];
  const ea = P(d.a, d.offset);
  const eb = P(d.b, d.offset);
  const arrow = (e: CadPoint, k: number, side: number): Stroke => [
    e,
    add(add(e, scaleBy(u, 1.2 * h * k)), scaleBy(n, side * 0.4 * h)),
  ];
  let angle = angleOf(d.a, d.b);
  if (angle <= -180) angle += 360;
  if (angle > 90 || angle <= -90) angle -= angle > 0 ? 180 : -180;
  const mid = scaleBy(add(ea, eb), 0.5);
  return {
    witness: [witnessAt(d.a), witnessAt(d.b)],
    line: [ea, eb],
    arrows: [arrow(ea, 1, 1), arrow(ea, 1, -1), arrow(eb, -1, 1), arrow(eb, -1, -1)],
    text: { at: add(mid, scaleBy(n, 0.5 * h)), angle, value: d.label ?? formatLength(dist(d.a, d.b)) },
  };
}
