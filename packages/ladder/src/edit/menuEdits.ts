// The edits the context menus call that the palette and keys do not: placing
// next to an instruction, appending to a network, legs, and networks in place.

import { nodeAt, pathOf } from "../model/logicNode";
import type { LadderProgram } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import { addLeg, dissolveBranch } from "../model/treeEdits";
import type { EditResult, EditingState } from "./editingState";
import { type PlaceOptions, changeRungLogic, insertInstruction } from "./instructionEdits";
import { emptyNetwork } from "./networkEdits";
import { editRoutineRungs, findRung } from "./routineRungs";

export type Beside = "before" | "after";

/** Inserts a new instruction right before or after another one, in the same series; coil types become coils. */
export function insertBeside(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  elementId: string,
  type: string,
  side: Beside,
  options: PlaceOptions = {},
): EditResult {
  const rung = findRung(program, rungId);
  const path = rung ? pathOf(toLogicTree(rung), elementId) : undefined;
  if (!path || path.length === 0) return { program, editing };
  const index = (path[path.length - 1] as number) + (side === "after" ? 1 : 0);
  return insertInstruction(program, editing, rungId, path.slice(0, -1), index, type, options);
}

/** Appends a new instruction at the end of a network's top series. */
export function appendToNetwork(program: LadderProgram, editing: EditingState, rungId: string, type: string) {
  const rung = findRung(program, rungId);
  if (!rung) return { program, editing };
  const tree = toLogicTree(rung);
  return insertInstruction(program, editing, rungId, [], tree.kind === "series" ? tree.children.length : 0, type);
}

function branchEdit(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  branchId: string,
  edit: typeof addLeg,
): LadderProgram {
  const rung = findRung(program, rungId);
  const tree = rung ? toLogicTree(rung) : undefined;
  const path = tree ? pathOf(tree, branchId) : undefined;
  if (!tree || !path || nodeAt(tree, path)?.kind !== "parallel") return program;
  return changeRungLogic(program, editing, rungId, (t) => edit(t, path));
}

/** Adds an empty leg under the others of a branch. */
export function addLegToBranch(program: LadderProgram, editing: EditingState, rungId: string, branchId: string) {
  return { program: branchEdit(program, editing, rungId, branchId, addLeg), editing };
}

/** Removes a branch and keeps what was inside it on the rung; the selection is cleared. */
export function dissolveBranchById(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  branchId: string,
): EditResult {
  return {
    program: branchEdit(program, editing, rungId, branchId, dissolveBranch),
    editing: { ...editing, selection: [] },
  };
}

/** An empty network right after another one. */
export function addNetworkBelow(program: LadderProgram, editing: EditingState, rungId: string): EditResult {
  const next = editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) => {
    const at = rungs.findIndex((r) => r.id === rungId);
    if (at < 0) return rungs;
    return [...rungs.slice(0, at + 1), emptyNetwork(), ...rungs.slice(at + 1)];
  });
  return { program: next, editing };
}
