import type { CadDrawing, CadEntity, CadPoint } from "../model/types";
import { newEntityId } from "../model/ids";
import { centreOf } from "../geometry/bounds";
import { rotationAbout, transformEntity, translateEntity } from "../geometry/transform";
import { added, fail, selected, type OpResult } from "./result";

export const ARRAY_LIMIT = 2000;
export const ARRAY_LIMIT_NOTE = "That would be more than two thousand copies. Narrow it down.";

// A typed answer as a number; cancelled (null) or unreadable gives undefined.
export function readAnswer(answer: string | null): number | undefined {
  if (answer === null || answer.trim() === "") return undefined;
  const value = Number(answer.trim());
  return Number.isFinite(value) ? value : undefined;
}

export interface RectangularArray {
  columns: number;
  columnSpacing: number;
  rows: number;
  rowSpacing: number;
}

export function rectangularArray(drawing: CadDrawing, selection: readonly string[], a: RectangularArray): OpResult {
  const source = selected(drawing, selection);
  const columns = Math.floor(a.columns);
  const rows = Math.floor(a.rows);
  if (source.length === 0 || !(columns >= 1) || !(rows >= 1)) return { ok: false };
  if (columns * rows > ARRAY_LIMIT) return fail(ARRAY_LIMIT_NOTE, 4000);
  const copies: CadEntity[] = [];
  for (let j = 0; j < rows; j++)
    for (let i = 0; i < columns; i++) {
      if (i === 0 && j === 0) continue;
      for (const e of source)
        copies.push({ ...translateEntity(e, i * a.columnSpacing, j * a.rowSpacing), id: newEntityId("ar") });
    }
  return added(drawing, copies);
}

export interface PolarArray {
  count: number;
  total: number;
  rotateCopies: boolean;
}

// Copies round a centre. Upright copies move as one rigid group, so mixed geometry stays whole.
export function polarArray(
  drawing: CadDrawing,
  selection: readonly string[],
  centre: CadPoint,
  a: PolarArray,
): OpResult {
  const source = selected(drawing, selection);
  const n = Math.floor(a.count);
  if (source.length === 0 || !(n >= 2) || !Number.isFinite(a.total)) return { ok: false };
  if (n > ARRAY_LIMIT) return fail(ARRAY_LIMIT_NOTE, 4000);
  const step = Math.abs(a.total - 360) <= 1e-6 ? a.total / n : a.total / (n - 1);
  const groupCentre = centreOf(source);
  const copies: CadEntity[] = [];
  for (let k = 1; k < n; k++) {
    const turn = rotationAbout(centre, k * step);
    const moved = turn(groupCentre);
    for (const e of source) {
      const copy = a.rotateCopies
        ? transformEntity(e, turn, { angleDelta: k * step })
        : translateEntity(e, moved.x - groupCentre.x, moved.y - groupCentre.y);
      copies.push({ ...copy, id: newEntityId("ap") });
    }
  }
  return added(drawing, copies);
}
