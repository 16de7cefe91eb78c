// The editor's editing state beside the program, and what an editing operation
// gives back. Operations never change their inputs; an unchanged `program` means
// nothing enters the undo history.

import type { LadderElement, LadderProgram } from "../model/program";
import type { TreePath } from "../model/logicNode";

/** A gap where the next placed instruction goes. */
export interface InsertionCaret {
  readonly rungId: string;
  readonly seriesId: string;
  readonly index: number;
  readonly path: TreePath;
}

/** The first end of a two-click branch. */
export interface BranchAnchor {
  readonly rungId: string;
  readonly seriesId: string;
  readonly index: number;
}

/** The instruction open in the instruction editor: a copy of its fields. */
export type EditedInstruction = LadderElement;

export type TreeView = "routine" | "tags" | "sim";

export interface EditingState {
  /** Selected instructions, coils and branch nodes in the order picked; the last is the primary. */
  readonly selection: readonly string[];
  readonly selectedRung: string | null;
  readonly caret: InsertionCaret | null;
  readonly branchAnchor: BranchAnchor | null;
  readonly insertTarget: string | null;
  readonly editing: EditedInstruction | null;
  readonly picker: string | null;
  readonly openTabs: readonly string[];
  readonly poppedOut: readonly string[];
  readonly activeRoutineId: string | null;
  readonly treeView: TreeView;
  readonly collapsed: readonly string[];
}

export const initialEditing: EditingState = {
  selection: [],
  selectedRung: null,
  caret: null,
  branchAnchor: null,
  insertTarget: null,
  editing: null,
  picker: null,
  openTabs: [],
  poppedOut: [],
  activeRoutineId: null,
  treeView: "routine",
  collapsed: [],
};

export type LogLevel = "info" | "success" | "warning" | "error";

export interface LogLine {
  readonly level: LogLevel;
  readonly source: string;
  readonly text: string;
}

export interface Notice {
  readonly tone: "ok" | "warn" | "info";
  readonly text: string;
}

/** What an operation gives back: the program and editing state after it, and what to tell the user. */
export interface EditResult {
  readonly program: LadderProgram;
  readonly editing: EditingState;
  /** A new hint line; null closes it; absent leaves it. */
  readonly hint?: string | null;
  readonly status?: string;
  readonly log?: LogLine;
  readonly notice?: Notice;
}

/** The page-wide clipboard. */
export type ClipboardItem =
  | { readonly kind: "rung"; readonly rung: import("../model/program").Rung }
  | { readonly kind: "element"; readonly element: LadderElement; readonly isOutput: boolean };

export function primarySelection(editing: EditingState): string | undefined {
  return editing.selection[editing.selection.length - 1];
}
