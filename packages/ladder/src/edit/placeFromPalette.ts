// The palette's buttons and the keys a, s, d, b and n. Placing this way never
// opens the instruction editor, so a key pressed three times places three.

import { pathOf } from "../model/logicNode";
import type { LadderProgram, Rung } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import { branchAroundSelection } from "./branchEdits";
import { type EditResult, type EditingState, primarySelection } from "./editingState";
import { insertInstruction, removeInstruction } from "./instructionEdits";
import { isOutputType } from "./newElement";
import { addNetwork } from "./networkEdits";
import { activeRoutine, rungHolding } from "./routineRungs";

export type PaletteAction =
  | { readonly kind: "rung" }
  | { readonly kind: "delete" }
  | { readonly kind: "branch" }
  | { readonly kind: "instruction"; readonly type: string };

export const branchStartHint = "Now click the wire at the other end of the branch.";
export const branchHowHint =
  "Select a contact and press Branch to branch around it, or click the wire where the branch should start, press Branch, then click where it should end.";

/** The network the palette places into. */
export function paletteTarget(program: LadderProgram, editing: EditingState): Rung | undefined {
  const rungs = activeRoutine(program, editing.activeRoutineId).rungs;
  const primary = primarySelection(editing);
  return (
    (primary !== undefined
      ? rungHolding(rungs, primary, [editing.insertTarget, editing.caret?.rungId, editing.selectedRung])
      : undefined) ??
    rungs.find((r) => r.id === editing.insertTarget) ??
    rungs[rungs.length - 1]
  );
}

function placeInstruction(program: LadderProgram, editing: EditingState, type: string): EditResult {
  const target = paletteTarget(program, editing);
  if (!target) return addNetwork(program, editing);
  const quiet = { open: false };
  if (isOutputType(type)) return insertInstruction(program, editing, target.id, [], 0, type, quiet);
  const caret = editing.caret;
  if (caret && caret.rungId === target.id) {
    const result = insertInstruction(program, editing, target.id, caret.path, caret.index, type, quiet);
    return { ...result, editing: { ...result.editing, caret: { ...caret, index: caret.index + 1 } } };
  }
  const tree = toLogicTree(target);
  const primary = primarySelection(editing);
  const at = primary !== undefined ? pathOf(tree, primary) : undefined;
  if (at !== undefined && at.length > 0) {
    const index = at[at.length - 1] as number;
    return insertInstruction(program, editing, target.id, at.slice(0, -1), index + 1, type, quiet);
  }
  const top = tree.kind === "series" ? tree.children.length : 0;
  return insertInstruction(program, editing, target.id, [], top, type, quiet);
}

export function placeFromPalette(program: LadderProgram, editing: EditingState, action: PaletteAction): EditResult {
  switch (action.kind) {
    case "rung":
      return addNetwork(program, editing);
    case "delete": {
      const primary = primarySelection(editing);
      return primary === undefined ? { program, editing } : removeInstruction(program, editing, primary);
    }
    case "branch": {
      if (primarySelection(editing) !== undefined) return branchAroundSelection(program, editing);
      if (editing.branchAnchor) return { program, editing: { ...editing, branchAnchor: null }, hint: null };
      const caret = editing.caret;
      if (caret) {
        const branchAnchor = { rungId: caret.rungId, seriesId: caret.seriesId, index: caret.index };
        return { program, editing: { ...editing, branchAnchor }, hint: branchStartHint };
      }
      return { program, editing, hint: branchHowHint };
    }
    case "instruction":
      return placeInstruction(program, editing, action.type);
  }
}
