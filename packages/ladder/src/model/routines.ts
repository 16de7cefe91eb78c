// The routine view of a program: every consumer walks a program through routinesOf.

import type { LadderProgram, LadderRoutine } from "./program";

const implicitMain = new WeakMap<LadderProgram, readonly LadderRoutine[]>();

/**
 * The program's routines when it has a non-empty list, else one routine "Main"
 * holding the program's rungs. The first routine is where a scan starts.
 */
export function routinesOf(program: LadderProgram): readonly LadderRoutine[] {
  const routines: unknown = program.routines;
  if (Array.isArray(routines) && routines.length > 0) return routines as readonly LadderRoutine[];
  let main = implicitMain.get(program);
  if (main === undefined) {
    const rungs = Array.isArray(program.rungs) ? program.rungs : [];
    main = [{ id: "main", name: "Main", rungs }];
    implicitMain.set(program, main);
  }
  return main;
}
