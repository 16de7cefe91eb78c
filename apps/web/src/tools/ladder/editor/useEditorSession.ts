// The editor's document and what works on it: the store, the simulation, the
// notices, the panels and the operations every control, menu and key calls.
import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import type { EditingState, LadderProgram, Notice } from "@kirv/ladder";
import { isClosed } from "../../../workbench";
import { createEditorStore } from "../core/editorStore";
import type { ConfirmRequest } from "../ConfirmDialog";
import { useEditorLayout } from "../layout/useEditorLayout";
import { useControllerDialogs } from "../useControllerDialogs";
import { useEditorOperations } from "../useEditorOperations";
import { useMessageLog } from "../useMessageLog";
import { useSimulation } from "../useSimulation";
import { useTimedText } from "../useTimedText";

export function useEditorSession(initial: LadderProgram, initialName: string) {
  const [store] = useState(() => createEditorStore(initial, initialName));
  const doc = useSyncExternalStore(store.subscribe, store.getSnapshot);
  const program = doc.history.program;

  const latest = useCallback(() => store.latest(), [store]);
  const messages = useMessageLog();
  const sim = useSimulation(program, latest, messages.addLog);
  // Every edit, undo, redo and upload stops a running simulation.
  useEffect(() => store.onProgramChange(sim.stop), [store, sim.stop]);

  const [notice, setNotice] = useTimedText<Notice>(4000);
  const [status, setStatus] = useTimedText<string>(3200);
  const [confirm, setConfirm] = useState<ConfirmRequest | null>(null);
  const layout = useEditorLayout();
  const openPanel = useCallback((id: string) => layout.setOpen(id, true), [layout]);
  const controller = useControllerDialogs();
  const ops = useEditorOperations({
    store,
    sim,
    messages,
    setNotice,
    setStatus,
    setConfirm,
    openPanel,
    controller: controller.dialogs,
  });

  const simPowered = !isClosed(layout.layout, "sim");
  // Closing the simulator stops the run.
  const stopSimulation = sim.stop;
  useEffect(() => {
    if (!simPowered) stopSimulation();
  }, [simPowered, stopSimulation]);

  const setEditing = (change: Partial<EditingState>) =>
    store.dispatch({ type: "editing", editing: { ...store.getSnapshot().editing, ...change } });

  return {
    store,
    doc,
    program,
    editing: doc.editing,
    latest,
    messages,
    sim,
    notice,
    setNotice,
    status,
    confirm,
    setConfirm,
    layout,
    openPanel,
    controller,
    ops,
    simPowered,
    setEditing,
  };
}

export type EditorSession = ReturnType<typeof useEditorSession>;
