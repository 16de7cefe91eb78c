// The CAD editor: one sheet on a canvas, with the menu bar, tool bar, docked panels and exchange.
// Its parts: the state and saving, the view and zoom, the theme, the exchange with files, the
// action table that the menus, tool bar, keys and command line read, and the views.
import { useCallback, useRef } from "react";
import type { CadDrawing, TitleFields } from "@kirv/cad";
import { ClosedPanelsStrip, WorkbenchRoot, useDockLayout, useViewMode, viewModeLabel } from "../../workbench";
import type { CadEditorCommands } from "./actions/context";
import { CadAssistant } from "./CadAssistant";
import { CadCanvas } from "./CadCanvas";
import { cadDock } from "./cadPanels";
import { projectRoute, type CadStore } from "./cadStore";
import { finishShape } from "./core/placing";
import type { PlacementDeps } from "./core/placementRun";
import { pointerDown, pointerMove, pointerUp } from "./core/pointer";
import { wheelZoom } from "./core/view";
import { useCadCommandLine } from "./editor/useCadCommandLine";
import { useCadContext } from "./editor/useCadContext";
import { useCadExchange } from "./editor/useCadExchange";
import { useCadKeys } from "./editor/useCadKeys";
import { useCadState } from "./editor/useCadState";
import { useCadTheme } from "./editor/useCadTheme";
import { useCadZoom } from "./editor/useCadZoom";
import type { SheetEntry } from "./SheetsPanel";
import { CadDockedBody } from "./views/CadDockedBody";
import { CadHeader } from "./views/CadHeader";
import { CadPanelBody } from "./views/CadPanelBody";
import { CadStatusLine } from "./views/CadStatusLine";

export interface CadProjectEntry {
  id: string;
  name: string;
}

export interface CadEditorProps {
  id: string;
  drawing: CadDrawing;
  name: string;
  // The set's project name; the CAD page gives none.
  projectName?: string;
  titleFields: TitleFields;
  sheets: SheetEntry[];
  projectId: string | null;
  projects: readonly CadProjectEntry[];
  store: CadStore;
  onChanged: () => void;
  onOpenSheet: (id: string) => void;
  onNewSheet: () => Promise<void>;
  onDeleteSheet: (sheet: SheetEntry) => Promise<void>;
  navigate: (to: string) => void;
  // Tells the page whether leaving would lose edits.
  onUnsaved: (unsaved: boolean) => void;
  // Asks the model to place parts described in words.
  generate: PlacementDeps["generate"];
}

export function CadEditor(props: CadEditorProps) {
  const { id, titleFields, navigate, projectId } = props;
  const { state, update, current, unsaved, save, setProject } = useCadState(props);
  const zoom = useCadZoom(update, current);
  const { theme, pickTheme, askCustomColour } = useCadTheme();
  const exchange = useCadExchange({ update, current, zoomTo: zoom.zoomTo, titleFields });
  const layout = useDockLayout(cadDock);
  const view = useViewMode({ key: "kirv.cad.mode.v1" });
  const commandInput = useRef<HTMLInputElement>(null);
  const canvasBox = useRef<HTMLElement>(null);
  const canvasArea = useCallback(() => canvasBox.current?.getBoundingClientRect() ?? null, []);

  const commands: CadEditorCommands = {
    update,
    current,
    newSheet: () => void props.onNewSheet(),
    save: () => void save(),
    importDxf: exchange.chooseFile,
    exportDxf: exchange.exportDxf,
    exportPdf: () => void exchange.exportPdf(),
    print: () => window.print(),
    close: () => navigate(projectId ? projectRoute(projectId) : "/cad"),
    zoomFit: zoom.zoomFit,
    zoomSelection: zoom.zoomSelection,
    zoomIn: zoom.zoomIn,
    zoomOut: zoom.zoomOut,
    cycleViewMode: view.cycle,
    togglePanel: layout.setOpen,
    resetLayout: layout.reset,
    theme: pickTheme,
    askCustomColour,
    openProject: () => projectId && navigate(projectRoute(projectId)),
    unfile: () => void setProject(null),
  };
  const frame = {
    themeId: theme.id,
    layout: layout.layout,
    hasProject: projectId !== null,
    viewModeLabel: viewModeLabel(view.mode, view.canFullscreen),
  };
  const { ctx, context } = useCadContext(state, frame, commands);
  useCadKeys(context, commandInput);
  const commandLine = useCadCommandLine(context);

  return (
    // A docked assistant takes its edge of the window; the frame leaves it that room.
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive} className="text-[12px] text-ink-900">
      <CadHeader
        ctx={ctx}
        state={state}
        unsaved={unsaved}
        {...(props.projectName ? { projectName: props.projectName } : {})}
        projectId={projectId}
        projects={props.projects}
        onProject={(next) => void setProject(next)}
        view={view}
        fileInput={exchange.fileInput}
        onFile={(file) => void exchange.importFile(file)}
      />
      <CadDockedBody
        layout={layout}
        panelBody={(panelId) => (
          <CadPanelBody
            {...props}
            panelId={panelId}
            state={state}
            update={update}
            size={zoom.size}
            commandInput={commandInput}
            commandLine={commandLine}
          />
        )}
      >
        <main ref={canvasBox} className="relative min-h-0 flex-1">
          <CadCanvas
            state={state}
            theme={theme}
            onSize={zoom.onSize}
            onDown={(screen, e) =>
              update((s) => pointerDown(s, { screen, button: e.button, shift: e.shiftKey, alt: e.altKey }))
            }
            onMove={(screen, e) => update((s) => pointerMove(s, screen, e.altKey))}
            onUp={() => update(pointerUp)}
            onWheel={(screen, deltaY) => update((s) => ({ ...s, view: wheelZoom(s.view, screen, deltaY) }))}
            onDoubleClick={() => update((s) => (s.tool === "polyline" ? finishShape(s) : s))}
          />
        </main>
        <CadStatusLine state={state} {...(props.projectName ? { projectName: props.projectName } : {})} />
      </CadDockedBody>
      <ClosedPanelsStrip
        dock={cadDock}
        layout={layout.layout}
        onOpen={(panelId) => layout.setOpen(panelId, true)}
        onReset={layout.reset}
      />
      <CadAssistant
        drawingId={id}
        state={state}
        current={current}
        update={update}
        generate={props.generate}
        canvasArea={canvasArea}
      />
    </WorkbenchRoot>
  );
}
