import type { CadDrawing, CadPoint, HatchPattern } from "../model/types";
import { angleOf, dist } from "../model/points";
import { newEntityId } from "../model/ids";
import { formatLength } from "../geometry/dimension";
import { added, fail, type OpResult } from "./result";

export const HATCH_NOTE = "A region needs at least three corners.";

export function finishHatch(
  drawing: CadDrawing,
  points: readonly CadPoint[],
  layer: string,
  pattern: HatchPattern,
  spacing: number,
): OpResult {
  if (points.length < 3) return fail(HATCH_NOTE, 3000);
  return added(drawing, [
    { id: newEntityId("hx"), type: "hatch", layer, points: [...points], pattern, spacing, angle: 45 },
  ]);
}

export function measureReadout(p1: CadPoint, p2: CadPoint): string {
  const dx = formatLength(Math.abs(p2.x - p1.x));
  const dy = formatLength(Math.abs(p2.y - p1.y));
  return `${formatLength(dist(p1, p2))} mm · dx ${dx} dy ${dy} · ${angleOf(p1, p2).toFixed(1)} deg`;
}
