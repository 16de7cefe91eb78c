// A stored drawing's text as the editor opens it: checked, with a note on what was dropped.
import { validateDrawing, type CadDrawing } from "@kirv/cad";

export function openDrawing(doc: string): { drawing: CadDrawing; dropped: number } {
  let raw: unknown;
  try {
    raw = JSON.parse(doc);
  } catch {
    raw = null;
  }
  const { value, notes } = validateDrawing(raw);
  return { drawing: value, dropped: raw && typeof raw === "object" ? notes.length : 0 };
}
