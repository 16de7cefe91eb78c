// The editor of one HMI application: menu bar, toolbar, the glass between docked
// panels (project tree, tools, properties), the setup drawer and the message bar;
// Run drives the screen from the ladder program. The designer's commands live in one
// action table (core/hmiActions) read by the menus, the toolbar, the keys and the
// context menu.
import type { HmiApplication } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useMemo, useRef, useState, type ReactNode } from "react";
import { MenuBar, menuItem, useDockLayout, useViewMode, WorkbenchRoot, isClosed } from "../../workbench";
import { HmiAssist } from "./HmiAssist";
import type { MenuState } from "./HmiContextMenu";
import type { PanelTarget } from "./hmiFiles";
import type { ScreenRunDeps } from "./core/screenRun";
import { useFilePicker } from "./designer/useFilePicker";
import { useHmiFiles } from "./useHmiFiles";
import { HmiToolbar } from "./HmiToolbar";
import type { SetupTab } from "./SetupDrawer";
import { hmiActions } from "./core/hmiActions";
import { hmiMenus } from "./core/hmiMenus";
import { HMI_MODE_KEY, hmiDock } from "./core/hmiPanels";
import { designerActionContext } from "./designer/actionContext";
import { DesignerDock } from "./designer/DesignerDock";
import { DesignerOverlays } from "./designer/DesignerOverlays";
import { docCommands } from "./designer/docCommands";
import { useDesignerDoc } from "./designer/useDesignerDoc";
import { useGlassZoom } from "./designer/useGlassZoom";
import { useHmiKeys } from "./designer/useHmiKeys";
import { useHmiRun } from "./designer/useHmiRun";

export interface HmiDesignerProps {
  readonly id: string;
  readonly initialDoc: HmiApplication;
  readonly initialName: string;
  readonly program: LadderProgram | null;
  /** Stores the record; a refusal rejects with the back end's reason. */
  readonly save: (record: { id: string; name: string; doc: HmiApplication }) => Promise<boolean>;
  /** What opening the document repaired, shown until dismissed. */
  readonly initialMessage?: string | null;
  readonly onClose: () => void;
  /** The project's name, when the application belongs to one. */
  readonly projectName?: string | null;
  /** Goes to the bound ladder program; absent without a ladder route. */
  readonly onOpenLadder?: () => void;
  /** Where an exported panel is filed; without one it is downloaded. */
  readonly exportTarget?: PanelTarget | null;
  /** The assistant's screen generation; with it, Assist opens the screen assistant. */
  readonly generate?: ScreenRunDeps["generate"];
  /** The assistant's floating window; Assist stays disabled without it or `generate`. */
  readonly renderAssist?: (api: AssistApi) => ReactNode;
}

/** What the assistant may do to the designer. */
export interface AssistApi {
  readonly doc: HmiApplication;
  readonly screenId: string | null;
  /** One undoable change of the document. */
  readonly change: (fn: (app: HmiApplication) => HmiApplication) => void;
  readonly close: () => void;
}

export function HmiDesigner(props: HmiDesignerProps) {
  const d = useDesignerDoc(props);
  const { state, dispatch, doc, change, current } = d;
  const [setup, setSetup] = useState<SetupTab | null>(null);
  const [menu, setMenu] = useState<MenuState | null>(null);
  const [message, setMessage] = useState<string | null>(props.initialMessage ?? null);
  const [recorded, setRecorded] = useState(false);
  const layout = useDockLayout(hmiDock);
  const view = useViewMode({ key: HMI_MODE_KEY });
  const [jsonInput, pickJson] = useFilePicker();
  const [svgInput, pickSvg] = useFilePicker();
  const glass = useRef<HTMLDivElement>(null);
  const program = props.program;
  const controllerTags = useMemo(() => program?.tags ?? [], [program]);
  const zoom = useGlassZoom(glass, d.screen, state.zoom, dispatch);
  const run = useHmiRun(doc, program, state.running, dispatch);
  const cmd = docCommands(d, controllerTags, setMessage);
  const files = useHmiFiles({
    doc,
    name: d.name,
    program,
    target: props.exportTarget ?? null,
    onMessage: setMessage,
    onImported: (imported, importedName) =>
      dispatch({
        type: "change",
        change: () => imported,
        select: null,
        screenId: imported.screens[0]?.id,
        ...(importedName === null ? {} : { name: importedName }),
      }),
  });
  const generate = props.generate;
  const renderAssist =
    props.renderAssist ??
    (generate
      ? () => (
          <HmiAssist
            appId={props.id}
            doc={doc}
            plcTags={controllerTags}
            current={current}
            change={(fn) => change(fn, null)}
            undo={() => dispatch({ type: "undo" })}
            generate={generate}
          />
        )
      : undefined);

  const parts = {
    d,
    cmd,
    zoom,
    run,
    layout,
    view,
    hasProgram: program !== null,
    hasControllerTags: controllerTags.length > 0,
    hasAssist: renderAssist !== undefined,
    exporting: files.exporting,
    file: {
      exportJson: files.exportJson,
      exportPanel: () => void files.exportRunningPanel(),
      importJson: pickJson,
      importSymbol: pickSvg,
    },
    ...(props.onOpenLadder ? { openLadder: props.onOpenLadder } : {}),
    close: props.onClose,
    setSetup,
    setupOpen: setup !== null,
    showRecordedRun: () => setRecorded(true),
  };
  const ctx = designerActionContext(parts);
  useHmiKeys(designerActionContext(parts, "keys"), () => setMenu(null));
  const toolbarCtx = designerActionContext(parts, "toolbar");
  const assistOpen = renderAssist !== undefined && !isClosed(layout.layout, "assist");

  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive}>
      <div className="flex h-full min-h-0 flex-col" data-testid="hmi-designer">
        <MenuBar menus={hmiMenus(ctx.s, ctx.a)} />
        <HmiToolbar
          name={d.name}
          onName={d.setName}
          screens={doc.screens}
          screen={d.screen}
          onScreen={(id) => dispatch({ type: "screen", id })}
          running={state.running}
          alarms={{ outstanding: run.outstanding, unacked: run.unacked }}
          tagCount={controllerTags.length}
          projectName={props.projectName ?? null}
          zoom={state.zoom}
          fit={zoom.fit}
          onZoom={zoom.setZoom}
          view={view}
          action={(id) => menuItem(hmiActions, id, toolbarCtx)}
        />
        <DesignerDock
          d={d}
          cmd={cmd}
          zoom={zoom}
          glassRef={glass}
          run={run}
          layout={layout}
          withFloating={renderAssist !== undefined}
          controllerTags={controllerTags}
          message={message}
          onMessage={setMessage}
          onSetup={setSetup}
          onMenu={setMenu}
        />
        <DesignerOverlays
          d={d}
          ctx={ctx}
          run={run}
          menu={menu}
          onCloseMenu={() => setMenu(null)}
          setup={setup}
          onSetup={setSetup}
          controllerTags={controllerTags}
          jsonInputRef={jsonInput}
          svgInputRef={svgInput}
          onJsonFile={(file) => void files.importJson(file)}
          onSvgFile={(file) => void cmd.importSymbol(file)}
          recorded={recorded}
          onCloseRecorded={() => setRecorded(false)}
        />
        {assistOpen &&
          renderAssist?.({
            doc,
            screenId: state.screenId,
            change: (fn) => change(fn),
            close: () => layout.setOpen("assist", false),
          })}
      </div>
    </WorkbenchRoot>
  );
}
