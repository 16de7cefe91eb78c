// The routine tabs over the canvas: which routines have one, and closing one.

import type { LadderProgram, LadderRoutine } from "../model/program";
import { routinesOf } from "../model/routines";
import type { EditingState } from "./editingState";

/** The open routines plus the first one, minus those popped out, in program order. */
export function routineTabs(program: LadderProgram, editing: EditingState): LadderRoutine[] {
  const routines = routinesOf(program);
  return routines.filter((r, i) => (i === 0 || editing.openTabs.includes(r.id)) && !editing.poppedOut.includes(r.id));
}

/**
 * Closes a tab unless it is the last one or the first routine's; when it was active, the tab now at its
 * position (or the last) becomes active. The routine stays in the program.
 */
export function closeTab(program: LadderProgram, editing: EditingState, routineId: string): EditingState {
  const tabs = routineTabs(program, editing);
  const at = tabs.findIndex((r) => r.id === routineId);
  if (at < 0 || tabs.length <= 1 || routinesOf(program)[0]?.id === routineId) return editing;
  const left = tabs.filter((r) => r.id !== routineId);
  const activeId = editing.activeRoutineId ?? routinesOf(program)[0]?.id;
  const next = activeId === routineId ? (left[at] ?? left[left.length - 1])?.id : editing.activeRoutineId;
  return { ...editing, openTabs: editing.openTabs.filter((id) => id !== routineId), activeRoutineId: next ?? null };
}
