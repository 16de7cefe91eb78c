// Copy, cut, paste and duplicate of networks and instructions. The clipboard item
// is handed back to the caller, which keeps it for the whole page.

import { elementNode, nodeAt, pathOf } from "../model/logicNode";
import type { LadderElement, LadderProgram, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { insertNode } from "../model/treeEdits";
import type { ClipboardItem, EditResult, EditingState } from "./editingState";
import { changeLogic, removeInstruction } from "./instructionEdits";
import { newShortId } from "./newElement";
import { cloneRung, deleteNetwork } from "./networkEdits";
import { activeRoutine, changeRung, editRoutineRungs, findRung } from "./routineRungs";

export interface ClipboardResult extends EditResult {
  readonly clipboard?: ClipboardItem;
}

export function copyNetwork(program: LadderProgram, editing: EditingState, rungId: string): ClipboardResult {
  const rung = findRung(program, rungId);
  if (!rung) return { program, editing };
  return { program, editing, clipboard: { kind: "rung", rung }, status: "Network copied." };
}

export function cutNetwork(program: LadderProgram, editing: EditingState, rungId: string): ClipboardResult {
  const copied = copyNetwork(program, editing, rungId);
  if (!copied.clipboard) return copied;
  return {
    ...deleteNetwork(program, editing, rungId),
    clipboard: copied.clipboard,
    status: "Network cut. Paste it wherever you need it.",
  };
}

function elementWithId(program: LadderProgram, id: string): ClipboardItem | undefined {
  for (const routine of routinesOf(program)) {
    for (const rung of routine.rungs) {
      const output = rung.outputs.find((o) => o.id === id);
      if (output) return { kind: "element", element: output, isOutput: true };
      const tree = toLogicTree(rung);
      const path = pathOf(tree, id);
      const node = path !== undefined ? nodeAt(tree, path) : undefined;
      if (node?.kind === "el") {
        const { id: nodeId, type, tag, preset, operand, dest } = node;
        return { kind: "element", element: { id: nodeId, type, tag, preset, operand, dest }, isOutput: false };
      }
    }
  }
  return undefined;
}

export function copyInstruction(program: LadderProgram, editing: EditingState, id: string): ClipboardResult {
  const clipboard = elementWithId(program, id);
  if (!clipboard) return { program, editing };
  return { program, editing, clipboard, status: "Instruction copied." };
}

export function cutInstruction(program: LadderProgram, editing: EditingState, id: string): ClipboardResult {
  const copied = copyInstruction(program, editing, id);
  if (!copied.clipboard) return copied;
  return { ...removeInstruction(program, editing, id), clipboard: copied.clipboard, status: copied.status };
}

function defined(el: LadderElement) {
  const fields: { preset?: number; operand?: string; dest?: string } = {};
  if (el.preset !== undefined) fields.preset = el.preset;
  if (el.operand !== undefined) fields.operand = el.operand;
  if (el.dest !== undefined) fields.dest = el.dest;
  return fields;
}

function insertAfter(rungs: readonly Rung[], afterId: string | undefined, rung: Rung): readonly Rung[] {
  const at = afterId === undefined ? -1 : rungs.findIndex((r) => r.id === afterId);
  if (at < 0) return [...rungs, rung];
  return [...rungs.slice(0, at + 1), rung, ...rungs.slice(at + 1)];
}

/** Pastes the clipboard into a network (or, for a network, after it). */
export function paste(
  program: LadderProgram,
  editing: EditingState,
  clipboard: ClipboardItem | undefined,
  rungId?: string,
): EditResult {
  if (!clipboard) return { program, editing, status: "Nothing has been copied yet." };
  const active = activeRoutine(program, editing.activeRoutineId);
  if (clipboard.kind === "rung") {
    const copy = cloneRung(clipboard.rung);
    const locator = rungId !== undefined && findRung(program, rungId) ? { rungId } : { routineId: active.id };
    const next = editRoutineRungs(program, locator, editing.activeRoutineId, (rungs) =>
      insertAfter(rungs, rungId, copy),
    );
    return { program: next, editing, status: "Network pasted." };
  }
  const targetId = (rungId !== undefined ? findRung(program, rungId)?.id : undefined) ?? active.rungs.at(-1)?.id;
  if (targetId === undefined) return { program, editing, status: "Add a network first." };
  const el = clipboard.element;
  const next = editRoutineRungs(program, { rungId: targetId }, editing.activeRoutineId, (rungs) =>
    changeRung(rungs, targetId, (rung) => {
      if (clipboard.isOutput) return { ...rung, outputs: [...rung.outputs, { ...el, id: newShortId() }] };
      return changeLogic(rung, (tree) =>
        insertNode(
          tree,
          [],
          tree.kind === "series" ? tree.children.length : 0,
          elementNode(el.type, el.tag, defined(el)),
        ),
      );
    }),
  );
  return { program: next, editing, status: "Instruction pasted." };
}

export function duplicateNetwork(program: LadderProgram, editing: EditingState, rungId: string): EditResult {
  const rung = findRung(program, rungId);
  if (!rung) return { program, editing };
  const next = editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) =>
    insertAfter(rungs, rungId, cloneRung(rung)),
  );
  return { program: next, editing, status: "Network duplicated." };
}
