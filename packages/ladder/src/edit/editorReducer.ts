// The editor's document state as one pure reducer: the program with its history,
// the name field, the editing state and the hint line. Simulation state lives
// elsewhere; it never enters the history.

import type { LadderProgram } from "../model/program";
import { type EditResult, type EditingState, initialEditing } from "./editingState";
import {
  type ProgramHistory,
  clearHistory,
  commitEdit,
  redoEdit,
  replaceProgram,
  startHistory,
  undoEdit,
} from "./history";

export interface EditorDocument {
  readonly history: ProgramHistory;
  readonly name: string;
  readonly editing: EditingState;
  readonly hint: string | null;
}

export type EditorAction =
  | { readonly type: "loaded"; readonly program: LadderProgram; readonly name: string }
  | { readonly type: "apply"; readonly result: EditResult }
  | { readonly type: "change"; readonly change: (program: LadderProgram) => LadderProgram }
  | { readonly type: "undo" }
  | { readonly type: "redo" }
  | { readonly type: "clearHistory" }
  | { readonly type: "upload"; readonly program: LadderProgram }
  | { readonly type: "rename"; readonly name: string }
  | { readonly type: "editing"; readonly editing: EditingState }
  | { readonly type: "hint"; readonly hint: string | null };

export function startDocument(program: LadderProgram, name: string): EditorDocument {
  return { history: startHistory(program), name, editing: initialEditing, hint: null };
}

const withoutSelection = (editing: EditingState): EditingState => ({ ...editing, selection: [], editing: null });

export function editorReducer(doc: EditorDocument, action: EditorAction): EditorDocument {
  switch (action.type) {
    case "loaded":
      return startDocument(action.program, action.name);
    case "apply": {
      const { result } = action;
      const history = commitEdit(doc.history, result.program);
      return { ...doc, history, editing: result.editing, hint: result.hint === undefined ? doc.hint : result.hint };
    }
    case "change":
      return { ...doc, history: commitEdit(doc.history, action.change(doc.history.program)) };
    case "undo":
    case "redo": {
      const history = action.type === "undo" ? undoEdit(doc.history) : redoEdit(doc.history);
      return history === doc.history ? doc : { ...doc, history, editing: withoutSelection(doc.editing) };
    }
    case "clearHistory":
      return { ...doc, history: clearHistory(doc.history) };
    case "upload":
      return { ...doc, history: replaceProgram(doc.history, action.program) };
    case "rename":
      return { ...doc, name: action.name };
    case "editing":
      return { ...doc, editing: action.editing };
    case "hint":
      return { ...doc, hint: action.hint };
  }
}

/** Whether an action changed the program (and so stops a running simulation). */
export function changedProgram(before: EditorDocument, after: EditorDocument): boolean {
  return before.history.program !== after.history.program;
}
