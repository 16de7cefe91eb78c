// Routines: add, rename, delete, open, pop out and dock back.

import type { LadderProgram, LadderRoutine } from "../model/program";
import { routinesOf } from "../model/routines";
import type { EditResult, EditingState } from "./editingState";
import { newShortId } from "./newElement";
import { withRoutines } from "./routineRungs";

export const duplicateRoutineNotice =
  "Another routine has that name. JSR finds a routine by name, so they must be unique.";

/** Appends "Routine<n>" with the smallest n no routine has, and makes it active. */
export function addRoutine(program: LadderProgram, editing: EditingState): EditResult {
  const routines = routinesOf(program);
  let n = 1;
  while (routines.some((r) => r.name === `Routine${n}`)) n += 1;
  const routine: LadderRoutine = { id: newShortId(), name: `Routine${n}`, rungs: [] };
  return {
    program: withRoutines(program, [...routines, routine]),
    editing: { ...editing, activeRoutineId: routine.id },
  };
}

export function renameRoutine(
  program: LadderProgram,
  editing: EditingState,
  routineId: string,
  text: string,
): EditResult {
  const name = text.trim();
  const routines = routinesOf(program);
  const at = routines.findIndex((r) => r.id === routineId);
  if (name === "" || at < 0) return { program, editing };
  const lower = name.toLowerCase();
  if (routines.some((r) => r.id !== routineId && r.name.toLowerCase() === lower)) {
    return { program, editing, notice: { tone: "warn", text: duplicateRoutineNotice } };
  }
  if ((routines[at] as LadderRoutine).name === name) return { program, editing };
  const next = routines.slice();
  next[at] = { ...(routines[at] as LadderRoutine), name };
  return { program: withRoutines(program, next), editing };
}

/** The confirmation a routine's deletion needs, or null when it goes at once. */
export function deleteRoutineConfirm(routine: LadderRoutine) {
  const n = routine.rungs.length;
  if (n === 0) return null;
  return {
    title: `Delete “${routine.name}”?`,
    body: `It holds ${n} network${n === 1 ? "" : "s"}, which go with it.`,
    confirmLabel: "Delete routine",
    danger: true,
  } as const;
}

/** Deletes a routine other than the first; the active routine falls back to the first. */
export function deleteRoutine(program: LadderProgram, editing: EditingState, routineId: string): EditResult {
  const routines = routinesOf(program);
  const at = routines.findIndex((r) => r.id === routineId);
  if (at <= 0) return { program, editing };
  return {
    program: withRoutines(
      program,
      routines.filter((r) => r.id !== routineId),
    ),
    editing: {
      ...editing,
      activeRoutineId: editing.activeRoutineId === routineId ? null : editing.activeRoutineId,
      openTabs: editing.openTabs.filter((id) => id !== routineId),
      poppedOut: editing.poppedOut.filter((id) => id !== routineId),
    },
  };
}

const withId = (ids: readonly string[], id: string) => (ids.includes(id) ? ids : [...ids, id]);

export function openRoutine(editing: EditingState, routineId: string): EditingState {
  return {
    ...editing,
    openTabs: withId(editing.openTabs, routineId),
    activeRoutineId: routineId,
    treeView: "routine",
    selection: [],
    selectedRung: null,
    caret: null,
  };
}

export function popOutRoutine(program: LadderProgram, editing: EditingState, routineId: string): EditingState {
  const poppedOut = withId(editing.poppedOut, routineId);
  const openTabs = editing.openTabs.filter((id) => id !== routineId);
  const routines = routinesOf(program);
  const wasActive = (editing.activeRoutineId ?? routines[0]?.id) === routineId;
  const fallback = routines.find((r) => r.id !== routineId && !poppedOut.includes(r.id)) ?? routines[0];
  return {
    ...editing,
    poppedOut,
    openTabs,
    activeRoutineId: wasActive ? (fallback?.id ?? null) : editing.activeRoutineId,
  };
}

export function dockRoutine(editing: EditingState, routineId: string): EditingState {
  return {
    ...editing,
    poppedOut: editing.poppedOut.filter((id) => id !== routineId),
    openTabs: withId(editing.openTabs, routineId),
    activeRoutineId: routineId,
  };
}
