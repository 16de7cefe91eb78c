// What the editor's controls, menus and keys do: editing through the store,
// the clipboard, transfer and simulation, export and import.

import { useCallback, useMemo } from "react";
import {
  type EditResult,
  type EditingState,
  type InsertionCaret,
  type LadderProgram,
  type LadderTag,
  type PaletteAction,
  addNetwork,
  clickGap,
  copyInstruction,
  copyNetwork,
  cutInstruction,
  cutNetwork,
  deleteNetwork,
  deleteNetworkConfirm,
  deleteSelection,
  duplicateNetwork,
  findRung,
  networkHasContent,
  paletteTarget,
  paste,
  placeFromPalette,
  type DragPayload,
  type DropTarget,
  dropOnNetwork,
  renameNetwork,
  toggleCollapsed,
  dragBranch,
  removeInstruction,
  routinesOf,
  elementsOf,
  toLogicTree,
  type ClipboardResult,
  type BranchEdge,
  type BranchSide,
  type Beside,
  insertBeside,
  moveNetwork,
  moveBranchEdge,
  addTag,
  removeTag,
  updateTag,
} from "@kirv/ladder";
import type { useMessageLog } from "./useMessageLog";
import { pageClipboard } from "./pageClipboard";
import { type TransferSources, transferOperations } from "./operations/transferOperations";
import { fileOperations } from "./operations/fileOperations";
import { itemOperations } from "./operations/itemOperations";
import type { MenuTarget, Subject } from "./actions/menuTarget";

interface OperationsArgs extends Omit<TransferSources, "addLog"> {
  messages: ReturnType<typeof useMessageLog>;
  setStatus: (status: string | null) => void;
}

export function useEditorOperations(args: OperationsArgs) {
  const { store, sim, messages, setNotice, setStatus, setConfirm } = args;
  const { log, addLog } = messages;

  const program = () => store.latest();
  const editing = () => store.getSnapshot().editing;

  const apply = useCallback(
    (result: EditResult | ClipboardResult) => {
      if ("clipboard" in result) pageClipboard.set(result.clipboard);
      store.dispatch({ type: "apply", result });
      if (result.status) setStatus(result.status);
      if (result.log) addLog(result.log);
      if (result.notice) setNotice(result.notice);
    },
    // The store and the setters live as long as the editor.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [store],
  );
  const setEditing = (change: (e: EditingState) => EditingState) =>
    store.dispatch({ type: "editing", editing: change(editing()) });

  const openEditor = (id: string) => {
    for (const routine of routinesOf(program())) {
      for (const rung of routine.rungs) {
        const found = rung.outputs.find((o) => o.id === id) ?? elementsOf(toLogicTree(rung)).find((n) => n.id === id);
        if (found) {
          const { id: elId, type, tag, preset, operand, dest } = found;
          setEditing((e) => ({ ...e, selection: [id], editing: { id: elId, type, tag, preset, operand, dest } }));
          return;
        }
      }
    }
  };

  const askDeleteNetwork = (rungId: string) => {
    const rung = findRung(program(), rungId);
    if (!rung) return;
    if (!networkHasContent(rung)) return apply(deleteNetwork(program(), editing(), rungId));
    setConfirm({ ...deleteNetworkConfirm, onConfirm: () => apply(deleteNetwork(program(), editing(), rungId)) });
  };

  const canvas = {
    select: (id: string, toggle: boolean, rungId?: string) =>
      setEditing((e) =>
        toggle
          ? { ...e, selection: e.selection.includes(id) ? e.selection.filter((s) => s !== id) : [...e.selection, id] }
          : { ...e, selection: [id], insertTarget: rungId ?? e.insertTarget },
      ),
    open: openEditor,
    clickGap: (gap: InsertionCaret) => apply(clickGap(program(), editing(), gap)),
    selectRung: (rungId: string) => setEditing((e) => ({ ...e, selectedRung: rungId, selection: [], caret: null })),
    deleteRung: askDeleteNetwork,
    clearSelection: () => setEditing((e) => ({ ...e, selection: [], insertTarget: null })),
    addNetwork: () => apply(addNetwork(program(), editing())),
    moveBranchEdge: (rungId: string, branchId: string, edge: BranchEdge, side: BranchSide) =>
      apply(moveBranchEdge(program(), editing(), rungId, branchId, edge, side)),
    dragBranch: (from: InsertionCaret, to: number) =>
      apply(dragBranch(program(), editing(), from.rungId, from.path, from.index, to)),
    toggleCollapsed: (rungId: string) => setEditing((e) => toggleCollapsed(e, rungId)),
    renameNetwork: (rungId: string, text: string) => apply(renameNetwork(program(), editing(), rungId, text)),
    drop: (payload: DragPayload, target: DropTarget) => apply(dropOnNetwork(program(), editing(), payload, target)),
    openPicker: (rungId: string) => setEditing((e) => ({ ...e, picker: rungId })),
    moveNetwork: (rungId: string, zone: number) => apply(moveNetwork(program(), editing(), rungId, zone)),
    dropBeside: (rungId: string, elementId: string, type: string, side: Beside) =>
      apply(insertBeside(program(), editing(), rungId, elementId, type, side, { open: false })),
  };

  const place = (action: PaletteAction) => apply(placeFromPalette(program(), editing(), action));

  type Take = (p: LadderProgram, e: EditingState, id: string) => ClipboardResult;
  const take = (subject: Subject, instruction: Take, network: Take) =>
    apply(
      subject.kind === "element"
        ? instruction(program(), editing(), subject.elementId)
        : network(program(), editing(), subject.rungId),
    );

  const pasteInto = (target: MenuTarget | null) => {
    const clip = pageClipboard.get();
    if (target?.kind === "routine") {
      return apply(paste(program(), { ...editing(), activeRoutineId: target.routineId }, clip));
    }
    const rungId =
      target && "rungId" in target
        ? target.rungId
        : (editing().selectedRung ?? paletteTarget(program(), editing())?.id ?? undefined);
    apply(paste(program(), editing(), clip, rungId));
  };

  const clipboard = {
    copy: (subject: Subject) => take(subject, copyInstruction, copyNetwork),
    cut: (subject: Subject) => take(subject, cutInstruction, cutNetwork),
    paste: pasteInto,
    duplicate: (rungId: string) => apply(duplicateNetwork(program(), editing(), rungId)),
  };

  const deleteKey = () => {
    if (editing().selection.length > 0) return apply(deleteSelection(program(), editing()));
    const rungId = editing().selectedRung;
    if (rungId) askDeleteNetwork(rungId);
  };

  /** An instruction with everything in it, or a network, asking first when it holds anything. */
  const deleteSubject = (subject: Subject) =>
    subject.kind === "element"
      ? apply(removeInstruction(program(), editing(), subject.elementId))
      : askDeleteNetwork(subject.rungId);

  const escape = () => {
    setEditing((e) => ({ ...e, selection: [], selectedRung: null, branchAnchor: null, caret: null }));
    store.dispatch({ type: "hint", hint: null });
  };

  const change = (next: (p: LadderProgram) => LadderProgram) => store.dispatch({ type: "change", change: next });
  const changeTag = (index: number, patch: Partial<LadderTag>) =>
    change((p) => ({ ...p, tags: updateTag(p.tags, index, patch) }));
  const addTagRow = () => change((p) => ({ ...p, tags: addTag(p.tags) }));
  const removeTagRow = (index: number) => change((p) => ({ ...p, tags: removeTag(p.tags, index) }));

  const transfer = transferOperations({ ...args, addLog });
  const files = fileOperations({ store, addLog, setNotice, setConfirm });
  const items = itemOperations({ store, apply, addLog, setConfirm });

  return useMemo(
    () => ({
      log,
      addLog,
      apply,
      canvas,
      place,
      clipboard,
      deleteKey,
      deleteSubject,
      escape,
      change,
      changeTag,
      addTag: addTagRow,
      removeTag: removeTagRow,
      transfer,
      files,
      items,
    }),
    // Every operation reads the store when it runs; only the log is state.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [log, sim.state.controllerProgram, sim.state.running],
  );
}
