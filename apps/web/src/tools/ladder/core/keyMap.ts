// Which action of a table a key press asks for. Keys going to a text field, a select
// or another form control ask for nothing; while an editor or picker is open over
// the canvas only Ctrl chords do.

import { type Action, type ActionTable, type KeyPress, actionForKey } from "../../../workbench";

export type { KeyPress };

/** The action of a key press, enabled or not, or null. */
export function keyAction<C>(
  table: ActionTable<C>,
  press: KeyPress,
  inForm: boolean,
  editorOpen: boolean,
): Action<C> | null {
  if (inForm) return null;
  const chorded = press.ctrlKey || press.metaKey;
  if (!chorded && (press.altKey || editorOpen)) return null;
  return actionForKey(table, press);
}

/** Escape on the canvas: not a command, the view mode steps back on the same key. */
export function isCanvasEscape(press: KeyPress, inForm: boolean, editorOpen: boolean): boolean {
  return !inForm && !editorOpen && !press.ctrlKey && !press.metaKey && !press.altKey && press.key === "Escape";
}
