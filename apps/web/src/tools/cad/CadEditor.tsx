// The CAD editor: one sheet on a canvas, with the command line, sheets, library and exchange.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  activeTheme,
  copySelection,
  cutSelection,
  drawingBounds,
  duplicate,
  erase,
  exportFileName,
  exportPdf,
  importNote,
  insertSheetFrame,
  insertSymbol,
  insertTemplate,
  isoDate,
  nudge,
  paste,
  polarArray,
  pushFront,
  readAnswer,
  readDxf,
  rectangularArray,
  RECENT_LIMIT,
  transformSelection,
  writeDxf,
  zoomToBounds,
  commandLinePrompt,
  lookupCommand,
  unionBounds,
  entityBounds,
  type CadCommand,
  type CadCoordinate,
  type CadDrawing,
  type TitleFields,
} from "@kirv/cad";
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
  selectionCentre,
  withNote,
  type CadEditorState,
} from "./core/editorState";
import { canRedo, canUndo, isUnsaved, redo, saveFinished, saveStarted, touch, undo } from "./core/history";
import { countOf, isTool, toolInfo, cadTools, toolTooltip } from "./core/tools";
import { fitView, openingView, wheelZoom } from "./core/view";
import { CadCanvas } from "./CadCanvas";
import { CadCommandLine } from "./CadCommandLine";
import { LibraryPanel } from "./LibraryPanel";
import { SheetsPanel, type SheetEntry } from "./SheetsPanel";
import { CadAssistant } from "./CadAssistant";
import type { PlacementDeps } from "./core/placementRun";
import { offerDownload } from "./download";
import type { CadStore } from "./cadStore";

export interface CadEditorProps {
  id: string;
  drawing: CadDrawing;
  name: string;
  titleFields: TitleFields;
  sheets: SheetEntry[];
  store: CadStore;
  onChanged: () => void;
  onOpenSheet: (id: string) => void;
  onNewSheet: () => Promise<void>;
  onDeleteSheet: (sheet: SheetEntry) => Promise<void>;
  // Tells the page whether leaving would lose edits.
  onUnsaved: (unsaved: boolean) => void;
  // Asks the model to place parts described in words.
  generate: PlacementDeps["generate"];
}

type Update = (s: CadEditorState) => CadEditorState;

export function CadEditor(props: CadEditorProps) {
  const { id, store, titleFields, onChanged } = props;
  const [state, setState] = useState(() =>
    createEditorState(props.drawing, props.name, openingView(props.drawing, 0, 0)),
  );
  const canvasSize = useRef({ w: 0, h: 0 });
  const fitted = useRef(false);
  const commandInput = useRef<HTMLInputElement>(null);
  const fileInput = useRef<HTMLInputElement>(null);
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
  const theme = activeTheme(localStorage.getItem("kirv.cad.theme"), localStorage.getItem("kirv.cad.theme.custom"));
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
    let ok = false;
    try {
      ok = await store.save({ id, name: s.name, data: drawingOf(s) });
    } catch {
      ok = false;
    }
    update((x) =>
      withNote(
        { ...x, history: saveFinished(x.history, sent, ok) },
        { text: ok ? "Saved" : "Could not save", ms: 2500 },
      ),
    );
    if (ok) onChanged();
  }, [id, store, update, onChanged]);

  const zoomTo = (bounds: ReturnType<typeof drawingBounds>) => {
    if (!bounds) return;
    update((s) => ({ ...s, view: fitView(bounds, canvasSize.current.w || 800, canvasSize.current.h || 600) }));
  };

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
      update((x) =>
        applyOp(x, polarArray(drawingOf(x), x.selection, selectionCentre(x), { count, total, rotateCopies: !!yes })),
      ),
    );
  };

  const runCommand = (command: CadCommand) => {
    update((s) => ({ ...s, recent: pushFront(s.recent, command.name, RECENT_LIMIT) }));
    const cid = command.id;
    if (isTool(cid)) return update((s) => chooseTool(s, cid));
    const onSelection = (kind: Parameters<typeof transformSelection>[2]) =>
      update((s) => applyOp(s, transformSelection(drawingOf(s), s.selection, kind, selectionCentre(s))));
    switch (cid) {
      case "copy":
        return update((s) => applyOp(s, duplicate(drawingOf(s), s.selection)));
      case "move":
        return update((s) =>
          withNote(chooseTool(s, "select"), { text: "Drag the selection. Hold Alt to copy it.", ms: 3000 }),
        );
      case "erase":
        return update((s) => applyOp(s, erase(drawingOf(s), s.selection)));
      case "array":
        return arrays(false);
      case "polararray":
        return arrays(true);
      case "rotate":
        return onSelection("rotate-cw");
      case "mirror":
        return onSelection("mirror-h");
      case "scale":
        return onSelection("scale-2");
      case "zoomfit":
        return zoomTo(drawingBounds(drawingOf(stateRef.current)));
      case "zoomselection": {
        const ids = new Set(stateRef.current.selection);
        return zoomTo(
          unionBounds(
            drawingOf(stateRef.current)
              .entities.filter((e) => ids.has(e.id))
              .map(entityBounds),
          ),
        );
      }
      case "ortho":
        return update((s) => ({ ...s, ortho: !s.ortho }));
      case "grid":
        return update((s) => ({ ...s, gridSnap: !s.gridSnap }));
      case "osnap":
        return update((s) => ({ ...s, objectSnap: !s.objectSnap }));
      case "undo":
        return update((s) => ({ ...s, history: undo(s.history), selection: [] }));
      case "redo":
        return update((s) => ({ ...s, history: redo(s.history) }));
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
      const mod = e.ctrlKey || e.metaKey;
      const key = e.key.toLowerCase();
      if (mod && key === "z") {
        e.preventDefault();
        update((s) =>
          e.shiftKey ? { ...s, history: redo(s.history) } : { ...s, history: undo(s.history), selection: [] },
        );
      } else if (mod && key === "s") {
        e.preventDefault();
        void save();
      } else if (mod && key === "d") {
        e.preventDefault();
        update((s) => applyOp(s, duplicate(drawingOf(s), s.selection)));
      } else if (mod && key === "a") {
        e.preventDefault();
        update(selectAll);
      } else if (mod && key === "c") {
        update((s) => {
          const copied = copySelection(drawingOf(s), s.selection);
          return withNote({ ...s, clipboard: copied.clipboard }, copied.note);
        });
      } else if (mod && key === "x") {
        update((s) => {
          const cut = cutSelection(drawingOf(s), s.selection);
          return applyOp({ ...s, clipboard: cut.clipboard }, cut.result);
        });
      } else if (mod && key === "v") {
        update((s) => {
          const pasted = paste(drawingOf(s), s.clipboard);
          return applyOp({ ...s, clipboard: pasted.clipboard }, pasted.result);
        });
      } else if (e.key === "Escape") {
        update(escape);
      } else if (e.key === "Enter") {
        update((s) => finishShape(s));
      } else if (e.key === "Delete" || e.key === "Backspace") {
        update((s) => applyOp(s, erase(drawingOf(s), s.selection)));
      } else if (e.key.startsWith("Arrow")) {
        const step = e.shiftKey ? 10 : 1;
        const [dx, dy] = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] }[
          e.key
        ] ?? [0, 0];
        e.preventDefault();
        update((s) => applyOp(s, nudge(drawingOf(s), s.selection, dx ?? 0, dy ?? 0)));
      } else if (!mod && (/^[a-z]$/i.test(e.key) || e.key === "?")) {
        commandInput.current?.focus();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [update, save]);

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

  return (
    <div className="flex h-full min-h-0 flex-col bg-white text-[12px]" data-testid="cad-editor">
      <div className="flex flex-wrap items-center gap-2 border-b px-2 py-1">
        <input
          aria-label="Sheet name"
          value={state.name}
          className="w-56 rounded border px-2 py-0.5"
          onChange={(e) => {
            const name = e.target.value;
            update((s) => ({ ...s, name, history: touch(s.history) }));
          }}
        />
        <select
          aria-label="Active layer"
          title="New geometry is drawn on this layer"
          value={state.activeLayer}
          onChange={(e) => {
            const layer = e.target.value;
            update((s) => ({ ...s, activeLayer: layer }));
          }}
        >
          {drawing.layers.map((l) => (
            <option key={l.name} value={l.name}>
              {l.name}
            </option>
          ))}
        </select>
        {unsaved && <span title="Unsaved changes" className="inline-block h-2 w-2 rounded-full bg-[#B4531A]" />}
        <span role="status" aria-label="Note" className="flex-1 truncate text-ink-700">
          {state.note?.text ?? ""}
        </span>
        <button type="button" title="Import DXF" onClick={() => fileInput.current?.click()}>
          DXF
        </button>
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
        <button
          type="button"
          title="Export DXF, for another CAD package"
          onClick={() => offerDownload(exportFileName(state.name, "dxf"), writeDxf(drawing), "application/dxf")}
        >
          DXF
        </button>
        <button
          type="button"
          title="Export PDF, for a print or a handover pack"
          onClick={() =>
            offerDownload(
              exportFileName(state.name, "pdf"),
              exportPdf(drawing, { sheetName: state.name, ...titleFields }) as BlobPart,
              "application/pdf",
            )
          }
        >
          PDF
        </button>
        <button
          type="button"
          disabled={state.history.saving}
          onClick={() => void save()}
          className="rounded border px-2"
        >
          {state.history.saving ? "Saving" : "Save"}
        </button>
      </div>
      <div role="toolbar" aria-label="Tools" className="flex flex-wrap gap-1 border-b px-2 py-1">
        {cadTools.map((t) => (
          <button
            key={t.id}
            type="button"
            title={toolTooltip(t)}
            aria-pressed={state.tool === t.id}
            className={`rounded px-2 py-0.5 ${state.tool === t.id ? "bg-ink-700 text-white" : "hover:bg-ink-100"}`}
            onClick={() => update((s) => chooseTool(s, t.id))}
          >
            {t.label}
          </button>
        ))}
        <button
          type="button"
          disabled={!canUndo(state.history)}
          onClick={() => update((s) => ({ ...s, history: undo(s.history), selection: [] }))}
        >
          Undo
        </button>
        <button
          type="button"
          disabled={!canRedo(state.history)}
          onClick={() => update((s) => ({ ...s, history: redo(s.history) }))}
        >
          Redo
        </button>
      </div>
      <div className="flex min-h-0 flex-1">
        <aside className="w-52 shrink-0 overflow-auto border-r">
          <SheetsPanel
            sheets={props.sheets}
            openId={id}
            onOpen={props.onOpenSheet}
            onNew={props.onNewSheet}
            onRename={async (sheetId, name) => {
              await store.rename(sheetId, name);
              if (sheetId === id) update((s) => ({ ...s, name }));
              onChanged();
            }}
            onDelete={props.onDeleteSheet}
          />
        </aside>
        <main className="relative min-w-0 flex-1">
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
          <p className="pointer-events-none absolute bottom-1 left-2 text-[11px] text-ink-400" data-testid="cad-status">
            {state.pointer ? `X ${state.pointer.x.toFixed(1)}  Y ${state.pointer.y.toFixed(1)}` : "move the pointer"} ·{" "}
            {(1 / state.view.scale).toFixed(2)}x · {drawing.entities.length} entities · {drawing.layers.length} layers
            {state.snap ? ` · ${state.snap.kind}` : ""}
            {state.readout ? ` · ${state.readout}` : ""}
            {state.selection.length ? ` · ${state.selection.length} selected` : ""}
          </p>
        </main>
        <aside className="w-60 shrink-0 overflow-auto border-l">
          <LibraryPanel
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
                return box
                  ? { ...next, view: zoomToBounds(box, canvasSize.current.w || 800, canvasSize.current.h || 600) }
                  : next;
              })
            }
            onSymbol={(symbolId) =>
              update((s) => {
                const { w, h } = canvasSize.current;
                const centre = {
                  x: s.view.ox + ((w || 800) / 2) * s.view.scale,
                  y: s.view.oy - ((h || 600) / 2) * s.view.scale,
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
        </aside>
      </div>
      <div className="border-t">
        <CadCommandLine
          ref={commandInput}
          prompt={prompt}
          onCommand={runCommand}
          onCoordinate={onCoordinate}
          onEmptyEnter={onEmptyEnter}
          recent={state.recent}
        />
      </div>
      <CadAssistant drawingId={id} state={state} current={current} update={update} generate={props.generate} />
    </div>
  );
}
