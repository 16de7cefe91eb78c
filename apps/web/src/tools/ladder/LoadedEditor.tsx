// The ladder editor with its program loaded: a composition of the hooks that hold its
// document and saving, zoom, windows, actions and keys, and the views around the canvas.
import { useMemo, useState } from "react";
import { routinesOf } from "@kirv/ladder";
import { WorkbenchRoot, useViewMode } from "../../workbench";
import { EditorWorkArea } from "./layout/EditorWorkArea";
import { useEditorTour } from "./tour/useEditorTour";
import { useEditorMenus } from "./useEditorMenus";
import { useHelpDialog } from "./useHelpDialog";
import { useInputDrive } from "./useInputDrive";
import type { LoadedProps } from "./editor/editorProps";
import { EditorCanvas } from "./editor/EditorCanvas";
import { EditorDialogs } from "./editor/EditorDialogs";
import { EditorHeader } from "./editor/EditorHeader";
import { HintLine, NoticeLine } from "./editor/EditorNotes";
import { useEditorKeys } from "./editor/useEditorKeys";
import { useEditorPanels } from "./editor/useEditorPanels";
import { useEditorSaving } from "./editor/useEditorSaving";
import { useEditorSession } from "./editor/useEditorSession";
import { useEditorZoom } from "./editor/useEditorZoom";
import { useFloatingWindows } from "./editor/useFloatingWindows";
import { useLadderActions } from "./editor/useLadderActions";
import { useOpeningNotes } from "./editor/useOpeningNotes";

export function LoadedEditor(props: LoadedProps) {
  const session = useEditorSession(props.program, props.name);
  const { store, program, editing, sim, ops, layout } = session;
  const tour = useEditorTour(layout);
  const view = useViewMode();
  const help = useHelpDialog();
  const [fileInput, setFileInput] = useState<HTMLInputElement | null>(null);
  const saving = useEditorSaving(props, session);
  const notes = useOpeningNotes(props, ops.addLog, saving.save.errorLine);
  const zoom = useEditorZoom();
  const floating = useFloatingWindows(session);
  const { ctx, run } = useLadderActions({
    session,
    saving,
    zoom,
    floating,
    tour,
    help,
    importProject: () => fileInput?.click(),
    close: props.onBack,
  });
  useEditorKeys(ctx, ops.escape);

  const menus = useEditorMenus({ store, run });
  const menuActions = useMemo(() => ({ ...ops.canvas, menu: menus.open }), [ops, menus.open]);
  const canvasActions = useInputDrive(menuActions, sim);

  const routines = routinesOf(program);
  const active = routines.find((r) => r.id === editing.activeRoutineId) ?? routines[0]!;
  const panels = useEditorPanels({ session, floating, menus, routines, active, run, help: help.open });

  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive} className="text-ink-900">
      <EditorHeader
        props={props}
        session={session}
        saving={saving}
        ctx={ctx}
        view={view}
        notes={notes}
        tourFlagged={tour.flagged}
      />
      <NoticeLine notice={session.notice} onClose={() => session.setNotice(null)} />
      <EditorWorkArea
        layout={layout}
        onHelp={help.open}
        body={panels.body}
        floating={floating.simulator ? ["sim"] : []}
        onClose={(id) => id === "sim" && sim.stop()}
        actions={panels.titleButtons}
        bottomDock={props.bottomDock?.({ program, latest: session.latest, load: (next) => ops.change(() => next) })}
        canvas={
          <EditorCanvas
            session={session}
            zoom={zoom}
            routines={routines}
            active={active}
            actions={canvasActions}
            onOpenTab={panels.openRoutineTab}
          />
        }
      />
      <HintLine hint={session.doc.hint} onClose={() => store.dispatch({ type: "hint", hint: null })} />
      <EditorDialogs
        session={session}
        floating={floating}
        panels={panels}
        menus={menus}
        tour={tour}
        help={help}
        routines={routines}
        actions={canvasActions}
        setFileInput={setFileInput}
      />
    </WorkbenchRoot>
  );
}
