// Moving an instruction or a coil by drag and drop, within a routine.

import { type TreePath, nodeAt, pathOf } from "../model/logicNode";
import type { LadderProgram } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import { insertNode, moveNode, removeAt } from "../model/treeEdits";
import type { EditResult, EditingState } from "./editingState";
import { changeLogic } from "./instructionEdits";
import { changeRung, editRoutineRungs, routineOfRung } from "./routineRungs";

/** What is being moved: an instruction or coil of a network. */
export interface MovedInstruction {
  readonly id: string;
  readonly rungId: string;
}

export type MoveTarget =
  | { readonly rungId: string; readonly path: TreePath; readonly index: number }
  | { readonly rungId: string; readonly output: true };

export function moveInstruction(
  program: LadderProgram,
  editing: EditingState,
  moved: MovedInstruction,
  target: MoveTarget,
): EditResult {
  const unchanged = { program, editing };
  const routine = routineOfRung(program, moved.rungId);
  if (!routine || routineOfRung(program, target.rungId) !== routine) return unchanged;
  const source = routine.rungs.find((r) => r.id === moved.rungId);
  if (!source) return unchanged;
  const selected = { ...editing, selection: [moved.id] };
  const edit = (change: Parameters<typeof editRoutineRungs>[3]) => ({
    program: editRoutineRungs(program, { rungId: moved.rungId }, editing.activeRoutineId, change),
    editing: selected,
  });

  const coil = source.outputs.find((o) => o.id === moved.id);
  if (coil) {
    if (!("output" in target) || target.rungId === moved.rungId) return unchanged;
    return edit((rungs) =>
      rungs.map((r) => {
        if (r.id === moved.rungId) return { ...r, outputs: r.outputs.filter((o) => o.id !== moved.id) };
        if (r.id === target.rungId) return { ...r, outputs: [...r.outputs, coil] };
        return r;
      }),
    );
  }
  if ("output" in target) return unchanged;
  const tree = toLogicTree(source);
  const from = pathOf(tree, moved.id);
  const node = from !== undefined ? nodeAt(tree, from) : undefined;
  if (from === undefined || node === undefined) return unchanged;
  if (target.rungId === moved.rungId) {
    const next = edit((rungs) =>
      changeRung(rungs, moved.rungId, (r) => changeLogic(r, (t) => moveNode(t, from, target.path, target.index))),
    );
    return next.program === program ? unchanged : next;
  }
  return edit((rungs) =>
    rungs.map((r) => {
      if (r.id === moved.rungId) return changeLogic(r, (t) => removeAt(t, from));
      if (r.id === target.rungId) return changeLogic(r, (t) => insertNode(t, target.path, target.index, node));
      return r;
    }),
  );
}
