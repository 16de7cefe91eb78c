// What the right-click menus' own actions do to the program: inserts beside an
// instruction, a network's coils, place and neighbour, a branch's legs, a routine.
import {
  type ClipboardResult,
  type EditResult,
  type EditingState,
  type LadderProgram,
  type LogLine,
  addCoil,
  addLegToBranch,
  addNetwork,
  addNetworkBelow,
  appendToNetwork,
  branchDeleteConfirm,
  branchDeletedLog,
  deleteRoutine,
  deleteRoutineConfirm,
  dissolveBranchById,
  elementsOf,
  findRung,
  insertBeside,
  moveNetwork,
  nodeAt,
  openRoutine,
  pathOf,
  removeInstruction,
  renameRoutine,
  routineOfRung,
  routinesOf,
  toLogicTree,
} from "@kirv/ladder";
import type { ItemCommands } from "../actions/itemActions";
import type { EditorStore } from "../core/editorStore";
import type { ConfirmRequest } from "../ConfirmDialog";

export interface ItemSources {
  store: EditorStore;
  apply: (result: EditResult | ClipboardResult) => void;
  addLog: (line: LogLine) => void;
  setConfirm: (request: ConfirmRequest | null) => void;
}

type Edit = (p: LadderProgram, e: EditingState) => EditResult;

export function itemOperations({ store, apply, addLog, setConfirm }: ItemSources): ItemCommands {
  const run = (edit: Edit) => apply(edit(store.latest(), store.getSnapshot().editing));

  const branchOf = (rungId: string, branchId: string) => {
    const rung = findRung(store.latest(), rungId);
    const tree = rung && toLogicTree(rung);
    const path = tree && pathOf(tree, branchId);
    const branch = tree && path && nodeAt(tree, path);
    return branch?.kind === "parallel" ? branch : undefined;
  };

  const deleteBranch = (rungId: string, branchId: string) => {
    const branch = branchOf(rungId, branchId);
    if (!branch) return;
    const inside = elementsOf(branch);
    const remove = () => {
      run((p, e) => {
        const result = removeInstruction(p, e, branchId);
        return { ...result, editing: { ...result.editing, selection: [] } };
      });
      addLog({ level: "info", source: "edit", text: branchDeletedLog(inside.length) });
    };
    const ask = branchDeleteConfirm(inside);
    if (ask) setConfirm({ ...ask, onConfirm: remove });
    else remove();
  };

  const moveNetworkBy = (rungId: string, by: -1 | 1) => {
    const index = routineOfRung(store.latest(), rungId)?.rungs.findIndex((r) => r.id === rungId) ?? -1;
    // A network's drop zones are the gaps around the networks: above it is its own index, below it index + 2.
    if (index >= 0) run((p, e) => moveNetwork(p, e, rungId, by < 0 ? index - 1 : index + 2));
  };

  const renameRoutineAsk = (routineId: string) => {
    const routine = routinesOf(store.latest()).find((r) => r.id === routineId);
    if (!routine) return;
    setConfirm({
      title: "Rename routine",
      input: { label: "Name", value: routine.name },
      confirmLabel: "Rename",
      onConfirm: (text) => run((p, e) => renameRoutine(p, e, routineId, text)),
    });
  };

  const deleteRoutineAsk = (routineId: string) => {
    const routine = routinesOf(store.latest()).find((r) => r.id === routineId);
    if (!routine) return;
    const ask = deleteRoutineConfirm(routine);
    const remove = () => run((p, e) => deleteRoutine(p, e, routineId));
    if (ask) setConfirm({ ...ask, onConfirm: remove });
    else remove();
  };

  return {
    insertBeside: (rungId, elementId, type, side) => run((p, e) => insertBeside(p, e, rungId, elementId, type, side)),
    addCoil: (rungId, type) => run((p, e) => addCoil(p, e, rungId, type)),
    appendToNetwork: (rungId, type) => run((p, e) => appendToNetwork(p, e, rungId, type)),
    addNetworkBelow: (rungId) => run((p, e) => addNetworkBelow(p, e, rungId)),
    moveNetwork: moveNetworkBy,
    dissolveBranch: (rungId, branchId) => run((p, e) => dissolveBranchById(p, e, rungId, branchId)),
    deleteBranch,
    addLeg: (rungId, branchId) => run((p, e) => addLegToBranch(p, e, rungId, branchId)),
    openRoutine: (routineId) =>
      store.dispatch({ type: "editing", editing: openRoutine(store.getSnapshot().editing, routineId) }),
    addNetworkTo: (routineId) => run((p, e) => addNetwork(p, e, routineId)),
    renameRoutine: renameRoutineAsk,
    deleteRoutine: deleteRoutineAsk,
  };
}
