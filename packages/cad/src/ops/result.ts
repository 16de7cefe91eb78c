import type { CadDrawing, CadEntity } from "../model/types";
import { entitySchema } from "../validate/schemas";

export interface CadNote {
  text: string;
  ms: number;
}

// One commit of the editor, or a failure that changes nothing (a silent one has no note).
export type OpResult =
  { ok: true; drawing: CadDrawing; selection: string[]; note?: CadNote } | { ok: false; note?: CadNote };

export const fail = (text: string, ms: number): OpResult => ({ ok: false, note: { text, ms } });

// Geometry an operation made holds only finite numbers and sound sizes.
export function allSound(entities: readonly CadEntity[]): boolean {
  return entities.every((e) => entitySchema.safeParse(e).success);
}

export function replaceEntity(drawing: CadDrawing, id: string, next: CadEntity): CadDrawing {
  return { ...drawing, entities: drawing.entities.map((e) => (e.id === id ? next : e)) };
}

export function selected(drawing: CadDrawing, selection: readonly string[]): CadEntity[] {
  const ids = new Set(selection);
  return drawing.entities.filter((e) => ids.has(e.id));
}

// Entities on layers that are not hidden, other than the one given.
export function othersShown(drawing: CadDrawing, exceptId: string): CadEntity[] {
  const hidden = new Set(drawing.layers.filter((l) => !l.visible).map((l) => l.name));
  return drawing.entities.filter((e) => e.id !== exceptId && !hidden.has(e.layer));
}

export function added(drawing: CadDrawing, entities: CadEntity[], note?: CadNote): OpResult {
  if (!allSound(entities)) return { ok: false };
  return {
    ok: true,
    drawing: { ...drawing, entities: [...drawing.entities, ...entities] },
    selection: entities.map((e) => e.id),
    ...(note ? { note } : {}),
  };
}
