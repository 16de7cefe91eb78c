// The editor of one HMI application: toolbar, project tree, the glass, tools,
// properties and the setup drawer; Run drives the screen from the ladder program.
import {
  addScreen,
  addWidget,
  canRedo,
  canUndo,
  HmiRuntime,
  newWidget,
  presetForSize,
  restack,
  startOperateLoop,
  updateWidget,
  copyOf,
  duplicatePlace,
  type HmiApplication,
  type HmiWidget,
} from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { Bell } from "lucide-react";
import { useCallback, useEffect, useMemo, useReducer, useRef, useState } from "react";
import { HmiCanvas } from "./HmiCanvas";
import { HmiAssist } from "./HmiAssist";
import { HmiContextMenu, type MenuState } from "./HmiContextMenu";
import { HmiFileButtons } from "./HmiFileButtons";
import type { PanelTarget } from "./hmiFiles";
import type { ScreenRunDeps } from "./core/screenRun";
import { useHmiFiles } from "./useHmiFiles";
import { HmiToolsPanel } from "./HmiToolsPanel";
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
import { isTyping } from "./core/keys";
import { fitScale, stepZoom, ZOOM_LEVELS, zoomScale } from "./core/zoom";

export interface HmiDesignerProps {
  readonly id: string;
  readonly initialDoc: HmiApplication;
  readonly initialName: string;
  readonly program: LadderProgram | null;
  readonly save: (record: { id: string; name: string; doc: HmiApplication }) => Promise<boolean>;
  readonly onClose: () => void;
  /** Where an exported panel is filed; without one it is downloaded. */
  readonly exportTarget?: PanelTarget | null;
  /** The assistant's screen generation. */
  readonly generate?: ScreenRunDeps["generate"];
}

const TOOL = "rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50";

export function HmiDesigner(props: HmiDesignerProps) {
  const [state, dispatch] = useReducer(designerReducer, props.initialDoc, startDesigner);
  const [name, setName] = useState(props.initialName);
  const [savedName, setSavedName] = useState(props.initialName);
  const [saving, setSaving] = useState(false);
  const [setup, setSetup] = useState<SetupTab | null>(null);
  const [menu, setMenu] = useState<MenuState | null>(null);
  const [frame, setFrame] = useState(0);
  const [fit, setFit] = useState(1);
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

  // The engine lives while running, on the document as it was at Start.
  const runtime = useMemo(
    () =>
      state.running
        ? new HmiRuntime(doc, program, {
            onGoToScreen: (slug) => {
              const s = doc.screens.find((x) => x.slug === slug);
              if (s) dispatch({ type: "screen", id: s.id });
            },
          })
        : null,
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [state.running],
  );
  useEffect(() => (runtime === null ? undefined : startOperateLoop(runtime, () => setFrame((f) => f + 1))), [runtime]);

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
  const toFront = (front: boolean) => screen && selected && change((a) => restack(a, screen.id, selected.id, front));
  const unsaved = state.unsaved || name !== savedName;
  const files = useHmiFiles({
    doc,
    name,
    program,
    target: props.exportTarget ?? null,
    runtime,
    onImported: (imported, importedName) => {
      dispatch({ type: "change", change: () => imported, select: null, screenId: imported.screens[0]?.id });
      if (importedName !== null) setName(importedName);
    },
  });

  const save = async () => {
    if (saving || !unsaved) return;
    setSaving(true);
    const saved = { doc, name };
    try {
      if (await props.save({ id: props.id, ...saved })) {
        dispatch({ type: "saved", doc: saved.doc });
        setSavedName(saved.name);
      }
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

  const outstanding = runtime?.outstanding().length ?? 0;
  const unacked = runtime?.needsAckCount() ?? 0;
  const preset = screen ? presetForSize(screen.size) : undefined;

  return (
    <div className="flex h-full flex-col" data-testid="hmi-designer">
      <div className="flex flex-wrap items-center gap-2 border-b border-ink-100 px-2 py-1">
        <input
          aria-label="Application name"
          className="rounded border border-ink-200 px-1 text-sm"
          value={name}
          onChange={(e) => setName(e.target.value)}
        />
        <select
          aria-label="Screen"
          className="text-xs"
          value={state.screenId ?? ""}
          onChange={(e) => dispatch({ type: "screen", id: e.target.value })}
        >
          {doc.screens.map((s) => (
            <option key={s.id} value={s.id}>
              {s.name}
            </option>
          ))}
        </select>
        {screen && (
          <span className="text-xs text-ink-500">
            {screen.size.width}×{screen.size.height}
            {preset ? ` · ${preset.label}` : ""}
          </span>
        )}
        <button
          className={TOOL}
          disabled={program === null}
          title={program === null ? "This project has no ladder program to run against." : undefined}
          onClick={() => dispatch({ type: "run", running: !state.running })}
        >
          {state.running ? "Stop" : "Run"}
        </button>
        {state.running && (
          <span className="text-xs" data-testid="alarm-count">
            <Bell size={12} className="mr-1 inline" aria-hidden />
            {outstanding} alarm{outstanding === 1 ? "" : "s"}
            {unacked > 0 ? `, ${unacked} unacknowledged` : ""}
          </span>
        )}
        <button className={TOOL} disabled={!canUndo(state.history)} onClick={() => dispatch({ type: "undo" })}>
          Undo
        </button>
        <button className={TOOL} disabled={!canRedo(state.history)} onClick={() => dispatch({ type: "redo" })}>
          Redo
        </button>
        <button className={TOOL} onClick={() => change((a) => addScreen(a).app)}>
          New screen
        </button>
        <span className="ml-auto text-xs text-ink-500">{program ? `${controllerTags.length} PLC tags` : ""}</span>
        <button className={TOOL} onClick={() => setSetup(setup === null ? "alarms" : null)}>
          Setup
        </button>
        <button
          className={TOOL}
          aria-label="Zoom out"
          onClick={() => dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, false) })}
        >
          −
        </button>
        <button
          className={TOOL}
          aria-label="Zoom in"
          onClick={() => dispatch({ type: "zoom", zoom: stepZoom(state.zoom, fit, true) })}
        >
          +
        </button>
        <select
          aria-label="Zoom"
          className="text-xs"
          value={String(state.zoom)}
          onChange={(e) => dispatch({ type: "zoom", zoom: e.target.value === "fit" ? "fit" : Number(e.target.value) })}
        >
          <option value="fit">Fit · {Math.round(fit * 100)}%</option>
          {ZOOM_LEVELS.map((l) => (
            <option key={l} value={String(l)}>
              {Math.round(l * 100)}%
            </option>
          ))}
        </select>
        <HmiFileButtons files={files} targetLabel={props.exportTarget?.label ?? null} />
        <button className={TOOL} disabled={saving || !unsaved} onClick={() => void save()}>
          {unsaved ? "Save" : "Saved"}
        </button>
        <button className={TOOL} onClick={props.onClose}>
          Close
        </button>
      </div>
      <div className="flex min-h-0 flex-1">
        <aside className="w-52 shrink-0 overflow-auto border-r border-ink-100 p-2 text-xs" aria-label="Project">
          <div className="font-semibold">{name.toUpperCase()}</div>
          <div className="mt-2 text-ink-500">Screens {doc.screens.length}</div>
          {doc.screens.map((s) => (
            <button
              key={s.id}
              className={`block w-full text-left ${s.id === state.screenId ? "font-semibold" : ""}`}
              onClick={() => dispatch({ type: "screen", id: s.id })}
            >
              {s.name} · {s.widgets.length}
            </button>
          ))}
          <div className="mt-2 text-ink-500">Alarms {doc.alarms.length}</div>
          {doc.alarms.map((a) => (
            <button key={a.id} className="block w-full text-left" onClick={() => setSetup("alarms")}>
              {a.message} · {a.priority.slice(0, 4)}
            </button>
          ))}
          <div className="mt-2 text-ink-500">Connection · {doc.connection.protocol}</div>
        </aside>
        <div className="flex min-w-0 flex-1 flex-col">
          <div
            ref={area}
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
          <section className="h-56 shrink-0 overflow-auto border-t border-ink-100" aria-label="Properties">
            <div className="px-2 pt-1 text-xs font-semibold">
              Properties{selected ? ` · ${selected.name ?? selected.kind}` : ""}
            </div>
            {selected ? (
              <PropertyEditor
                widget={selected}
                controllerTags={controllerTags}
                hmiTags={doc.tags}
                screens={doc.screens}
                trends={doc.trends}
                onChange={patchSelected}
                onDelete={remove}
              />
            ) : (
              <p className="p-2 text-xs text-ink-500">
                Nothing selected. Pick an object on the panel, or add one from Tools.
              </p>
            )}
          </section>
        </div>
        <HmiToolsPanel
          runtime={runtime}
          frame={frame}
          onAdd={add}
          onAckAll={() => {
            runtime?.fire([{ kind: "ackAll" }], Date.now());
            setFrame((f) => f + 1);
          }}
        />
      </div>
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
        />
      )}
      {props.generate && (
        <HmiAssist
          appId={props.id}
          doc={doc}
          plcTags={controllerTags}
          current={current}
          change={(fn) => change(fn, null)}
          undo={() => dispatch({ type: "undo" })}
          generate={props.generate}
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
    </div>
  );
}
