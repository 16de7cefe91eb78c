// The palette's buttons and the keys a, s, d, b and n. Placing this way never
// opens the instruction editor, so a key pressed three times places three.

import { pathOf } from "../model/logicNode";
import type { LadderProgram, LadderRoutine, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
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

/** The routines on screen: the active one, then those in their own windows. */
function shownRoutines(program: LadderProgram, editing: EditingState): LadderRoutine[] {
  const active = activeRoutine(program, editing.activeRoutineId);
  const windows = routinesOf(program).filter((r) => r !== active && editing.poppedOut.includes(r.id));
  return [active, ...windows];
}

/**
 * The network the palette places into: the one holding the primary selection, else the
 * insert target, each in the active routine or a routine's own window; else the active
 * routine's last network.
 */
export function paletteTarget(program: LadderProgram, editing: EditingState): Rung | undefined {
  const shown = shownRoutines(program, editing);
  const primary = primarySelection(editing);
  const likely = [editing.insertTarget, editing.caret?.rungId, editing.selectedRung];
  const find = (pick: (rungs: readonly Rung[]) => Rung | undefined) => {
    for (const routine of shown) {
      const rung = pick(routine.rungs);
      if (rung) return rung;
    }
    return undefined;
  };
  return (
    (primary !== undefined ? find((rungs) => rungHolding(rungs, primary, likely)) : undefined) ??
    find((rungs) => rungs.find((r) => r.id === editing.insertTarget)) ??
    shown[0]?.rungs.at(-1)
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
