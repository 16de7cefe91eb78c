// Branches: around the selection, by two clicks on the wire, by a drag from gap to
// gap, and the edge buttons of a selected branch.

import { type TreePath, nodeAt, pathOf } from "../model/logicNode";
import type { LadderProgram } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import { type BranchSide, growBranch, shrinkBranch, wrapInBranch } from "../model/treeEdits";
import { type EditResult, type EditingState, type InsertionCaret, primarySelection } from "./editingState";
import { changeRungLogic } from "./instructionEdits";
import { findRung, rungHolds } from "./routineRungs";
import { routinesOf } from "../model/routines";

export const coilBranchHint = "A coil cannot be branched. Select a contact on the left of the rung, then press Branch.";
export const branchAddedHint = "Branch added. The next instruction you place goes into it.";

function caretInNewLeg(rungId: string, seriesPath: TreePath, index: number): InsertionCaret {
  return { rungId, seriesId: "", index: 0, path: [...seriesPath, index, 1] };
}

/** Wraps the primary selection in a branch beside an empty leg and puts the caret there. */
export function branchAroundSelection(program: LadderProgram, editing: EditingState): EditResult {
  const primary = primarySelection(editing);
  if (primary === undefined) return { program, editing };
  const rungWithId = routinesOf(program)
    .flatMap((r) => r.rungs)
    .find((r) => rungHolds(r, primary));
  if (!rungWithId) return { program, editing };
  if (rungWithId.outputs.some((o) => o.id === primary)) return { program, editing, hint: coilBranchHint };
  const path = pathOf(toLogicTree(rungWithId), primary);
  if (path === undefined || path.length === 0) return { program, editing };
  const parent = path.slice(0, -1);
  const index = path[path.length - 1] as number;
  const next = changeRungLogic(program, editing, rungWithId.id, (tree) => wrapInBranch(tree, parent, index, index));
  if (next === program) return { program, editing };
  return {
    program: next,
    editing: {
      ...editing,
      selection: [],
      caret: caretInNewLeg(rungWithId.id, parent, index),
      insertTarget: rungWithId.id,
    },
    hint: branchAddedHint,
  };
}

/** A click on a gap: ends a two-click branch, else moves the caret (a second click removes it). */
export function clickGap(program: LadderProgram, editing: EditingState, gap: InsertionCaret): EditResult {
  const anchor = editing.branchAnchor;
  if (anchor && anchor.rungId === gap.rungId && anchor.seriesId === gap.seriesId) {
    const a = Math.min(anchor.index, gap.index);
    const b = Math.max(anchor.index, gap.index);
    const cleared = { ...editing, branchAnchor: null };
    if (b === a)
      return { program, editing: { ...cleared, caret: gap, insertTarget: gap.rungId, selection: [] }, hint: null };
    const next = changeRungLogic(program, editing, gap.rungId, (tree) => wrapInBranch(tree, gap.path, a, b - 1));
    return {
      program: next,
      editing: { ...cleared, selection: [], caret: caretInNewLeg(gap.rungId, gap.path, a), insertTarget: gap.rungId },
      hint: branchAddedHint,
    };
  }
  const same =
    editing.caret !== null &&
    editing.caret.rungId === gap.rungId &&
    editing.caret.seriesId === gap.seriesId &&
    editing.caret.index === gap.index;
  return { program, editing: { ...editing, caret: same ? null : gap, insertTarget: gap.rungId, selection: [] } };
}

/** A drag from one gap to another of the same series wraps the children between them. */
export function dragBranch(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  seriesPath: TreePath,
  from: number,
  to: number,
): EditResult {
  const a = Math.min(from, to);
  const b = Math.max(from, to);
  if (b === a) return { program, editing };
  return {
    program: changeRungLogic(program, editing, rungId, (tree) => wrapInBranch(tree, seriesPath, a, b - 1)),
    editing,
  };
}

export type BranchEdge = "grow" | "shrink";

/** The edge buttons of a selected branch. */
export function moveBranchEdge(
  program: LadderProgram,
  editing: EditingState,
  rungId: string,
  branchId: string,
  edge: BranchEdge,
  side: BranchSide,
): EditResult {
  const rung = findRung(program, rungId);
  if (!rung) return { program, editing };
  const path = pathOf(toLogicTree(rung), branchId);
  if (path === undefined || nodeAt(toLogicTree(rung), path)?.kind !== "parallel") return { program, editing };
  const change = edge === "grow" ? growBranch : shrinkBranch;
  return { program: changeRungLogic(program, editing, rungId, (tree) => change(tree, path, side)), editing };
}
