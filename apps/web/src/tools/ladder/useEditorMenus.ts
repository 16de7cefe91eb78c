// The context menus of the canvas and the project tree: which menu a right click
// opens, and what its entries call.

import { type MouseEvent, useCallback, useEffect, useRef, useState } from "react";
import {
  type EditResult,
  type LadderProgram,
  type EditingState,
  addCoil,
  addLegToBranch,
  addNetwork,
  addNetworkBelow,
  appendToNetwork,
  branchDeleteConfirm,
  branchDeletedLog,
  branchMenu,
  copyInstruction,
  copyNetwork,
  cutInstruction,
  cutNetwork,
  deleteRoutine,
  deleteRoutineConfirm,
  dissolveBranchById,
  duplicateNetwork,
  elementsOf,
  findRung,
  insertBeside,
  instructionMenu,
  moveNetwork,
  networkMenu,
  nodeAt,
  openRoutine,
  paste,
  pathOf,
  removeInstruction,
  renameRoutine,
  routineMenu,
  routineOfRung,
  routineRowMenu,
  routinesOf,
  toLogicTree,
  treeMenu,
  type ClipboardResult,
} from "@kirv/ladder";
import type { EditorStore } from "./core/editorStore";
import type { ConfirmRequest } from "./ConfirmDialog";
import type { OpenMenu } from "./ContextMenu";
import { pageClipboard } from "./pageClipboard";
import type { useEditorOperations } from "./useEditorOperations";

export type MenuTarget =
  | { readonly kind: "element"; readonly rungId: string; readonly elementId: string; readonly isOutput: boolean }
  | { readonly kind: "network"; readonly rungId: string }
  | { readonly kind: "branch"; readonly rungId: string; readonly branchId: string }
  | { readonly kind: "routine"; readonly routineId: string }
  | { readonly kind: "routineRow"; readonly routineId: string }
  | { readonly kind: "tree" };

interface MenusArgs {
  store: EditorStore;
  ops: ReturnType<typeof useEditorOperations>;
  setConfirm: (request: ConfirmRequest | null) => void;
  /** Runs a command of the editor's table of actions by id. */
  run: (actionId: string) => void;
}

type Edit = (p: LadderProgram, e: EditingState) => EditResult | ClipboardResult;

export function useEditorMenus({ store, ops, setConfirm, run: command }: MenusArgs) {
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const close = useCallback(() => setMenu(null), []);
  const run = (edit: Edit) => ops.apply(edit(store.latest(), store.getSnapshot().editing));

  const entriesFor = (target: MenuTarget) => {
    const program = store.latest();
    const clip = pageClipboard.get();
    const routines = routinesOf(program);
    switch (target.kind) {
      case "element": {
        const { rungId, elementId, isOutput } = target;
        const routine = routineOfRung(program, rungId);
        const rung = findRung(program, rungId);
        const element = isOutput
          ? rung?.outputs.find((o) => o.id === elementId)
          : rung && elementsOf(toLogicTree(rung)).find((n) => n.id === elementId);
        if (!routine || !element) return null;
        const number = routine.rungs.findIndex((r) => r.id === rungId) + 1;
        return instructionMenu(element, isOutput, number, clip, {
          edit: () => ops.canvas.open(elementId),
          copy: () => run((p, e) => copyInstruction(p, e, elementId)),
          cut: () => run((p, e) => cutInstruction(p, e, elementId)),
          paste: () => run((p, e) => paste(p, e, pageClipboard.get(), rungId)),
          addCoil: (type) => run((p, e) => addCoil(p, e, rungId, type)),
          insert: (type, side) => run((p, e) => insertBeside(p, e, rungId, elementId, type, side)),
          remove: () => run((p, e) => removeInstruction(p, e, elementId)),
        });
      }
      case "network": {
        const { rungId } = target;
        const routine = routineOfRung(program, rungId);
        const index = routine?.rungs.findIndex((r) => r.id === rungId) ?? -1;
        if (!routine || index < 0) return null;
        return networkMenu(routine.rungs[index]!, index, routine.rungs.length, clip, {
          cut: () => run((p, e) => cutNetwork(p, e, rungId)),
          copy: () => run((p, e) => copyNetwork(p, e, rungId)),
          paste: () => run((p, e) => paste(p, e, pageClipboard.get(), rungId)),
          duplicate: () => run((p, e) => duplicateNetwork(p, e, rungId)),
          append: (type) => run((p, e) => appendToNetwork(p, e, rungId, type)),
          addCoil: (type) => run((p, e) => addCoil(p, e, rungId, type)),
          addBelow: () => run((p, e) => addNetworkBelow(p, e, rungId)),
          moveUp: () => run((p, e) => moveNetwork(p, e, rungId, index - 1)),
          moveDown: () => run((p, e) => moveNetwork(p, e, rungId, index + 2)),
          remove: () => ops.canvas.deleteRung(rungId),
        });
      }
      case "branch": {
        const { rungId, branchId } = target;
        const rung = findRung(program, rungId);
        const tree = rung && toLogicTree(rung);
        const path = tree && pathOf(tree, branchId);
        const branch = tree && path && nodeAt(tree, path);
        if (!branch || branch.kind !== "parallel") return null;
        const inside = elementsOf(branch);
        const removeBranch = () => {
          run((p, e) => {
            const result = removeInstruction(p, e, branchId);
            return { ...result, editing: { ...result.editing, selection: [] } };
          });
          ops.addLog({ level: "info", source: "edit", text: branchDeletedLog(inside.length) });
        };
        return branchMenu(branch.children.length, inside.length, {
          dissolve: () => run((p, e) => dissolveBranchById(p, e, rungId, branchId)),
          remove: () => {
            const ask = branchDeleteConfirm(inside);
            if (ask) setConfirm({ ...ask, onConfirm: removeBranch });
            else removeBranch();
          },
          addLeg: () => run((p, e) => addLegToBranch(p, e, rungId, branchId)),
        });
      }
      case "routine": {
        const routine = routines.find((r) => r.id === target.routineId);
        if (!routine) return null;
        return routineMenu(routine.name, routine.rungs.length, clip, {
          addNetwork: () => run((p, e) => addNetwork(p, e, routine.id)),
          paste: () => run((p, e) => paste(p, { ...e, activeRoutineId: routine.id }, pageClipboard.get())),
        });
      }
      case "routineRow": {
        const at = routines.findIndex((r) => r.id === target.routineId);
        const routine = routines[at];
        if (!routine) return null;
        const open = () =>
          store.dispatch({ type: "editing", editing: openRoutine(store.getSnapshot().editing, routine.id) });
        return routineRowMenu(routine.name, routine.rungs.length, at === 0, {
          open,
          addNetwork: () => {
            open();
            run((p, e) => addNetwork(p, e, routine.id));
          },
          rename: () => askRename(routine.id, routine.name),
          remove: () => askDeleteRoutine(routine.id),
        });
      }
      case "tree": {
        const networks = routines.reduce((n, r) => n + r.rungs.length, 0);
        return treeMenu(store.getSnapshot().name, routines.length, networks, {
          addRoutine: () => command("add-routine"),
          openTags: () => command("tag-table"),
          save: () => command("save"),
          exportPdf: () => command("export-pdf"),
        });
      }
    }
  };

  const askRename = (routineId: string, name: string) =>
    setConfirm({
      title: "Rename routine",
      input: { label: "Name", value: name },
      confirmLabel: "Rename",
      onConfirm: (text) => run((p, e) => renameRoutine(p, e, routineId, text)),
    });

  const askDeleteRoutine = (routineId: string) => {
    const routine = routinesOf(store.latest()).find((r) => r.id === routineId);
    if (!routine) return;
    const ask = deleteRoutineConfirm(routine);
    const remove = () => run((p, e) => deleteRoutine(p, e, routineId));
    if (ask) setConfirm({ ...ask, onConfirm: remove });
    else remove();
  };

  const latest = useRef(entriesFor);
  useEffect(() => {
    latest.current = entriesFor;
  });
  /** Opens the menu of a target at the pointer; the web view's own menu never shows. */
  const open = useCallback((event: MouseEvent, target: MenuTarget) => {
    event.preventDefault();
    event.stopPropagation();
    const entries = latest.current(target);
    if (entries) setMenu({ entries, x: event.clientX, y: event.clientY });
  }, []);

  return { menu, close, open, askRename, askDeleteRoutine };
}
