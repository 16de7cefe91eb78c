import type { CadDrawing, CadPoint } from "../model/types";
import { dist } from "../model/points";
import { lineParameters, segmentsOf } from "../geometry/segments";
import { allSound, fail, othersShown, replaceEntity, type OpResult } from "./result";

export const EXTEND_NOTE = "That line does not reach anything if extended. Only lines can be extended.";

// Stretch the end of a line nearer the click to the nearest thing its extension meets.
export function extendLine(drawing: CadDrawing, id: string, click: CadPoint): OpResult {
  const line = drawing.entities.find((e) => e.id === id);
  if (!line || line.type !== "line") return fail(EXTEND_NOTE, 4000);
  const movingB = dist(click, line.b) <= dist(click, line.a);
  const [fixed, moving] = movingB ? [line.a, line.b] : [line.b, line.a];
  let best: number | undefined;
  for (const other of othersShown(drawing, id)) {
    for (const [p, q] of segmentsOf(other)) {
      const hit = lineParameters(fixed, moving, p, q);
      if (!hit || hit.u < 0 || hit.u > 1 || hit.t <= 1 + 1e-6) continue;
      if (best === undefined || hit.t < best) best = hit.t;
    }
  }
  if (best === undefined) return fail(EXTEND_NOTE, 4000);
  const end = { x: fixed.x + (moving.x - fixed.x) * best, y: fixed.y + (moving.y - fixed.y) * best };
  const next = movingB ? { ...line, b: end } : { ...line, a: end };
  if (!allSound([next])) return fail(EXTEND_NOTE, 4000);
  return { ok: true, drawing: replaceEntity(drawing, id, next), selection: [] };
}
