import type { CadDrawing, CadEntity } from "../model/types";
import { newEntityId } from "../model/ids";
import { withLayers } from "../model/layers";
import { translateEntity } from "../geometry/transform";
import { added, selected, type CadNote, type OpResult } from "./result";

// Copies moved one grid step right and down, with fresh ids.
export function movedCopies(entities: readonly CadEntity[], prefix: string, dx = 10, dy = -10): CadEntity[] {
  return entities.map((e) => ({ ...translateEntity(e, dx, dy), id: newEntityId(prefix) }));
}

export function duplicate(drawing: CadDrawing, selection: readonly string[]): OpResult {
  const source = selected(drawing, selection);
  if (source.length === 0) return { ok: false };
  return added(drawing, movedCopies(source, "c"));
}

export function copySelection(
  drawing: CadDrawing,
  selection: readonly string[],
): { clipboard: CadEntity[]; note: CadNote } {
  const clipboard = structuredClone(selected(drawing, selection));
  return { clipboard, note: { text: `${clipboard.length} copied.`, ms: 2000 } };
}

export function erase(drawing: CadDrawing, selection: readonly string[]): OpResult {
  const ids = new Set(selection);
  return { ok: true, drawing: { ...drawing, entities: drawing.entities.filter((e) => !ids.has(e.id)) }, selection: [] };
}

export function cutSelection(
  drawing: CadDrawing,
  selection: readonly string[],
): { clipboard: CadEntity[]; result: OpResult } {
  return { clipboard: structuredClone(selected(drawing, selection)), result: erase(drawing, selection) };
}

// Pasted copies march: they become the clipboard, so the next paste lands one step further.
export function paste(
  drawing: CadDrawing,
  clipboard: readonly CadEntity[],
): { clipboard: CadEntity[]; result: OpResult } {
  if (clipboard.length === 0) return { clipboard: [], result: { ok: false } };
  const copies = movedCopies(clipboard, "v");
  const withNeeded = {
    ...drawing,
    layers: withLayers(
      drawing.layers,
      copies.map((e) => e.layer),
    ),
  };
  return { clipboard: structuredClone(copies), result: added(withNeeded, copies) };
}

export function mapSelected(
  drawing: CadDrawing,
  selection: readonly string[],
  change: (e: CadEntity) => CadEntity,
): OpResult {
  const ids = new Set(selection);
  if (ids.size === 0) return { ok: false };
  const entities = drawing.entities.map((e) => (ids.has(e.id) ? change(e) : e));
  return { ok: true, drawing: { ...drawing, entities }, selection: [...selection] };
}

export function moveToLayer(drawing: CadDrawing, selection: readonly string[], layer: string): OpResult {
  return mapSelected(drawing, selection, (e) => ({ ...e, layer }));
}

export function nudge(drawing: CadDrawing, selection: readonly string[], dx: number, dy: number): OpResult {
  return mapSelected(drawing, selection, (e) => translateEntity(e, dx, dy));
}
