// How the editor reads a key press before asking the table: Ctrl (or Cmd) with a letter, Shift
// only with Z; a named key whatever else is held.
import type { KeyPress } from "../../../workbench";

export function commandPress(e: KeyPress): KeyPress {
  const plain = { ctrlKey: false, metaKey: false, altKey: false, shiftKey: false };
  if ((e.ctrlKey || e.metaKey) && e.key.length === 1)
    return { ...plain, key: e.key, ctrlKey: true, shiftKey: e.shiftKey && e.key.toLowerCase() === "z" };
  return { ...plain, key: e.key };
}

// The actions whose keys the browser must not act on as well; the clipboard keys and the named
// keys keep the browser's own handling.
export const KEEPS_KEY_FROM_BROWSER: ReadonlySet<string> = new Set(["undo", "redo", "save", "duplicate", "selectAll"]);
