// The editor's side of its table of actions: the state the table reads and the
// commands it runs, handed out fresh each drawing, and a way to run one by id
// (on the selection, or on the item a right-click menu was opened on).
import { useCallback, useEffect, useRef } from "react";
import { addRoutine } from "@kirv/ladder";
import { perform } from "../../../workbench";
import { type LadderActionContext, type LadderCommands, ladderActions } from "../actions/ladderActions";
import type { MenuTarget } from "../actions/menuTarget";
import type { useEditorTour } from "../tour/useEditorTour";
import type { useHelpDialog } from "../useHelpDialog";
import type { EditorSaving } from "./useEditorSaving";
import type { EditorSession } from "./useEditorSession";
import type { EditorZoom } from "./useEditorZoom";
import type { FloatingWindows } from "./useFloatingWindows";

interface ActionSources {
  session: EditorSession;
  saving: EditorSaving;
  zoom: EditorZoom;
  floating: FloatingWindows;
  tour: ReturnType<typeof useEditorTour>;
  help: ReturnType<typeof useHelpDialog>;
  importProject: () => void;
  close?: () => void;
}

export function useLadderActions({ session, saving, zoom, floating, tour, help, importProject, close }: ActionSources) {
  const { store, doc, sim, ops, layout, openPanel, setEditing } = session;
  const commands: LadderCommands = {
    ...ops.items,
    save: saving.saveNow,
    download: ops.transfer.download,
    upload: ops.transfer.upload,
    compile: ops.transfer.compile,
    simulate: ops.transfer.simulate,
    stop: sim.stop,
    reset: ops.transfer.reset,
    addRoutine: () => ops.apply(addRoutine(store.latest(), store.getSnapshot().editing)),
    exportPdf: saving.exportPdf,
    exportProject: ops.files.exportProject,
    importProject,
    close,
    undo: () => store.dispatch({ type: "undo" }),
    redo: () => store.dispatch({ type: "redo" }),
    clearHistory: () => store.dispatch({ type: "clearHistory" }),
    deleteSubject: ops.deleteSubject,
    deleteKey: ops.deleteKey,
    place: ops.place,
    copy: ops.clipboard.copy,
    cut: ops.clipboard.cut,
    paste: ops.clipboard.paste,
    duplicate: ops.clipboard.duplicate,
    open: ops.canvas.open,
    zoom: zoom.stepZoom,
    togglePanel: layout.setOpen,
    showTagTable: () => {
      openPanel("tree");
      setEditing({ treeView: "tags" });
    },
    showProgram: () => {
      openPanel("tree");
      setEditing({ treeView: "routine" });
    },
    showEveryPanel: layout.showAll,
    resetLayout: layout.reset,
    simulatorWindow: floating.toggleSimulator,
    tour: tour.start,
    help: help.open,
  };
  const ctx: LadderActionContext = {
    target: null,
    editing: doc.editing,
    history: { undo: doc.history.undo.length, redo: doc.history.redo.length },
    controllerLoaded: sim.state.controllerProgram !== null,
    layout: layout.layout,
    simulatorFloating: floating.simulator,
    commands,
  };

  // Menus opened earlier run the commands of the latest drawing.
  const latest = useRef(ctx);
  useEffect(() => {
    latest.current = ctx;
  });
  /** Runs an action by id, on the item a right-click menu was opened on when one is given. */
  const run = useCallback(
    (id: string, target: MenuTarget | null = null, instruction?: LadderActionContext["instruction"]) =>
      perform(ladderActions, id, { ...latest.current, target, instruction }),
    [],
  );
  return { ctx, run };
}
