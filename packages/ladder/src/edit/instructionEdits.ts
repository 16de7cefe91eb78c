// Placing, changing and removing instructions and coils.

import { type LogicNode, type TreePath, elementNode, nodeAt, pathOf } from "../model/logicNode";
import type { LadderElement, LadderProgram, Rung } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import { dissolveBranch, insertNode, removeNode, updateElement } from "../model/treeEdits";
import type { EditResult, EditedInstruction, EditingState } from "./editingState";
import { isOutputType, newElement } from "./newElement";
import { changeRung, editRoutineRungs, rungHolds } from "./routineRungs";

/** The rung with its condition side replaced by a change of its logic tree. */
export function changeLogic(rung: Rung, change: (tree: LogicNode) => LogicNode): Rung {
  const tree = toLogicTree(rung);
  const logic = change(tree);
  if (logic === tree) return rung;
  return { ...rung, logic, branches: [] };
}

export function changeRungLogic(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  change: (tree: LogicNode) => LogicNode,
): LadderProgram {
  return editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) =>
    changeRung(rungs, rungId, (rung) => changeLogic(rung, change)),
  );
}

function editedCopy(el: LadderElement): EditedInstruction {
  return { ...el };
}

/** Options of a placement: the instruction editor opens unless `open` is false. */
export interface PlaceOptions {
  readonly open?: boolean;
}

function placed(program: LadderProgram, editing: EditingState, el: LadderElement, open: boolean): EditResult {
  return { program, editing: { ...editing, selection: [el.id], editing: open ? editedCopy(el) : editing.editing } };
}

/** Appends a new coil of a type to a rung's outputs and selects it. */
export function addCoil(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  type: string,
  { open = true }: PlaceOptions = {},
): EditResult {
  const el = newElement(type);
  const next = editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) =>
    changeRung(rungs, rungId, (rung) => ({ ...rung, outputs: [...rung.outputs, el] })),
  );
  if (next === program) return { program, editing };
  return placed(next, editing, el, open);
}

/** Inserts a new instruction at a path and index; output-side types become coils. */
export function insertInstruction(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  path: TreePath,
  index: number,
  type: string,
  options: PlaceOptions = {},
): EditResult {
  if (isOutputType(type)) return addCoil(program, editing, rungId, type, options);
  const { id: _drop, ...fields } = newElement(type);
  const node = elementNode(type, "", fields);
  const next = changeRungLogic(program, editing, rungId, (tree) => insertNode(tree, path, index, node));
  if (next === program) return { program, editing };
  return placed(next, editing, { ...fields, id: node.id }, options.open ?? true);
}

function instructionFields(edited: EditedInstruction) {
  return { type: edited.type, tag: edited.tag, preset: edited.preset, operand: edited.operand, dest: edited.dest };
}

/** Writes the instruction editor's copy back wherever the id is. */
export function updateInstruction(
  program: LadderProgram,
  editing: EditingState,
  edited: EditedInstruction,
): EditResult {
  const fields = instructionFields(edited);
  const next = editRoutineRungs(program, { elementId: edited.id }, editing.activeRoutineId, (rungs) => {
    const out = rungs.map((rung) => {
      if (!rungHolds(rung, edited.id)) return rung;
      const inOutputs = rung.outputs.some((o) => o.id === edited.id);
      if (inOutputs)
        return { ...rung, outputs: rung.outputs.map((o) => (o.id === edited.id ? { ...o, ...fields } : o)) };
      return changeLogic(rung, (tree) => updateElement(tree, edited.id, fields));
    });
    return out.every((r, i) => r === rungs[i]) ? rungs : out;
  });
  return { program: next, editing: editing.editing?.id === edited.id ? { ...editing, editing: edited } : editing };
}

function withoutIds(rung: Rung, ids: readonly string[]): Rung {
  if (!ids.some((id) => rungHolds(rung, id))) return rung;
  let tree = toLogicTree(rung);
  for (const id of ids) tree = removeNode(tree, id);
  return { ...rung, logic: tree, branches: [], outputs: rung.outputs.filter((o) => !ids.includes(o.id)) };
}

function removeIds(program: LadderProgram, editing: EditingState, ids: readonly string[]): LadderProgram {
  const first = ids[0];
  if (first === undefined) return program;
  return editRoutineRungs(program, { elementId: first }, editing.activeRoutineId, (rungs) => {
    const out = rungs.map((rung) => withoutIds(rung, ids));
    return out.every((r, i) => r === rungs[i]) ? rungs : out;
  });
}

function closedIfRemoved(editing: EditingState, ids: readonly string[]): EditingState {
  return {
    ...editing,
    selection: editing.selection.filter((id) => !ids.includes(id)),
    editing: editing.editing && ids.includes(editing.editing.id) ? null : editing.editing,
  };
}

/** Removes one instruction, coil or branch with everything in it. */
export function removeInstruction(program: LadderProgram, editing: EditingState, id: string): EditResult {
  return { program: removeIds(program, editing, [id]), editing: closedIfRemoved(editing, [id]) };
}

/** The path of a branch node with an id, in the rung that holds it. */
function branchPath(rung: Rung, id: string): TreePath | undefined {
  const tree = toLogicTree(rung);
  const path = pathOf(tree, id);
  return path !== undefined && nodeAt(tree, path)?.kind === "parallel" ? path : undefined;
}

/**
 * Delete or Backspace with a selection: selected branches are dissolved (their
 * contents stay), everything else selected is removed.
 */
export function deleteSelection(program: LadderProgram, editing: EditingState): EditResult {
  let next = program;
  let dissolved = 0;
  const others: string[] = [];
  for (const id of editing.selection) {
    let found = false;
    next = editRoutineRungs(next, { elementId: id }, editing.activeRoutineId, (rungs) => {
      const rung = rungs.find((r) => branchPath(r, id) !== undefined);
      if (!rung) return rungs;
      found = true;
      return changeRung(rungs, rung.id, (r) => changeLogic(r, (tree) => dissolveBranch(tree, branchPath(r, id) ?? [])));
    });
    if (found) dissolved += 1;
    else others.push(id);
  }
  next = removeIds(next, editing, others);
  const after = { ...closedIfRemoved(editing, others), selection: [] };
  if (dissolved === 0) return { program: next, editing: after };
  const text =
    dissolved === 1
      ? "Branch removed. The instructions that were inside it are still on the rung."
      : `${dissolved} branches removed. Their instructions are still on the rung.`;
  return { program: next, editing: after, log: { level: "info", source: "edit", text } };
}
