// The editor's key map: which command a key press asks for. Keys going to a text
// field, a select or another form control ask for nothing.

import type { PaletteAction } from "@kirv/ladder";

export type EditorCommand =
  | { readonly kind: "zoom"; readonly step: "in" | "out" | "reset" }
  | { readonly kind: "undo" }
  | { readonly kind: "redo" }
  | { readonly kind: "save" }
  | { readonly kind: "copy" }
  | { readonly kind: "cut" }
  | { readonly kind: "paste" }
  | { readonly kind: "duplicate" }
  | { readonly kind: "delete" }
  | { readonly kind: "escape" }
  | { readonly kind: "open" }
  | { readonly kind: "palette"; readonly action: PaletteAction };

export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

const letters: Readonly<Record<string, PaletteAction>> = {
  a: { kind: "instruction", type: "XIC" },
  s: { kind: "instruction", type: "XIO" },
  d: { kind: "instruction", type: "OTE" },
  b: { kind: "branch" },
  n: { kind: "rung" },
};

/** The command of a key press, or null; `inForm` says the focus is in a form control. */
export function editorCommand(press: KeyPress, inForm: boolean, editorOpen: boolean): EditorCommand | null {
  if (inForm) return null;
  const key = press.key.toLowerCase();
  if (press.ctrlKey || press.metaKey) {
    if (key === "=" || key === "+") return { kind: "zoom", step: "in" };
    if (key === "-" || key === "_") return { kind: "zoom", step: "out" };
    if (key === "0") return { kind: "zoom", step: "reset" };
    if (key === "z") return press.shiftKey ? { kind: "redo" } : { kind: "undo" };
    if (key === "s") return { kind: "save" };
    if (key === "c") return { kind: "copy" };
    if (key === "x") return { kind: "cut" };
    if (key === "v") return { kind: "paste" };
    if (key === "d") return { kind: "duplicate" };
    return null;
  }
  if (press.altKey || editorOpen) return null;
  if (press.key === "Delete" || press.key === "Backspace") return { kind: "delete" };
  if (press.key === "Escape") return { kind: "escape" };
  if (press.key === "Enter") return { kind: "open" };
  const action = letters[key];
  return action ? { kind: "palette", action } : null;
}
