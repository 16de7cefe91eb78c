// Edits made from the Properties panel and the layer list: each one commit, none when nothing changes.
import { moveToLayer } from "@kirv/cad";
import { applyOp, commitDrawing, drawingOf, type CadEditorState } from "./editorState";
import { editProperty, type PropertyInput } from "./properties";

export function editSelected(s: CadEditorState, input: PropertyInput): CadEditorState {
  if (s.selection.length !== 1) return s;
  const drawing = drawingOf(s);
  const index = drawing.entities.findIndex((e) => e.id === s.selection[0]);
  const entity = drawing.entities[index];
  const edited = entity && editProperty(entity, input);
  if (!edited) return s;
  const entities = drawing.entities.map((e, i) => (i === index ? edited : e));
  return commitDrawing(s, { ...drawing, entities });
}

// Moves the selection to a layer; entities already there stay as they are.
export function selectionToLayer(s: CadEditorState, layer: string): CadEditorState {
  const drawing = drawingOf(s);
  const ids = new Set(s.selection);
  if (!drawing.layers.some((l) => l.name === layer)) return s;
  if (drawing.entities.every((e) => !ids.has(e.id) || e.layer === layer)) return s;
  return applyOp(s, moveToLayer(drawing, s.selection, layer));
}

export type LayerFlag = "visible" | "locked";

export function toggleLayer(s: CadEditorState, name: string, flag: LayerFlag): CadEditorState {
  const drawing = drawingOf(s);
  if (!drawing.layers.some((l) => l.name === name)) return s;
  const layers = drawing.layers.map((l) => (l.name === name ? { ...l, [flag]: !l[flag] } : l));
  return commitDrawing(s, { ...drawing, layers });
}
