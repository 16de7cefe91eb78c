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

/** The name field before and after an edit that brought a program with a name of its own. */
export interface NameStep {
  readonly before: string;
  readonly after: string;
}

export interface EditorDocument {
  readonly history: ProgramHistory;
  readonly name: string;
  readonly editing: EditingState;
  readonly hint: string | null;
  /** Programs that entered with a name (an import): undoing or redoing them sets the name field too. */
  readonly nameSteps: ReadonlyMap<LadderProgram, NameStep>;
}

export type EditorAction =
  | { readonly type: "loaded"; readonly program: LadderProgram; readonly name: string }
  | { readonly type: "apply"; readonly result: EditResult }
  | { readonly type: "change"; readonly change: (program: LadderProgram) => LadderProgram }
  | { readonly type: "undo" }
  | { readonly type: "redo" }
  | { readonly type: "clearHistory" }
  | { readonly type: "upload"; readonly program: LadderProgram }
  /** A program with its own name, as one undo step for both; the editing state is given. */
  | {
      readonly type: "import";
      readonly program: LadderProgram;
      readonly name: string;
      readonly editing: EditingState;
    }
  | { readonly type: "rename"; readonly name: string }
  | { readonly type: "editing"; readonly editing: EditingState }
  | { readonly type: "hint"; readonly hint: string | null };

export function startDocument(program: LadderProgram, name: string): EditorDocument {
  return { history: startHistory(program), name, editing: initialEditing, hint: null, nameSteps: new Map() };
}

/** The name steps of the programs the history still holds, with one more. */
function withNameStep(doc: EditorDocument, history: ProgramHistory, step: NameStep): Map<LadderProgram, NameStep> {
  const held = new Set([history.program, ...history.undo, ...history.redo]);
  const steps = new Map([...doc.nameSteps].filter(([program]) => held.has(program)));
  return steps.set(history.program, step);
}

/** The name field after undo or redo moved from one program to another. */
function nameAfter(doc: EditorDocument, history: ProgramHistory, undo: boolean): string {
  const step = doc.nameSteps.get(undo ? doc.history.program : history.program);
  if (!step) return doc.name;
  return undo ? step.before : step.after;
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
    case "import": {
      const history = commitEdit(doc.history, action.program);
      if (history === doc.history) return { ...doc, name: action.name, editing: action.editing };
      const nameSteps = withNameStep(doc, history, { before: doc.name, after: action.name });
      return { ...doc, history, name: action.name, editing: action.editing, nameSteps };
    }
    case "undo":
    case "redo": {
      const undo = action.type === "undo";
      const history = undo ? undoEdit(doc.history) : redoEdit(doc.history);
      if (history === doc.history) return doc;
      return { ...doc, history, name: nameAfter(doc, history, undo), editing: withoutSelection(doc.editing) };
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
