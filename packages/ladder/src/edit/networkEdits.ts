// Networks (the editor's word for rungs): add, delete, move and clone.

import { type LogicNode, elementsOf, seriesNode } from "../model/logicNode";
import { newNodeId } from "../model/nodeIds";
import type { LadderProgram, Rung } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";
import type { EditResult, EditingState } from "./editingState";
import { newShortId } from "./newElement";
import { activeRoutine, editRoutineRungs, findRung } from "./routineRungs";

export function emptyNetwork(): Rung {
  return { id: newShortId(), branches: [], logic: seriesNode(), outputs: [] };
}

/** Appends an empty network to a routine, else to the active routine. */
export function addNetwork(program: LadderProgram, editing: EditingState, routineId?: string): EditResult {
  const rung = emptyNetwork();
  const locator = { routineId: routineId ?? activeRoutine(program, editing.activeRoutineId).id };
  return {
    program: editRoutineRungs(program, locator, editing.activeRoutineId, (rungs) => [...rungs, rung]),
    editing,
  };
}

/** Whether deleting the network should be confirmed: it holds an instruction or a coil. */
export function networkHasContent(rung: Rung): boolean {
  return rung.outputs.length > 0 || elementsOf(toLogicTree(rung)).length > 0;
}

export const deleteNetworkConfirm = {
  title: "Delete this network?",
  body: "Everything on it goes with it.",
  confirmLabel: "Delete network",
  danger: true,
} as const;

/** Drops a network (after any confirmation); the selected network is cleared when it was this one. */
export function deleteNetwork(program: LadderProgram, editing: EditingState, rungId: string): EditResult {
  if (!findRung(program, rungId)) return { program, editing };
  return {
    program: editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) =>
      rungs.filter((r) => r.id !== rungId),
    ),
    editing: editing.selectedRung === rungId ? { ...editing, selectedRung: null } : editing,
  };
}

/** Moves a network to the drop zone k (the zone above the rung at index k). */
export function moveNetwork(program: LadderProgram, editing: EditingState, rungId: string, k: number): EditResult {
  const next = editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) => {
    const from = rungs.findIndex((r) => r.id === rungId);
    if (from < 0 || k === from || k === from + 1) return rungs;
    const out = rungs.slice();
    const [rung] = out.splice(from, 1);
    out.splice(from < k ? k - 1 : k, 0, rung as Rung);
    return out;
  });
  return { program: next, editing };
}

function cloneNode(node: LogicNode): LogicNode {
  if (node.kind === "el") return { ...node, id: newNodeId("e") };
  return { ...node, id: newNodeId(node.kind.charAt(0)), children: node.children.map(cloneNode) };
}

/** A copy of a rung where every id is new. */
export function cloneRung(rung: Rung): Rung {
  const fresh = <T extends { id: string }>(el: T): T => ({ ...el, id: newNodeId("e") });
  return {
    ...rung,
    id: newNodeId("r"),
    ...(rung.logic ? { logic: cloneNode(rung.logic) } : {}),
    branches: rung.branches.map((leg) => leg.map(fresh)),
    outputs: rung.outputs.map(fresh),
  };
}

/** Stores a network's comment trimmed; an empty text removes it. */
export function renameNetwork(program: LadderProgram, editing: EditingState, rungId: string, text: string): EditResult {
  const comment = text.trim();
  const next = editRoutineRungs(program, { rungId }, editing.activeRoutineId, (rungs) =>
    rungs.map((r) => {
      if (r.id !== rungId || (r.comment ?? "") === comment) return r;
      const { comment: _old, ...rest } = r;
      return comment ? { ...rest, comment } : rest;
    }),
  );
  return { program: next, editing };
}

/** Collapses an expanded network, expands a collapsed one. */
export function toggleCollapsed(editing: EditingState, rungId: string): EditingState {
  const collapsed = editing.collapsed.includes(rungId)
    ? editing.collapsed.filter((id) => id !== rungId)
    : [...editing.collapsed, rungId];
  return { ...editing, collapsed };
}
