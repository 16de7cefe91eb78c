// What opens over the editor: the tour, the routine, tag table and simulator windows,
// the file chooser of an import, the status line, the context menu, the questions,
// going online, the transfer overlay and the manual.
import { type LadderRoutine, defaultScanMs, dockRoutine, helpTopicTitle } from "@kirv/ladder";
import { isClosed } from "../../../workbench";
import type { CanvasActions } from "../canvasTypes";
import { ConfirmDialog } from "../ConfirmDialog";
import { ContextMenu } from "../ContextMenu";
import { HelpDialog } from "../help/HelpDialog";
import { EditorWindows } from "../layout/EditorWindows";
import { RoutineWindowCanvas } from "../layout/RoutineWindowCanvas";
import { GoingOnlineDialog } from "../simulator/GoingOnlineDialog";
import { TransferOverlay } from "../simulator/TransferOverlay";
import { EditorTour } from "../tour/EditorTour";
import type { useEditorTour } from "../tour/useEditorTour";
import type { useEditorMenus } from "../useEditorMenus";
import type { useHelpDialog } from "../useHelpDialog";
import { StatusLine } from "./EditorNotes";
import type { useEditorPanels } from "./useEditorPanels";
import type { EditorSession } from "./useEditorSession";
import type { FloatingWindows } from "./useFloatingWindows";

interface EditorDialogsProps {
  session: EditorSession;
  floating: FloatingWindows;
  panels: ReturnType<typeof useEditorPanels>;
  menus: ReturnType<typeof useEditorMenus>;
  tour: ReturnType<typeof useEditorTour>;
  help: ReturnType<typeof useHelpDialog>;
  routines: readonly LadderRoutine[];
  actions: CanvasActions;
  setFileInput: (input: HTMLInputElement | null) => void;
}

export function EditorDialogs(props: EditorDialogsProps) {
  const { session, floating, panels, menus, tour, help, routines, actions, setFileInput } = props;
  const { store, doc, program, editing, sim, ops, layout, controller, confirm, setConfirm } = session;
  return (
    <>
      <EditorTour
        open={tour.open}
        onClose={tour.end}
        onHelp={help.open}
        topicTitle={helpTopicTitle}
        onEnsureVisible={tour.ensureVisible}
      />
      <EditorWindows
        routines={routines}
        poppedOut={editing.poppedOut}
        routineCanvas={(routine) => (
          <RoutineWindowCanvas
            routine={routine}
            editing={editing}
            running={sim.state.running}
            power={sim.live}
            actions={actions}
            addNetwork={ops.items.addNetworkTo}
          />
        )}
        onDockRoutine={(id) =>
          store.dispatch({ type: "editing", editing: dockRoutine(store.getSnapshot().editing, id) })
        }
        tags={floating.tags ? panels.tagTable(true) : null}
        onDockTags={floating.dockTags}
        simulator={floating.simulator && !isClosed(layout.layout, "sim") ? panels.simulator : null}
        onDockSimulator={floating.dockSimulator}
        onCloseSimulator={() => {
          floating.dockSimulator();
          layout.setOpen("sim", false);
          sim.stop();
        }}
      />
      <input
        ref={setFileInput}
        type="file"
        accept=".json,application/json"
        hidden
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          void file?.text().then(ops.files.importText);
        }}
      />
      <StatusLine status={session.status} />
      {menus.menu && <ContextMenu menu={menus.menu} onClose={menus.close} />}
      {confirm && <ConfirmDialog key={confirm.title} request={confirm} onClose={() => setConfirm(null)} />}
      <GoingOnlineDialog
        open={controller.online}
        projectName={doc.name}
        scanMs={program.scanMs || defaultScanMs}
        onLog={(text) => ops.addLog({ level: "info", source: "online", text })}
        onDone={() => {
          controller.closeOnline();
          ops.transfer.online();
        }}
        onCancel={() => {
          controller.closeOnline();
          ops.transfer.offline();
        }}
      />
      <TransferOverlay kind={controller.transfer} projectName={doc.name} onDone={controller.closeTransfer} />
      {help.help && <HelpDialog key={help.help.opening} topicId={help.help.topic} onClose={help.close} />}
    </>
  );
}
