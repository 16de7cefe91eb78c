// The editor of one HMI application: menu bar, toolbar, the glass between docked
// panels (project tree, tools, properties), the setup drawer and the message bar;
// Run drives the screen from the ladder program.
import { useLeaveGuard } from "../../app/LeaveGuard";
import {
  addScreen,
  addWidget,
  canRedo,
  canUndo,
  HmiRuntime,
  newWidget,
  restack,
  startOperateLoop,
  updateWidget,
  copyOf,
  duplicatePlace,
  symbolFromSvg,
  type HmiApplication,
  type HmiWidget,
  applyScreenResult,
  layoutFromTagTable,
  screenContext,
} from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useCallback, useEffect, useMemo, useReducer, useRef, useState, type ReactNode } from "react";
import { MenuBar, useDockLayout, useViewMode, WorkbenchRoot, isClosed } from "../../workbench";
import { HmiCanvas } from "./HmiCanvas";
import { HmiAssist } from "./HmiAssist";
import { HmiContextMenu, type MenuState } from "./HmiContextMenu";
import { HiddenFileInput, readText } from "./HiddenFileInput";
import { HmiDockFrame } from "./HmiDockFrame";
import type { PanelTarget } from "./hmiFiles";
import type { ScreenRunDeps } from "./core/screenRun";
import { useHmiFiles } from "./useHmiFiles";
import { saveErrorText } from "../ladder/useAutosave";
import { HmiMessageBar } from "./HmiMessageBar";
import { HmiProjectTree } from "./HmiProjectTree";
import { HmiToolbar } from "./HmiToolbar";
import { HmiToolsPanel } from "./HmiToolsPanel";
import { RecordedRunView } from "./RecordedRunView";
import { PropertyEditor } from "./PropertyEditor";
import { SetupDrawer, type SetupTab } from "./SetupDrawer";
import {
  currentScreen,
  deleteSelected,
  designerDoc,
  designerReducer,
  selectedWidget,
  startDesigner,
} from "./core/designerState";
import { hmiMenus } from "./core/hmiMenus";
import { acknowledgeAll } from "./core/operate";
import { HMI_MODE_KEY, hmiDock } from "./core/hmiPanels";
import { isTyping } from "./core/keys";
import { fitScale, stepZoom, zoomScale } from "./core/zoom";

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
  const [state, dispatch] = useReducer(designerReducer, props, (p) => startDesigner(p.initialDoc, p.initialName));
  const name = state.name;
  const setName = (next: string) => dispatch({ type: "name", name: next });
  const [savedName, setSavedName] = useState(props.initialName);
  const [saving, setSaving] = useState(false);
  const [setup, setSetup] = useState<SetupTab | null>(null);
  const [menu, setMenu] = useState<MenuState | null>(null);
  const [frame, setFrame] = useState(0);
  const [fit, setFit] = useState(1);
  const [message, setMessage] = useState<string | null>(props.initialMessage ?? null);
  const [saveError, setSaveError] = useState<string | null>(null);
  const [recorded, setRecorded] = useState(false);
  const layout = useDockLayout(hmiDock);
  const svgInput = useRef<HTMLInputElement>(null);
  const view = useViewMode({ key: HMI_MODE_KEY });
  const area = useRef<HTMLDivElement>(null);
  const doc = designerDoc(state);
  const screen = currentScreen(state);
  const selected = selectedWidget(state);
  const program = props.program;
  const controllerTags = useMemo(() => program?.tags ?? [], [program]);
  // The latest document and screen, for work that finishes after a render (the assistant's runs).
  const latest = useRef({ doc, screenId: state.screenId });
  useEffect(() => {
    latest.current = { doc, screenId: state.screenId };
  });
  const current = useCallback(() => latest.current, []);

  // The recorders of the last run stay readable after Stop.
  const [lastRuntime, setLastRuntime] = useState<HmiRuntime | null>(null);
  // The engine lives while running, on the document as it was at Start; the alarm
  // records and recordings of earlier runs carry on into it.
  const runtime = useMemo(
    () =>
      state.running
        ? new HmiRuntime(doc, program, {
            onGoToScreen: (slug) => {
              const s = doc.screens.find((x) => x.slug === slug);
              if (s) dispatch({ type: "screen", id: s.id });
            },
            keepFrom: lastRuntime,
          })
        : null,
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [state.running],
  );
  useEffect(() => (runtime === null ? undefined : startOperateLoop(runtime, () => setFrame((f) => f + 1))), [runtime]);
  const startOrStop = () => {
    if (runtime !== null) setLastRuntime(runtime);
    dispatch({ type: "run", running: !state.running });
  };

  useEffect(() => {
    const el = area.current;
    if (el === null || screen === undefined) return;
    const measure = () => setFit(fitScale({ width: el.clientWidth, height: el.clientHeight }, screen.size));
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [screen?.size.width, screen?.size.height, screen]);

  const scale = zoomScale(state.zoom, fit);
  const change = (fn: (app: HmiApplication) => HmiApplication, select?: string | null) =>
    dispatch({ type: "change", change: fn, ...(select === undefined ? {} : { select }) });
  const patchSelected = (patch: Partial<HmiWidget>) =>
    screen && selected && change((a) => updateWidget(a, screen.id, selected.id, patch));

  const add = (kind: string, symbol?: string) => {
    if (screen === undefined) return;
    const w = newWidget(doc, kind, symbol);
    change((a) => addWidget(a, screen.id, w), w.id);
  };
  const duplicate = () => {
    if (screen === undefined || selected === undefined) return;
    const copy = copyOf(doc, selected, duplicatePlace(selected));
    change((a) => addWidget(a, screen.id, copy), copy.id);
  };
  const remove = () => {
    const action = deleteSelected(state);
    if (action) dispatch(action);
  };
  const importSymbol = async (file: File) => {
    const text = await readText(file);
    const result =
      text === null ? { widget: null, message: "Could not read that SVG." } : symbolFromSvg(doc, file.name, text);
    const widget = result.widget;
    if (widget !== null && screen !== undefined) change((a) => addWidget(a, screen.id, widget), widget.id);
    setMessage(result.message);
  };
  const toFront = (front: boolean) => screen && selected && change((a) => restack(a, screen.id, selected.id, front));
  const unsaved = state.unsaved || name !== savedName;
  useLeaveGuard("This HMI application", unsaved);
  const files = useHmiFiles({
    doc,
    name,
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
  const jsonInput = useRef<HTMLInputElement>(null);
  // Insert > "Lay out this screen from the tag table": straight onto the screen, no model involved.
  const layOutFromTags = () => {
    if (screen === undefined || controllerTags.length === 0) return;
    const layout = layoutFromTagTable(screenContext(doc, screen.id, controllerTags, "replace"));
    if (layout.widgets.length > 0)
      change(
        (a) => applyScreenResult(a, screen.id, { widgets: layout.widgets, hmiTags: [], alarms: [] }, "replace"),
        null,
      );
  };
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

  const save = async () => {
    if (saving || !unsaved) return;
    setSaving(true);
    const saved = { doc, name };
    try {
      if (await props.save({ id: props.id, ...saved })) {
        dispatch({ type: "saved", doc: saved.doc });
        setSavedName(saved.name);
        setSaveError(null);
      } else setSaveError(saveErrorText(null));
    } catch (reason) {
      setSaveError(saveErrorText(reason));
    } finally {
      setSaving(false);
    }
  };

  // Window-wide keys while the designer is shown.
  const keys = useRef<(e: KeyboardEvent) => void>(() => {});
  const onKey = (e: KeyboardEvent) => {
    const mod = e.ctrlKey || e.metaKey;
    const k = e.key.toLowerCase();
    if (mod && k === "s") {
      e.preventDefault();
      void save();
      return;
    }
    if (isTyping(e.target)) return;
    if (e.key === "Escape") setMenu(null);
    if (mod && k === "z") dispatch({ type: e.shiftKey ? "redo" : "undo" });
    else if (mod && k === "y") dispatch({ type: "redo" });
    else if (mod && k === "c") dispatch({ type: "copy" });
    else if (mod && k === "v") dispatch({ type: "paste" });
    else if (mod && k === "d") duplicate();
    else if (mod && k === "x") {
      dispatch({ type: "copy" });
      remove();
    } else if (!mod && (e.key === "=" || e.key === "+"))
      dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, true) });
    else if (!mod && e.key === "-") dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, false) });
    else if (!mod && e.key === "0") dispatch({ type: "zoom", zoom: "fit" });
    else if (e.key === "Delete" && !state.running) remove();
    else return;
    e.preventDefault();
  };
  useEffect(() => {
    keys.current = onKey;
  });
  useEffect(() => {
    const on = (e: KeyboardEvent) => keys.current(e);
    window.addEventListener("keydown", on);
    return () => window.removeEventListener("keydown", on);
  }, []);

  const panelOpen = (id: string) => !isClosed(layout.layout, id);
  const togglePanel = (id: string) => layout.setOpen(id, !panelOpen(id));
  const assistOpen = renderAssist !== undefined && panelOpen("assist");
  const ackAll = () => {
    if (runtime !== null) acknowledgeAll(runtime);
    setFrame((f) => f + 1);
  };
  const menus = hmiMenus(
    {
      unsaved,
      saving,
      exporting: files.exporting,
      canUndo: canUndo(state.history),
      canRedo: canRedo(state.history),
      hasSelection: selected !== undefined,
      running: state.running,
      hasProgram: program !== null,
      hasControllerTags: controllerTags.length > 0,
      layout: layout.layout,
      viewMode: view.mode,
      canFullscreen: view.canFullscreen,
      symbolStyle: doc.symbolStyle ?? "schematic",
      screens: doc.screens,
      screenId: state.screenId,
    },
    {
      save: () => void save(),
      exportJson: files.exportJson,
      exportPanel: () => void files.exportRunningPanel(),
      importJson: () => jsonInput.current?.click(),
      layoutFromTags: layOutFromTags,
      importSymbol: () => svgInput.current?.click(),
      ...(props.onOpenLadder ? { openLadder: props.onOpenLadder } : {}),
      close: props.onClose,
      undo: () => dispatch({ type: "undo" }),
      redo: () => dispatch({ type: "redo" }),
      duplicate,
      remove,
      front: () => toFront(true),
      back: () => toFront(false),
      togglePanel: (id) => (id !== "assist" || renderAssist ? togglePanel(id) : undefined),
      fit: () => dispatch({ type: "zoom", zoom: "fit" }),
      actualSize: () => dispatch({ type: "zoom", zoom: 1 }),
      cycleView: view.cycle,
      leaveFocus: () => {
        if (view.mode === "full") view.collapse();
        view.collapse();
      },
      symbols: (style) => change((a) => ({ ...a, symbolStyle: style })),
      resetLayout: layout.reset,
      insert: (kind) => add(kind),
      ...(renderAssist ? { describeScreen: () => layout.setOpen("assist", true) } : {}),
      newScreen: () => {
        const added = addScreen(doc);
        dispatch({ type: "change", change: () => added.app, select: null, screenId: added.screenId });
      },
      goToScreen: (id) => dispatch({ type: "screen", id }),
      setup: setSetup,
      run: startOrStop,
      ackAll,
      recordedRun: () => setRecorded(true),
    },
  );

  const outstanding = runtime?.outstanding().length ?? 0;
  const unacked = runtime?.needsAckCount() ?? 0;

  return (
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive}>
      <div className="flex h-full min-h-0 flex-col" data-testid="hmi-designer">
        <MenuBar menus={menus} />
        <HmiToolbar
          name={name}
          onName={setName}
          screens={doc.screens}
          screen={screen}
          onScreen={(id) => dispatch({ type: "screen", id })}
          onRun={program === null ? null : startOrStop}
          running={state.running}
          alarms={{ outstanding, unacked }}
          tagCount={controllerTags.length}
          projectName={props.projectName ?? null}
          onAssist={renderAssist === undefined ? null : () => togglePanel("assist")}
          assistOpen={assistOpen}
          onSetup={() => setSetup(setup === null ? "alarms" : null)}
          zoom={state.zoom}
          fit={fit}
          onZoom={(zoom) => dispatch({ type: "zoom", zoom })}
          onZoomStep={(zoomIn) => dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, zoomIn) })}
          view={view}
          unsaved={unsaved}
          saving={saving}
          onSave={() => void save()}
        />
        <HmiDockFrame
          layout={layout}
          withFloating={renderAssist !== undefined}
          headers={{
            properties: selected && (
              <span className="truncate text-[11px] text-ink-700">{selected.name ?? selected.kind}</span>
            ),
          }}
          bodies={{
            tree: (
              <HmiProjectTree
                doc={doc}
                name={name}
                screenId={state.screenId}
                controllerTagCount={controllerTags.length}
                onScreen={(id) => dispatch({ type: "screen", id })}
                onSetup={setSetup}
              />
            ),
            tools: <HmiToolsPanel runtime={runtime} frame={frame} onAdd={add} onAckAll={ackAll} />,
            properties: selected ? (
              <PropertyEditor
                widget={selected}
                controllerTags={controllerTags}
                hmiTags={doc.tags}
                screens={doc.screens}
                trends={doc.trends}
                onChange={patchSelected}
                onDelete={remove}
                onTrendPens={(trendId, pens) =>
                  change((a) => ({ ...a, trends: a.trends.map((t) => (t.id === trendId ? { ...t, pens } : t)) }))
                }
                onMessage={setMessage}
              />
            ) : (
              <p className="p-2 text-xs text-ink-500">
                Nothing selected. Pick an object on the panel, or add one from Tools.
              </p>
            ),
          }}
        >
          <div
            ref={area}
            data-testid="hmi-glass-area"
            className="flex min-h-0 flex-1 items-start justify-center overflow-auto bg-ink-100 p-6"
            onWheel={(e) => {
              if (!(e.ctrlKey || e.metaKey)) return;
              dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, e.deltaY < 0) });
            }}
          >
            {screen === undefined ? (
              <p className="text-sm text-ink-500">This application has no screens.</p>
            ) : (
              <HmiCanvas
                app={doc}
                screen={screen}
                scale={scale}
                selected={state.selected}
                runtime={runtime}
                frame={frame}
                onSelect={(id) => dispatch({ type: "select", id })}
                onMove={(id, rect) => change((a) => updateWidget(a, screen.id, id, { rect }))}
                onMenu={(at, id) => {
                  dispatch({ type: "select", id });
                  setMenu({ at, widget: id });
                }}
                onAcknowledged={() => setFrame((f) => f + 1)}
              />
            )}
          </div>
          {saveError !== null && (
            <p role="alert" className="border-t border-danger/40 bg-danger/10 px-3 py-1 text-xs text-danger">
              {saveError}
            </p>
          )}
          <HmiMessageBar message={message} onDismiss={() => setMessage(null)} />
        </HmiDockFrame>
        {menu && (
          <HmiContextMenu
            menu={menu}
            canPaste={state.clipboard !== null}
            onClose={() => setMenu(null)}
            onCut={() => {
              dispatch({ type: "copy" });
              remove();
            }}
            onCopy={() => dispatch({ type: "copy" })}
            onDuplicate={duplicate}
            onDelete={remove}
            onFront={() => toFront(true)}
            onBack={() => toFront(false)}
            onPaste={() => dispatch({ type: "paste", at: menu.at })}
            onScreenSettings={() => setSetup("screen")}
            onFit={() => dispatch({ type: "zoom", zoom: "fit" })}
            propertiesOpen={panelOpen("properties")}
            onProperties={() => layout.setOpen("properties", true)}
          />
        )}
        {setup !== null && (
          <SetupDrawer
            doc={doc}
            controllerTags={runtime?.liveTags ?? controllerTags}
            screenId={state.screenId}
            tab={setup}
            onTab={setSetup}
            onChange={(fn) => change(fn)}
            onClose={() => setSetup(null)}
          />
        )}
        <HiddenFileInput
          ref={jsonInput}
          accept=".json,application/json"
          label="Import JSON"
          onFile={(file) => void files.importJson(file)}
        />
        <HiddenFileInput
          ref={svgInput}
          accept=".svg,image/svg+xml"
          label="Import symbol (SVG)"
          onFile={(file) => void importSymbol(file)}
        />
        {recorded && (
          <RecordedRunView trends={doc.trends} runtime={runtime ?? lastRuntime} onClose={() => setRecorded(false)} />
        )}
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
