// Undo and redo, the clipboard, duplicate and delete, selecting, and finishing the shape under way.
import { copySelection, cutSelection, duplicate, erase, paste, type CadEntity, type OpResult } from "@kirv/cad";
import type { Action } from "../../../workbench";
import { applyOp, chooseTool, drawingOf, escape, selectAll, withNote, type CadEditorState } from "../core/editorState";
import { redo, undo } from "../core/history";
import { finishShape } from "../core/placing";
import type { CadActionContext } from "./context";

type CadAction = Action<CadActionContext>;

// Cut and paste leave a new clipboard and change the drawing.
const withClipboard = (s: CadEditorState, done: { clipboard: CadEntity[]; result: OpResult }) =>
  applyOp({ ...s, clipboard: done.clipboard }, done.result);

const hasSelection = (c: CadActionContext) => c.s.hasSelection;

export const editActions: readonly CadAction[] = [
  {
    id: "undo",
    label: "Undo",
    keys: ["Ctrl+Z"],
    shortcut: "Cmd Z",
    enabled: (c) => c.s.canUndo,
    perform: (c) => c.a.update((s) => ({ ...s, history: undo(s.history), selection: [] })),
  },
  {
    id: "redo",
    label: "Redo",
    keys: ["Ctrl+Shift+Z"],
    shortcut: "Shift Cmd Z",
    enabled: (c) => c.s.canRedo,
    perform: (c) => c.a.update((s) => ({ ...s, history: redo(s.history) })),
  },
  {
    id: "cut",
    label: "Cut",
    keys: ["Ctrl+X"],
    shortcut: "Cmd X",
    enabled: hasSelection,
    perform: (c) => c.a.update((s) => withClipboard(s, cutSelection(drawingOf(s), s.selection))),
  },
  {
    id: "copy",
    label: "Copy",
    keys: ["Ctrl+C"],
    shortcut: "Cmd C",
    enabled: hasSelection,
    perform: (c) =>
      c.a.update((s) => {
        const copied = copySelection(drawingOf(s), s.selection);
        return withNote({ ...s, clipboard: copied.clipboard }, copied.note);
      }),
  },
  {
    id: "paste",
    label: "Paste",
    keys: ["Ctrl+V"],
    shortcut: "Cmd V",
    enabled: (c) => c.s.hasClipboard,
    perform: (c) => c.a.update((s) => withClipboard(s, paste(drawingOf(s), s.clipboard))),
  },
  {
    id: "duplicate",
    label: "Duplicate",
    keys: ["Ctrl+D"],
    shortcut: "Cmd D",
    enabled: hasSelection,
    perform: (c) => c.a.update((s) => applyOp(s, duplicate(drawingOf(s), s.selection))),
  },
  {
    id: "erase",
    label: "Delete",
    keys: ["Delete", "Backspace"],
    shortcut: "Del",
    enabled: hasSelection,
    perform: (c) => c.a.update((s) => applyOp(s, erase(drawingOf(s), s.selection))),
  },
  { id: "selectAll", label: "Select all", keys: ["Ctrl+A"], shortcut: "Cmd A", perform: (c) => c.a.update(selectAll) },
  { id: "selectNone", label: "Select none", keys: ["Escape"], shortcut: "Esc", perform: (c) => c.a.update(escape) },
  { id: "finish", label: "Finish the shape", keys: ["Enter"], perform: (c) => c.a.update((s) => finishShape(s)) },
  {
    id: "move",
    label: "Move",
    perform: (c) =>
      c.a.update((s) =>
        withNote(chooseTool(s, "select"), { text: "Drag the selection. Hold Alt to copy it.", ms: 3000 }),
      ),
  },
];
