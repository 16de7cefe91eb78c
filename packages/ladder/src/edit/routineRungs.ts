// Finding the routine an operation acts on, and changing its rung list.

import { pathOf } from "../model/logicNode";
import type { LadderProgram, LadderRoutine, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";

export interface Locator {
  readonly routineId?: string;
  readonly rungId?: string;
  readonly elementId?: string;
}

export type RungListChange = (rungs: readonly Rung[]) => readonly Rung[];

/** Whether the rung holds the id in its logic tree or among its outputs. */
export function rungHolds(rung: Rung, id: string): boolean {
  return rung.outputs.some((o) => o.id === id) || pathOf(toLogicTree(rung), id) !== undefined;
}

/** The rung holding an id; the rungs named in `likely` are looked at first. */
export function rungHolding(rungs: readonly Rung[], id: string, likely: readonly (string | null | undefined)[] = []) {
  for (const rungId of likely) {
    const rung = rungId ? rungs.find((r) => r.id === rungId) : undefined;
    if (rung && rungHolds(rung, id)) return rung;
  }
  return rungs.find((r) => rungHolds(r, id));
}

/** The active routine: the one with the given id, else the first. */
export function activeRoutine(program: LadderProgram, activeRoutineId: string | null): LadderRoutine {
  const routines = routinesOf(program);
  return (routines.find((r) => r.id === activeRoutineId) ?? routines[0]) as LadderRoutine;
}

function routineIndex(routines: readonly LadderRoutine[], locator: Locator, activeRoutineId: string | null): number {
  const searches: Array<(r: LadderRoutine) => boolean> = [];
  if (locator.routineId !== undefined) searches.push((r) => r.id === locator.routineId);
  if (locator.rungId !== undefined) searches.push((r) => r.rungs.some((rung) => rung.id === locator.rungId));
  const elementId = locator.elementId;
  if (elementId !== undefined) searches.push((r) => r.rungs.some((rung) => rungHolds(rung, elementId)));
  searches.push((r) => r.id === activeRoutineId);
  for (const search of searches) {
    const at = routines.findIndex(search);
    if (at >= 0) return at;
  }
  return 0;
}

/** The program with a routine's rung list changed; `rungs` mirrors the first routine. */
export function editRoutineRungs(
  program: LadderProgram,
  locator: Locator,
  activeRoutineId: string | null,
  change: RungListChange,
): LadderProgram {
  const routines = routinesOf(program);
  const at = routineIndex(routines, locator, activeRoutineId);
  const routine = routines[at] as LadderRoutine;
  const rungs = change(routine.rungs);
  if (rungs === routine.rungs) return program;
  const next = routines.slice();
  next[at] = { ...routine, rungs };
  return { ...program, routines: next, rungs: (next[0] as LadderRoutine).rungs };
}

/** The routine list replaced; `rungs` mirrors the first routine. */
export function withRoutines(program: LadderProgram, routines: readonly LadderRoutine[]): LadderProgram {
  return { ...program, routines, rungs: (routines[0] as LadderRoutine).rungs };
}

/** Changes the one rung with an id; the list comes back unchanged when it is missing or unchanged. */
export function changeRung(rungs: readonly Rung[], rungId: string, change: (rung: Rung) => Rung): readonly Rung[] {
  const at = rungs.findIndex((r) => r.id === rungId);
  if (at < 0) return rungs;
  const rung = rungs[at] as Rung;
  const next = change(rung);
  if (next === rung) return rungs;
  const out = rungs.slice();
  out[at] = next;
  return out;
}

/** The rung with an id in any routine. */
export function findRung(program: LadderProgram, rungId: string): Rung | undefined {
  for (const routine of routinesOf(program)) {
    const rung = routine.rungs.find((r) => r.id === rungId);
    if (rung) return rung;
  }
  return undefined;
}

/** The routine holding a rung. */
export function routineOfRung(program: LadderProgram, rungId: string): LadderRoutine | undefined {
  return routinesOf(program).find((r) => r.rungs.some((rung) => rung.id === rungId));
}
