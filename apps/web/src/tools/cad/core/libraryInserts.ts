// The library's inserts on the sheet: a template (which names the sheet and fits the view to
// it), a symbol at the middle of the view, and a sheet frame.
import { insertSheetFrame, insertSymbol, insertTemplate, isoDate, zoomToBounds, type TitleFields } from "@kirv/cad";
import { applyOp, chooseTool, commitDrawing, drawingOf, withNote, type CadEditorState } from "./editorState";

export interface CanvasSize {
  w: number;
  h: number;
}

export function templateInserted(
  s: CadEditorState,
  templateId: string,
  fields: TitleFields,
  size: CanvasSize,
): CadEditorState {
  const inserted = insertTemplate(drawingOf(s), templateId, fields, s.name, isoDate(new Date()));
  if (!inserted) return s;
  const next = withNote({ ...commitDrawing(s, inserted.drawing, []), name: inserted.sheetName }, inserted.note);
  const box = inserted.bounds;
  return box ? { ...next, view: zoomToBounds(box, size.w, size.h) } : next;
}

export function symbolInserted(s: CadEditorState, symbolId: string, size: CanvasSize): CadEditorState {
  const centre = { x: s.view.ox + (size.w / 2) * s.view.scale, y: s.view.oy - (size.h / 2) * s.view.scale };
  return applyOp(chooseTool(s, "select"), insertSymbol(drawingOf(s), symbolId, centre));
}

export const frameInserted = (s: CadEditorState, sizeId: string, fields: TitleFields): CadEditorState =>
  applyOp(s, insertSheetFrame(drawingOf(s), sizeId, fields, s.name, isoDate(new Date())));
