// The CAD editor: one sheet on a canvas, with the menu bar, tool bar, docked panels and exchange.
import { Fragment, useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type RefObject } from "react";
import {
  activeTheme,
  chooseCustomTheme,
  chooseTheme,
  copySelection,
  cutSelection,
  drawingBounds,
  duplicate,
  erase,
  exportFileName,
  importNote,
  insertSheetFrame,
  insertSymbol,
  insertTemplate,
  isoDate,
  nudge,
  paste,
  pushFront,
  readAnswer,
  readDxf,
  rectangularArray,
  RECENT_LIMIT,
  writeDxf,
  zoomToBounds,
  commandLinePrompt,
  lookupCommand,
  unionBounds,
  entityBounds,
  CUSTOM_THEME_KEY,
  THEME_KEY,
  type CadCommand,
  type CadCoordinate,
  type CadDrawing,
  type SelectionTransform,
  type TitleFields,
} from "@kirv/cad";
import { unprintedNote } from "@kirv/pdf/note";
import {
  ClosedPanelsStrip,
  DockPanel,
  WorkbenchRoot,
  isClosed,
  useDockLayout,
  useViewMode,
  viewModeLabel,
} from "../../workbench";
import {
  answerRequest,
  applyOp,
  chooseTool,
  commitDrawing,
  createEditorState,
  drawingOf,
  escape,
  finishShape,
  placeTyped,
  pointerDown,
  pointerMove,
  pointerUp,
  selectAll,
  polarArraySelected,
  transformSelected,
  withNote,
  type CadEditorState,
} from "./core/editorState";
import { canRedo, canUndo, isUnsaved, redo, saveFinished, saveStarted, touch, undo } from "./core/history";
import { countOf, isTool, toolInfo } from "./core/tools";
import { fitView, openingView, wheelZoom, zoomAbout } from "./core/view";
import { editSelected, selectionToLayer, toggleLayer } from "./core/panelEdits";
import { backgroundColour, hatchPattern, nextAngleStep, positive, zeroOrMore } from "./core/answers";
import { statusParts } from "./core/statusLine";
import { CadCanvas } from "./CadCanvas";
import { CadCommandLine } from "./CadCommandLine";
import { CadToolbar } from "./CadToolbar";
import { CadSheetBar } from "./CadSheetBar";
import { CadPropertiesPanel } from "./CadPropertiesPanel";
import { LibraryPanel } from "./LibraryPanel";
import { SheetsPanel, type SheetEntry } from "./SheetsPanel";
import { CadAssistant } from "./CadAssistant";
import type { PlacementDeps } from "./core/placementRun";
import { offerDownload } from "./download";
import { cadDock, cadPanels } from "./cadPanels";
import { steadyHeight, type SteadyHeight } from "./core/steadyHeight";
import { columnResize, fitColumns, shownLayout, sideColumn, type ColumnSide } from "./core/panelFit";
import { CadMenuBar } from "./CadMenuBar";
import { joinClasses } from "../../ui/joinClasses";
import type { CadMenuActions, CadMenuState } from "./cadMenus";
import { projectRoute, SHEET_GONE, type CadStore } from "./cadStore";
import { errorMessage } from "../../format/errorText";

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

type Update = (s: CadEditorState) => CadEditorState;

// A reason as the end of a note: with a full stop unless it has one.
const asSentence = (reason: string) => (/[.!?]$/.test(reason) ? reason : `${reason}.`);

const readTheme = () => {
  try {
    return activeTheme(localStorage.getItem(THEME_KEY), localStorage.getItem(CUSTOM_THEME_KEY));
  } catch {
    return activeTheme(null, null);
  }
};

// The width of an element, followed as it changes (the observer also reports it once at the start).
function useBoxWidth(box: RefObject<HTMLElement | null>): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(el.clientWidth));
    observer.observe(el);
    return () => observer.disconnect();
  }, [box]);
  return width;
}

// The height the status line keeps, from its own content's measured size.
function useSteadyHeight(box: RefObject<HTMLElement | null>): number {
  const [kept, setKept] = useState<SteadyHeight>({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setKept((was) => steadyHeight(was, el.offsetWidth, el.offsetHeight)));
    observer.observe(el);
    return () => observer.disconnect();
  }, [box]);
  return kept.height;
}

export function CadEditor(props: CadEditorProps) {
  const { id, store, titleFields, onChanged, navigate, projectId } = props;
  const [state, setState] = useState(() =>
    createEditorState(props.drawing, props.name, openingView(props.drawing, 0, 0)),
  );
  const canvasSize = useRef({ w: 0, h: 0 });
  const fitted = useRef(false);
  const commandInput = useRef<HTMLInputElement>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const canvasBox = useRef<HTMLElement>(null);
  const bodyBox = useRef<HTMLDivElement>(null);
  const bodyWidth = useBoxWidth(bodyBox);
  const statusBox = useRef<HTMLParagraphElement>(null);
  const statusHeight = useSteadyHeight(statusBox);
  const canvasArea = useCallback(() => canvasBox.current?.getBoundingClientRect() ?? null, []);
  const layout = useDockLayout(cadDock);
  const view = useViewMode({ key: "kirv.cad.mode.v1" });
  const [theme, setTheme] = useState(readTheme);
  // The latest state, changed only by `update` so that handlers see each other's changes at once.
  const stateRef = useRef(state);
  const update = useCallback((change: Update) => {
    let next = change(stateRef.current);
    // Text and notes are asked for as soon as the tool needs them.
    if (next.request) next = answerRequest(next, window.prompt(next.request.kind === "text" ? "Text" : "Note"));
    stateRef.current = next;
    setState(next);
  }, []);
  const current = useCallback(() => stateRef.current, []);
  const drawing = drawingOf(state);
  const unsaved = isUnsaved(state.history);
  const { onUnsaved } = props;
  useEffect(() => onUnsaved(unsaved), [unsaved, onUnsaved]);

  useEffect(() => {
    const note = state.note;
    if (!note) return;
    const timer = setTimeout(() => update((s) => (s.note?.at === note.at ? { ...s, note: undefined } : s)), note.ms);
    return () => clearTimeout(timer);
  }, [state.note, update]);

  const onSize = useCallback(
    (w: number, h: number) => {
      canvasSize.current = { w, h };
      if (!fitted.current && w > 0) {
        fitted.current = true;
        update((s) => ({ ...s, view: openingView(drawingOf(s), w, h) }));
      }
    },
    [update],
  );

  const save = useCallback(async () => {
    const s = stateRef.current;
    if (s.history.saving) return;
    const sent = s.history.revision;
    update((x) => ({ ...x, history: saveStarted(x.history) }));
    // Why it failed, shown whole: the back end's reason, or the sheet gone from the store.
    let problem: string | undefined;
    try {
      if (!(await store.save({ id, name: s.name, data: drawingOf(s) }))) problem = SHEET_GONE;
    } catch (reason) {
      problem = errorMessage(reason, "the back end gave no reason");
    }
    const ok = problem === undefined;
    update((x) =>
      withNote(
        { ...x, history: saveFinished(x.history, sent, ok) },
        ok ? { text: "Saved", ms: 2500 } : { text: `Could not save: ${asSentence(problem ?? "")}`, ms: 8000 },
      ),
    );
    if (ok) onChanged();
  }, [id, store, update, onChanged]);

  const setProject = async (next: string | null) => {
    try {
      await store.setProject(id, next);
      onChanged();
    } catch {
      update((s) => withNote(s, { text: "Could not change the project.", ms: 3000 }));
    }
  };

  const size = () => ({ w: canvasSize.current.w || 800, h: canvasSize.current.h || 600 });
  const zoomTo = (bounds: ReturnType<typeof drawingBounds>) => {
    if (!bounds) return;
    update((s) => ({ ...s, view: fitView(bounds, size().w, size().h) }));
  };
  const zoomBy = (factor: number) => update((s) => ({ ...s, view: zoomAbout(s.view, factor, size().w, size().h) }));
  const zoomSelection = () => {
    const ids = new Set(stateRef.current.selection);
    zoomTo(
      unionBounds(
        drawingOf(stateRef.current)
          .entities.filter((e) => ids.has(e.id))
          .map(entityBounds),
      ),
    );
  };

  const act = useMemo(
    () => ({
      undo: () => update((s) => ({ ...s, history: undo(s.history), selection: [] })),
      redo: () => update((s) => ({ ...s, history: redo(s.history) })),
      duplicate: () => update((s) => applyOp(s, duplicate(drawingOf(s), s.selection))),
      erase: () => update((s) => applyOp(s, erase(drawingOf(s), s.selection))),
      copy: () =>
        update((s) => {
          const copied = copySelection(drawingOf(s), s.selection);
          return withNote({ ...s, clipboard: copied.clipboard }, copied.note);
        }),
      cut: () =>
        update((s) => {
          const cut = cutSelection(drawingOf(s), s.selection);
          return applyOp({ ...s, clipboard: cut.clipboard }, cut.result);
        }),
      paste: () =>
        update((s) => {
          const pasted = paste(drawingOf(s), s.clipboard);
          return applyOp({ ...s, clipboard: pasted.clipboard }, pasted.result);
        }),
      transform: (kind: SelectionTransform) => update((s) => transformSelected(s, kind)),
    }),
    [update],
  );

  const arrays = (polar: boolean) => {
    const s = stateRef.current;
    if (s.selection.length === 0) return;
    if (!polar) {
      const columns = readAnswer(window.prompt("Columns", "10"));
      const columnSpacing = columns === undefined ? undefined : readAnswer(window.prompt("Column spacing, mm", "6"));
      const rows = columnSpacing === undefined ? undefined : readAnswer(window.prompt("Rows", "1"));
      if (columns === undefined || columnSpacing === undefined || rows === undefined) return;
      const rowSpacing = rows > 1 ? readAnswer(window.prompt("Row spacing, mm", "50")) : 0;
      if (rowSpacing === undefined) return;
      update((x) =>
        applyOp(x, rectangularArray(drawingOf(x), x.selection, { columns, columnSpacing, rows, rowSpacing })),
      );
      return;
    }
    const count = readAnswer(window.prompt("How many, including the original", "6"));
    const total = count === undefined ? undefined : readAnswer(window.prompt("Total angle, degrees", "360"));
    if (count === undefined || total === undefined) return;
    const rotateCopies = window.confirm("Rotate each copy as it goes round? Cancel keeps them upright.");
    void Promise.resolve(rotateCopies).then((yes) =>
      update((x) => polarArraySelected(x, { count, total, rotateCopies: !!yes })),
    );
  };

  const runCommand = (command: CadCommand) => {
    update((s) => ({ ...s, recent: pushFront(s.recent, command.name, RECENT_LIMIT) }));
    const cid = command.id;
    if (isTool(cid)) return update((s) => chooseTool(s, cid));
    switch (cid) {
      case "copy":
        return act.duplicate();
      case "move":
        return update((s) =>
          withNote(chooseTool(s, "select"), { text: "Drag the selection. Hold Alt to copy it.", ms: 3000 }),
        );
      case "erase":
        return act.erase();
      case "array":
        return arrays(false);
      case "polararray":
        return arrays(true);
      case "rotate":
        return act.transform("rotate-cw");
      case "mirror":
        return act.transform("mirror-h");
      case "scale":
        return act.transform("scale-2");
      case "zoomfit":
        return zoomTo(drawingBounds(drawingOf(stateRef.current)));
      case "zoomselection":
        return zoomSelection();
      case "ortho":
        return update((s) => ({ ...s, ortho: !s.ortho }));
      case "grid":
        return update((s) => ({ ...s, gridSnap: !s.gridSnap }));
      case "osnap":
        return update((s) => ({ ...s, objectSnap: !s.objectSnap }));
      case "undo":
        return act.undo();
      case "redo":
        return act.redo();
      case "save":
        return void save();
    }
  };

  const onCoordinate = (coordinate: CadCoordinate): boolean => {
    const next = placeTyped(stateRef.current, coordinate);
    if (!next) return false;
    update(() => next);
    return true;
  };

  // An empty Enter finishes what is under way, or runs the most recent command again.
  const onEmptyEnter = () => {
    const s = stateRef.current;
    if ((s.tool === "polyline" || s.tool === "hatch") && s.points.length > 0) return update((x) => finishShape(x));
    const last = s.recent[0] ? lookupCommand(s.recent[0]) : undefined;
    if (last) runCommand(last);
  };

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const target = e.target as HTMLElement | null;
      if (target && (target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable)) return;
      if (target?.closest('[role="dialog"]')) return;
      const a = act;
      const mod = e.ctrlKey || e.metaKey;
      const key = e.key.toLowerCase();
      if (mod && key === "z") {
        e.preventDefault();
        if (e.shiftKey) a.redo();
        else a.undo();
      } else if (mod && key === "s") {
        e.preventDefault();
        void save();
      } else if (mod && key === "d") {
        e.preventDefault();
        a.duplicate();
      } else if (mod && key === "a") {
        e.preventDefault();
        update(selectAll);
      } else if (mod && key === "c") {
        a.copy();
      } else if (mod && key === "x") {
        a.cut();
      } else if (mod && key === "v") {
        a.paste();
      } else if (e.key === "Escape") {
        update(escape);
      } else if (e.key === "Enter") {
        update((s) => finishShape(s));
      } else if (e.key === "Delete" || e.key === "Backspace") {
        a.erase();
      } else if (e.key.startsWith("Arrow")) {
        const step = e.shiftKey ? 10 : 1;
        const [dx, dy] = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] }[
          e.key
        ] ?? [0, 0];
        e.preventDefault();
        update((s) => applyOp(s, nudge(drawingOf(s), s.selection, dx ?? 0, dy ?? 0)));
      } else if (!mod && !e.altKey && (/^[a-eg-z]$/i.test(e.key) || e.key === "?")) {
        // F belongs to the view mode.
        commandInput.current?.focus();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [update, save, act]);

  const importFile = async (file: File) => {
    const result = readDxf(await file.text());
    if (!result.ok) return update((s) => withNote(s, { text: result.error, ms: 6000 }));
    update((s) =>
      withNote(
        { ...commitDrawing(s, result.drawing, []), activeLayer: result.drawing.layers[0]?.name ?? "0" },
        { text: importNote(result), ms: 6000 },
      ),
    );
    zoomTo(drawingBounds(result.drawing));
  };

  const exportFailed = (what: string, reason: unknown) =>
    update((s) =>
      withNote(s, {
        text: `Could not export the ${what}: ${asSentence(errorMessage(reason, "no reason was given"))}`,
        ms: 8000,
      }),
    );
  const exportDxf = () => {
    try {
      offerDownload(exportFileName(state.name, "dxf"), writeDxf(drawing), "application/dxf");
    } catch (reason) {
      exportFailed("DXF", reason);
    }
  };
  const exportPdfFile = async () => {
    let pdf: typeof import("@kirv/cad/pdf");
    try {
      // The PDF library and its faces load with the first export.
      pdf = await import("@kirv/cad/pdf");
    } catch (reason) {
      return exportFailed("PDF", `its writer did not load (${errorMessage(reason, "no reason was given")})`);
    }
    try {
      const page = pdf.newA3LandscapePage();
      const bytes = pdf.exportPdf(drawing, { sheetName: state.name, ...titleFields }, page);
      offerDownload(exportFileName(state.name, "pdf"), bytes as BlobPart, "application/pdf");
      const note = unprintedNote(page.unprinted());
      if (note) update((s) => withNote(s, { text: note, ms: 6000 }));
    } catch (reason) {
      exportFailed("PDF", reason);
    }
  };

  const pickTheme = (themeId: string) => {
    try {
      chooseTheme(localStorage, themeId);
    } catch {
      // The theme is a preference; it still applies for this visit.
    }
    setTheme(themeId === "custom" ? readTheme() : activeTheme(themeId, null));
  };
  const askCustomColour = () => {
    const colour = backgroundColour(window.prompt("Background colour, as #rrggbb", theme.background));
    if (!colour) return;
    try {
      chooseCustomTheme(localStorage, colour);
    } catch {
      // As above.
    }
    setTheme(activeTheme("custom", colour));
  };

  const menuState: CadMenuState = {
    saving: state.history.saving,
    canUndo: canUndo(state.history),
    canRedo: canRedo(state.history),
    hasSelection: state.selection.length > 0,
    hasClipboard: state.clipboard.length > 0,
    gridSnap: state.gridSnap,
    objectSnap: state.objectSnap,
    ortho: state.ortho,
    angleStep: state.angleStep,
    offsetDistance: state.offsetDistance,
    hatchPattern: state.hatchPattern,
    hatchSpacing: state.hatchSpacing,
    filletRadius: state.filletRadius,
    themeId: theme.id,
    layout: layout.layout,
    hasProject: projectId !== null,
    viewModeLabel: viewModeLabel(view.mode, view.canFullscreen),
  };
  const menuActions: CadMenuActions = {
    newSheet: () => void props.onNewSheet(),
    save: () => void save(),
    importDxf: () => fileInput.current?.click(),
    exportDxf,
    exportPdf: exportPdfFile,
    print: () => window.print(),
    close: () => navigate(projectId ? projectRoute(projectId) : "/cad"),
    ...act,
    selectAll: () => update(selectAll),
    selectNone: () => update(escape),
    tool: (t) => update((s) => chooseTool(s, t)),
    rectangularArray: () => arrays(false),
    polarArray: () => arrays(true),
    askOffset: () => {
      const d = positive(window.prompt("Offset distance, mm", String(stateRef.current.offsetDistance)));
      if (d !== undefined) update((s) => ({ ...s, offsetDistance: d }));
    },
    askHatch: () => {
      const pattern = hatchPattern(
        window.prompt("Hatch pattern: solid, lines or cross", stateRef.current.hatchPattern),
      );
      if (!pattern) return;
      const spacing = positive(window.prompt("Spacing, mm", String(stateRef.current.hatchSpacing)));
      if (spacing !== undefined) update((s) => ({ ...s, hatchPattern: pattern, hatchSpacing: spacing }));
    },
    askFillet: () => {
      const r = zeroOrMore(
        window.prompt("Fillet radius, mm. Zero closes a corner.", String(stateRef.current.filletRadius)),
      );
      if (r !== undefined) update((s) => ({ ...s, filletRadius: r }));
    },
    toActiveLayer: () => update((s) => selectionToLayer(s, s.activeLayer)),
    zoomFit: () => zoomTo(drawingBounds(drawingOf(stateRef.current))),
    zoomSelection,
    zoomIn: () => zoomBy(1 / 1.3),
    zoomOut: () => zoomBy(1.3),
    toggleGrid: () => update((s) => ({ ...s, gridSnap: !s.gridSnap })),
    toggleObjectSnap: () => update((s) => ({ ...s, objectSnap: !s.objectSnap })),
    toggleOrtho: () => update((s) => ({ ...s, ortho: !s.ortho })),
    nextAngleStep: () => update((s) => ({ ...s, angleStep: nextAngleStep(s.angleStep) })),
    cycleViewMode: view.cycle,
    togglePanel: layout.setOpen,
    resetLayout: layout.reset,
    theme: pickTheme,
    askCustomColour,
    openProject: () => projectId && navigate(projectRoute(projectId)),
    unfile: () => void setProject(null),
  };

  const fields = (s: CadEditorState) => ({ fields: titleFields, date: isoDate(new Date()), name: s.name });
  const tool = toolInfo(state.tool);
  const prompt = commandLinePrompt({
    tool: state.tool,
    toolLabel: tool.label,
    selected: state.selection.length,
    placed: state.points.length,
    ...(countOf(state.tool) !== undefined ? { count: countOf(state.tool) } : {}),
    filletFirst: !!state.filletFirst,
  });
  const status = useMemo(() => statusParts(state), [state]);

  const panelBody = (panelId: string) => {
    switch (panelId) {
      case "sheets":
        return (
          <SheetsPanel
            sheets={props.sheets}
            openId={id}
            {...(props.projectName ? { projectName: props.projectName } : {})}
            onOpen={props.onOpenSheet}
            onNew={props.onNewSheet}
            onRename={async (sheetId, name) => {
              await store.rename(sheetId, name);
              if (sheetId === id) update((s) => ({ ...s, name }));
              onChanged();
            }}
            onDelete={props.onDeleteSheet}
          />
        );
      case "properties":
        return (
          <CadPropertiesPanel
            drawing={drawing}
            selection={state.selection}
            onEdit={(input) => update((s) => editSelected(s, input))}
            onLayer={(layer) => update((s) => selectionToLayer(s, layer))}
          />
        );
      case "library":
        return (
          <LibraryPanel
            layers={drawing.layers}
            activeLayer={state.activeLayer}
            onActiveLayer={(layer) => update((s) => ({ ...s, activeLayer: layer }))}
            onToggleLayer={(name, flag) => update((s) => toggleLayer(s, name, flag))}
            onTemplate={(templateId) =>
              update((s) => {
                const f = fields(s);
                const inserted = insertTemplate(drawingOf(s), templateId, f.fields, f.name, f.date);
                if (!inserted) return s;
                const next = withNote(
                  { ...commitDrawing(s, inserted.drawing, []), name: inserted.sheetName },
                  inserted.note,
                );
                const box = inserted.bounds;
                return box ? { ...next, view: zoomToBounds(box, size().w, size().h) } : next;
              })
            }
            onSymbol={(symbolId) =>
              update((s) => {
                const centre = {
                  x: s.view.ox + (size().w / 2) * s.view.scale,
                  y: s.view.oy - (size().h / 2) * s.view.scale,
                };
                return applyOp(chooseTool(s, "select"), insertSymbol(drawingOf(s), symbolId, centre));
              })
            }
            onFrame={(sizeId) =>
              update((s) => {
                const f = fields(s);
                return applyOp(s, insertSheetFrame(drawingOf(s), sizeId, f.fields, f.name, f.date));
              })
            }
          />
        );
      case "command":
        return (
          <CadCommandLine
            ref={commandInput}
            prompt={prompt}
            onCommand={runCommand}
            onCoordinate={onCoordinate}
            onEmptyEnter={onEmptyEnter}
            recent={state.recent}
          />
        );
      default:
        return null;
    }
  };

  const panel = (panelId: string) => (
    <DockPanel
      key={panelId}
      dock={cadDock}
      id={panelId}
      layout={onScreen}
      onResize={(px) => {
        for (const [each, size] of columnResize(cadDock, layout.layout, panelId, px)) layout.setSize(each, size);
      }}
      onClose={() => layout.setOpen(panelId, false)}
      onMove={(next) => layout.setSide(panelId, next)}
    >
      {panelBody(panelId)}
    </DockPanel>
  );
  const columns = {
    left: sideColumn(cadDock, layout.layout, "left"),
    right: sideColumn(cadDock, layout.layout, "right"),
  };
  // Until the body has been measured the columns take their stored sizes.
  const shown =
    bodyWidth > 0
      ? fitColumns(columns.left, columns.right, bodyWidth)
      : { left: columns.left.size, right: columns.right.size };
  const onScreen = shownLayout(cadDock, layout.layout, shown);
  // The panels of a side share one column, one above the other.
  const column = (side: ColumnSide) =>
    columns[side].ids.length > 0 && (
      <div
        data-testid={`cad-column-${side}`}
        className="flex min-h-0 shrink-0 flex-col [&>section]:min-h-0 [&>section]:w-full! [&>section]:flex-1!"
        style={{ width: shown[side] }}
      >
        {columns[side].ids.map(panel)}
      </div>
    );
  const bottomPanels = cadPanels
    .filter((def) => cadDock.sideOf(layout.layout, def.id) === "bottom" && !isClosed(layout.layout, def.id))
    .map((def) => panel(def.id));

  return (
    // A docked assistant takes its edge of the window; the frame leaves it that room.
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive} className="text-[12px] text-ink-900">
      <div className="m-2 mb-0 rounded-md border border-[#C9D2DC]" data-testid="cad-editor">
        <CadMenuBar
          state={menuState}
          actions={menuActions}
          title={
            <span className="flex items-center gap-2 text-[12px] font-medium text-ink-700">
              {props.projectName ?? "No project"}
              {unsaved && <span title="Unsaved changes" className="inline-block h-2 w-2 rounded-full bg-[#B4531A]" />}
            </span>
          }
        />
        <CadSheetBar
          name={state.name}
          onName={(name) => update((s) => ({ ...s, name, history: touch(s.history) }))}
          projectId={projectId}
          projects={props.projects}
          onProject={(next) => void setProject(next)}
          layers={drawing.layers}
          activeLayer={state.activeLayer}
          onActiveLayer={(layer) => update((s) => ({ ...s, activeLayer: layer }))}
          note={state.note?.text ?? ""}
          view={view}
          onImport={() => fileInput.current?.click()}
          onExportDxf={exportDxf}
          onExportPdf={exportPdfFile}
          saving={state.history.saving}
          onSave={() => void save()}
        />
        <input
          ref={fileInput}
          type="file"
          accept=".dxf,application/dxf,text/plain"
          aria-label="Import DXF file"
          className="hidden"
          onChange={(e) => {
            const file = e.target.files?.[0];
            e.target.value = "";
            if (file) void importFile(file);
          }}
        />
        <CadToolbar
          tool={state.tool}
          onTool={(t) => update((s) => chooseTool(s, t))}
          canUndo={canUndo(state.history)}
          canRedo={canRedo(state.history)}
          hasSelection={state.selection.length > 0}
          onUndo={act.undo}
          onRedo={act.redo}
          onDelete={act.erase}
          onZoomIn={() => zoomBy(1 / 1.3)}
          onZoomOut={() => zoomBy(1.3)}
          gridSnap={state.gridSnap}
          objectSnap={state.objectSnap}
          ortho={state.ortho}
          angleStep={state.angleStep}
          onGrid={() => update((s) => ({ ...s, gridSnap: !s.gridSnap }))}
          onObjectSnap={() => update((s) => ({ ...s, objectSnap: !s.objectSnap }))}
          onOrtho={() => update((s) => ({ ...s, ortho: !s.ortho }))}
        />
      </div>
      <div ref={bodyBox} className="mt-2 flex min-h-0 flex-1">
        {column("left")}
        <div className="flex min-w-0 flex-1 flex-col">
          <main ref={canvasBox} className="relative min-h-0 flex-1">
            <CadCanvas
              state={state}
              theme={theme}
              onSize={onSize}
              onDown={(screen, e) =>
                update((s) => pointerDown(s, { screen, button: e.button, shift: e.shiftKey, alt: e.altKey }))
              }
              onMove={(screen, e) => update((s) => pointerMove(s, screen, e.altKey))}
              onUp={() => update(pointerUp)}
              onWheel={(screen, deltaY) => update((s) => ({ ...s, view: wheelZoom(s.view, screen, deltaY) }))}
              onDoubleClick={() => update((s) => (s.tool === "polyline" ? finishShape(s) : s))}
            />
          </main>
          {/* Each field keeps its text whole: fields that do not fit move to a second row. */}
          <div className="shrink-0" style={{ minHeight: statusHeight }}>
            <p
              ref={statusBox}
              className="flex min-h-6 flex-wrap items-center gap-x-1 border-t border-ink-100 px-2 py-0.5 text-[11px] text-ink-500"
              data-testid="cad-status"
            >
              {status.map((part, i) => (
                <Fragment key={i}>
                  {i > 0 && (
                    <span aria-hidden className="text-ink-300">
                      {" · "}
                    </span>
                  )}
                  <span
                    data-testid="cad-status-field"
                    className={joinClasses(
                      "max-w-full whitespace-pre-wrap",
                      i === 0 && "min-w-[min(19ch,100%)] tabular-nums",
                      part.snap && "text-[#B4531A]",
                    )}
                  >
                    {part.text}
                  </span>
                </Fragment>
              ))}
              {props.projectName && (
                <span data-testid="cad-status-field" className="ml-auto max-w-full whitespace-pre-wrap">
                  {props.projectName}
                </span>
              )}
            </p>
          </div>
          {bottomPanels}
        </div>
        {column("right")}
      </div>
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
