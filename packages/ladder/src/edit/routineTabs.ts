// The routine tabs over the canvas: which routines have one, and closing one.

import type { LadderProgram, LadderRoutine } from "../model/program";
import { routinesOf } from "../model/routines";
import type { EditingState } from "./editingState";

/**
 * The open routines plus the first one, minus those popped out, in program order.
 * The active routine always has its tab, also when it became active by being added.
 */
export function routineTabs(program: LadderProgram, editing: EditingState): LadderRoutine[] {
  const routines = routinesOf(program);
  const shown = (r: LadderRoutine, i: number) =>
    i === 0 || editing.openTabs.includes(r.id) || r.id === editing.activeRoutineId;
  return routines.filter((r, i) => shown(r, i) && !editing.poppedOut.includes(r.id));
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
  const openTabs = left.filter((r) => r.id !== routinesOf(program)[0]?.id).map((r) => r.id);
  return { ...editing, openTabs, activeRoutineId: next ?? null };
}
