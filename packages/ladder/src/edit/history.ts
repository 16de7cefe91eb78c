// The editor's program with its undo history. Undo and redo keep whole programs:
// an edit rebuilds only the rungs it touches, so entries share every other rung.

import type { LadderProgram } from "../model/program";

/** Entries kept on each of the undo and redo lists. */
export const historyLimit = 60;

export interface ProgramHistory {
  readonly program: LadderProgram;
  /** Earlier programs, oldest first. */
  readonly undo: readonly LadderProgram[];
  /** Undone programs, most recent first. */
  readonly redo: readonly LadderProgram[];
}

export function startHistory(program: LadderProgram): ProgramHistory {
  return { program, undo: [], redo: [] };
}

/** The new program as one undo step; a change that gives the same program is no step. */
export function commitEdit(history: ProgramHistory, next: LadderProgram): ProgramHistory {
  if (next === history.program) return history;
  return { program: next, undo: [...history.undo, history.program].slice(-historyLimit), redo: [] };
}

export function undoEdit(history: ProgramHistory): ProgramHistory {
  const previous = history.undo[history.undo.length - 1];
  if (previous === undefined) return history;
  return {
    program: previous,
    undo: history.undo.slice(0, -1),
    redo: [history.program, ...history.redo].slice(0, historyLimit),
  };
}

export function redoEdit(history: ProgramHistory): ProgramHistory {
  const [next, ...rest] = history.redo;
  if (next === undefined) return history;
  return { program: next, undo: [...history.undo, history.program].slice(-historyLimit), redo: rest };
}

export function clearHistory(history: ProgramHistory): ProgramHistory {
  return { program: history.program, undo: [], redo: [] };
}

/** Replaces the program outside the history (upload): no undo entry, redo untouched. */
export function replaceProgram(history: ProgramHistory, program: LadderProgram): ProgramHistory {
  return { ...history, program };
}
