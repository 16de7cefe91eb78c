import type { CadDrawing, CadPoint } from "../model/types";
import { dist, dot, sub } from "../model/points";
import { lineParameters, segmentsOf } from "../geometry/segments";
import { allSound, fail, othersShown, replaceEntity, type OpResult } from "./result";

const TOL = 1e-6;
export const TRIM_NOTE = "Nothing crosses that line, so there is nothing to trim it to.";

const at = (a: CadPoint, b: CadPoint, t: number): CadPoint => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });

// Cut a line back to the nearest crossings around the click.
export function trimLine(drawing: CadDrawing, id: string, click: CadPoint): OpResult {
  const line = drawing.entities.find((e) => e.id === id);
  if (!line || line.type !== "line") return fail(TRIM_NOTE, 4000);
  const { a, b } = line;
  const crossings: number[] = [];
  for (const other of othersShown(drawing, id)) {
    for (const [p, q] of segmentsOf(other)) {
      const hit = lineParameters(a, b, p, q);
      if (hit && hit.t >= -TOL && hit.t <= 1 + TOL && hit.u >= -TOL && hit.u <= 1 + TOL) crossings.push(hit.t);
    }
  }
  const direction = sub(b, a);
  const lengthSq = dot(direction, direction);
  if (lengthSq === 0) return fail(TRIM_NOTE, 4000);
  const s = dot(sub(click, a), direction) / lengthSq;
  const below = crossings.filter((t) => t < s - TOL);
  const above = crossings.filter((t) => t > s + TOL);
  const o = below.length ? Math.max(...below) : undefined;
  const c = above.length ? Math.min(...above) : undefined;
  let kept: [CadPoint, CadPoint] | undefined;
  if (o !== undefined && c !== undefined) kept = o >= 1 - o ? [a, at(a, b, o)] : [at(a, b, c), b];
  else if (c !== undefined) kept = c <= TOL ? undefined : [at(a, b, c), b];
  else if (o !== undefined) kept = o >= 1 - TOL ? undefined : [a, at(a, b, o)];
  // A crossing at the line's own end would leave nothing of it.
  if (!kept || dist(kept[0], kept[1]) < 1e-9) return fail(TRIM_NOTE, 4000);
  const next = { ...line, a: kept[0], b: kept[1] };
  if (!allSound([next])) return fail(TRIM_NOTE, 4000);
  return { ok: true, drawing: replaceEntity(drawing, id, next), selection: [] };
}
