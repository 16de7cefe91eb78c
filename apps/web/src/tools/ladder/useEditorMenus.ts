// The context menus of the canvas and the project tree: which menu a right click
// opens, with the words and headings of the item under the pointer, and each entry
// running an action of the editor's table on that item.

import { type MouseEvent, useCallback, useEffect, useRef, useState } from "react";
import {
  type Beside,
  branchMenu,
  elementsOf,
  findRung,
  instructionMenu,
  networkMenu,
  nodeAt,
  pathOf,
  routineMenu,
  routineOfRung,
  routineRowMenu,
  routinesOf,
  toLogicTree,
  treeMenu,
} from "@kirv/ladder";
import type { ItemContext } from "./actions/itemActions";
import type { MenuTarget } from "./actions/menuTarget";
import type { EditorStore } from "./core/editorStore";
import type { OpenMenu } from "./ContextMenu";
import { pageClipboard } from "./pageClipboard";

interface MenusArgs {
  store: EditorStore;
  /** Runs an action of the editor's table by id, on an item when one is given. */
  run: (actionId: string, target?: MenuTarget | null, instruction?: ItemContext["instruction"]) => void;
}

export function useEditorMenus({ store, run }: MenusArgs) {
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const close = useCallback(() => setMenu(null), []);

  const entriesFor = (target: MenuTarget) => {
    const program = store.latest();
    const clip = pageClipboard.get();
    const routines = routinesOf(program);
    const on = (id: string) => () => run(id, target);
    const placing = (id: string) => (type: string, side?: Beside) => run(id, target, { type, side });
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
          edit: on("open"),
          copy: on("copy"),
          cut: on("cut"),
          paste: on("paste"),
          addCoil: placing("add-coil"),
          insert: placing("insert-beside"),
          remove: on("delete-selection"),
        });
      }
      case "network": {
        const routine = routineOfRung(program, target.rungId);
        const index = routine?.rungs.findIndex((r) => r.id === target.rungId) ?? -1;
        if (!routine || index < 0) return null;
        return networkMenu(routine.rungs[index]!, index, routine.rungs.length, clip, {
          cut: on("cut"),
          copy: on("copy"),
          paste: on("paste"),
          duplicate: on("duplicate"),
          append: placing("append-to-network"),
          addCoil: placing("add-coil"),
          addBelow: on("add-network-below"),
          moveUp: on("move-network-up"),
          moveDown: on("move-network-down"),
          remove: on("delete-selection"),
        });
      }
      case "branch": {
        const rung = findRung(program, target.rungId);
        const tree = rung && toLogicTree(rung);
        const path = tree && pathOf(tree, target.branchId);
        const branch = tree && path && nodeAt(tree, path);
        if (!branch || branch.kind !== "parallel") return null;
        return branchMenu(branch.children.length, elementsOf(branch).length, {
          dissolve: on("dissolve-branch"),
          remove: on("delete-branch"),
          addLeg: on("add-leg"),
        });
      }
      case "routine": {
        const routine = routines.find((r) => r.id === target.routineId);
        if (!routine) return null;
        return routineMenu(routine.name, routine.rungs.length, clip, {
          addNetwork: on("add-network"),
          paste: on("paste"),
        });
      }
      case "routineRow": {
        const at = routines.findIndex((r) => r.id === target.routineId);
        const routine = routines[at];
        if (!routine) return null;
        return routineRowMenu(routine.name, routine.rungs.length, at === 0, {
          open: on("open-routine"),
          addNetwork: on("add-network"),
          rename: on("rename-routine"),
          remove: on("delete-routine"),
        });
      }
      case "tree": {
        const networks = routines.reduce((n, r) => n + r.rungs.length, 0);
        return treeMenu(store.getSnapshot().name, routines.length, networks, {
          addRoutine: on("add-routine"),
          openTags: on("tag-table"),
          save: on("save"),
          exportPdf: on("export-pdf"),
        });
      }
    }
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

  return { menu, close, open };
}
