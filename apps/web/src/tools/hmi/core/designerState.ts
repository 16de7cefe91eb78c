// The designer's state: the undo history of the document and what the engineer
// is looking at. Every change of the document is one undo step.
import {
  addWidget,
  canUndo,
  commit,
  copyOf,
  HISTORY_LIMIT,
  currentDoc,
  deleteWidget,
  duplicatePlace,
  redo,
  snap,
  startHistory,
  undo,
  type HmiApplication,
  type HmiScreen,
  type HmiWidget,
  type History,
} from "@kirv/hmi";
import type { Zoom } from "./zoom";

export interface DesignerState {
  readonly history: History<HmiApplication>;
  readonly screenId: string | null;
  readonly selected: string | null;
  readonly running: boolean;
  readonly zoom: Zoom;
  readonly clipboard: HmiWidget | null;
  readonly unsaved: boolean;
  /** The application's name; an import's new name is part of the import's undo step. */
  readonly name: string;
  /** The documents a step renamed the application to, with the name before and after. */
  readonly renames: readonly { readonly doc: HmiApplication; readonly before: string; readonly after: string }[];
}

export type DesignerAction =
  | {
      type: "change";
      change: (app: HmiApplication) => HmiApplication;
      select?: string | null;
      screenId?: string;
      /** A new name that belongs to this step. */
      name?: string;
    }
  | { type: "name"; name: string }
  | { type: "undo" }
  | { type: "redo" }
  | { type: "select"; id: string | null }
  | { type: "screen"; id: string }
  | { type: "zoom"; zoom: Zoom }
  | { type: "run"; running: boolean }
  | { type: "copy" }
  | { type: "paste"; at?: { x: number; y: number } }
  | { type: "saved"; doc: HmiApplication };

export function startDesigner(doc: HmiApplication, name = ""): DesignerState {
  return {
    history: startHistory(doc),
    screenId: doc.screens[0]?.id ?? null,
    selected: null,
    running: false,
    zoom: "fit",
    clipboard: null,
    unsaved: false,
    name,
    renames: [],
  };
}

export const designerDoc = (s: DesignerState): HmiApplication => currentDoc(s.history);

export function currentScreen(s: DesignerState): HmiScreen | undefined {
  return designerDoc(s).screens.find((x) => x.id === s.screenId);
}

export function selectedWidget(s: DesignerState): HmiWidget | undefined {
  return currentScreen(s)?.widgets.find((w) => w.id === s.selected);
}

/** A selection that no longer names a widget of the current screen is dropped. */
function keepSelection(s: DesignerState): DesignerState {
  const screen = currentScreen(s) ?? designerDoc(s).screens[0];
  const screenId = screen?.id ?? null;
  const selected = screen?.widgets.some((w) => w.id === s.selected) ? s.selected : null;
  return { ...s, screenId, selected };
}

function changed(s: DesignerState, change: (app: HmiApplication) => HmiApplication): DesignerState {
  return { ...s, history: commit(s.history, change), unsaved: true };
}

/** A copy of the clipboard: at the menu's point snapped to 8 px, else 16 px right and down. */
function paste(s: DesignerState, at: { x: number; y: number } | undefined): DesignerState {
  const screenId = s.screenId;
  if (s.clipboard === null || screenId === null) return s;
  const source = s.clipboard;
  const doc = designerDoc(s);
  const place = at === undefined ? duplicatePlace(source) : { x: snap(at.x), y: snap(at.y) };
  const copy = copyOf(doc, source, place);
  return { ...changed(s, (app) => addWidget(app, screenId, copy)), selected: copy.id };
}

export function designerReducer(s: DesignerState, a: DesignerAction): DesignerState {
  switch (a.type) {
    case "change": {
      let next = changed(s, a.change);
      if (a.name !== undefined && a.name !== s.name) {
        const rename = { doc: designerDoc(next), before: s.name, after: a.name };
        next = { ...next, name: a.name, renames: [...s.renames, rename].slice(-HISTORY_LIMIT) };
      }
      return keepSelection({
        ...next,
        ...(a.screenId === undefined ? {} : { screenId: a.screenId }),
        ...(a.select === undefined ? {} : { selected: a.select }),
      });
    }
    case "undo": {
      if (!canUndo(s.history)) return s;
      const rename = s.renames.find((r) => r.doc === designerDoc(s));
      return keepSelection({ ...s, history: undo(s.history), unsaved: true, name: rename?.before ?? s.name });
    }
    case "redo": {
      const next = { ...s, history: redo(s.history), unsaved: s.unsaved || s.history.future.length > 0 };
      const rename = s.renames.find((r) => r.doc === designerDoc(next));
      return keepSelection({ ...next, name: rename?.after ?? s.name });
    }
    case "name":
      return { ...s, name: a.name };
    case "select":
      return { ...s, selected: a.id };
    case "screen":
      return { ...s, screenId: a.id, selected: null };
    case "zoom":
      return { ...s, zoom: a.zoom };
    case "run":
      return { ...s, running: a.running, selected: a.running ? null : s.selected };
    case "copy": {
      const w = selectedWidget(s);
      return w === undefined ? s : { ...s, clipboard: structuredClone(w) };
    }
    case "paste":
      return paste(s, a.at);
    case "saved":
      return designerDoc(s) === a.doc ? { ...s, unsaved: false } : s;
  }
}

/** Deletes the selected widget (nothing when none is selected). */
export function deleteSelected(s: DesignerState): DesignerAction | null {
  const screenId = s.screenId;
  const id = s.selected;
  if (screenId === null || id === null) return null;
  return { type: "change", change: (app) => deleteWidget(app, screenId, id), select: null };
}
