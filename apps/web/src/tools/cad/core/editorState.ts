// The CAD editor's state and its plain transitions: commits, tools, selection and the selection's operations.
import {
  layerLookup,
  operationCentre,
  polarArray,
  transformSelection,
  withLayers,
  type CadDrawing,
  type CadEntity,
  type CadNote,
  type CadPoint,
  type CadView,
  type HatchPattern,
  type OpResult,
  type PolarArray,
  type SelectionTransform,
  type Snap,
} from "@kirv/cad";
import { commit, createHistory, currentDrawing, type CadHistory } from "./history";
import type { CadTool } from "./tools";

export type CadDrag =
  | { kind: "none" }
  | { kind: "pan"; last: CadPoint }
  | { kind: "marquee"; from: CadPoint; to: CadPoint; shift: boolean }
  | { kind: "move"; start: CadPoint; current: CadPoint; copy: boolean; ids: string[] };

// What the editor must ask the user before it can go on.
export type CadRequest = { kind: "text"; at: CadPoint } | { kind: "note"; from: CadPoint; to: CadPoint };

export interface CadEditorState {
  history: CadHistory;
  name: string;
  tool: CadTool;
  activeLayer: string;
  view: CadView;
  gridSnap: boolean;
  objectSnap: boolean;
  ortho: boolean;
  angleStep: number;
  offsetDistance: number;
  filletRadius: number;
  hatchPattern: HatchPattern;
  hatchSpacing: number;
  selection: string[];
  points: CadPoint[];
  pointer?: CadPoint;
  snap?: Snap;
  drag: CadDrag;
  note?: CadNote & { at: number };
  filletFirst?: string;
  readout?: string;
  clipboard: CadEntity[];
  recent: string[];
  request?: CadRequest;
}

export function createEditorState(drawing: CadDrawing, name: string, view: CadView): CadEditorState {
  return {
    history: createHistory(drawing),
    name,
    tool: "select",
    activeLayer: drawing.layers[0]?.name ?? "0",
    view,
    gridSnap: true,
    objectSnap: true,
    ortho: false,
    angleStep: 90,
    offsetDistance: 10,
    filletRadius: 0,
    hatchPattern: "lines",
    hatchSpacing: 4,
    selection: [],
    points: [],
    drag: { kind: "none" },
    clipboard: [],
    recent: [],
  };
}

export const drawingOf = (s: CadEditorState): CadDrawing => currentDrawing(s.history);

let noteClock = 0;
export function withNote(s: CadEditorState, note: CadNote | undefined): CadEditorState {
  return note ? { ...s, note: { ...note, at: ++noteClock } } : s;
}

// Every change of the drawing goes through here: one undo step.
export function commitDrawing(s: CadEditorState, drawing: CadDrawing, selection = s.selection): CadEditorState {
  return { ...s, history: commit(s.history, drawing), selection };
}

// Placed parts: their new layers and entities in one commit, selected.
export function placeEntities(s: CadEditorState, newLayers: readonly string[], entities: CadEntity[]): CadEditorState {
  const drawing = drawingOf(s);
  return commitDrawing(
    s,
    { ...drawing, layers: withLayers(drawing.layers, newLayers), entities: [...drawing.entities, ...entities] },
    entities.map((e) => e.id),
  );
}

export function applyOp(s: CadEditorState, result: OpResult): CadEditorState {
  if (!result.ok) return withNote(s, result.note);
  return withNote(commitDrawing(s, result.drawing, result.selection), result.note);
}

export function chooseTool(s: CadEditorState, tool: CadTool): CadEditorState {
  const { filletFirst: _f, readout: _r, snap: _s, request: _q, ...rest } = s;
  return { ...rest, tool, points: [], drag: { kind: "none" } };
}

export function escape(s: CadEditorState): CadEditorState {
  const { filletFirst: _f, readout: _r, request: _q, ...rest } = s;
  return { ...rest, points: [], selection: [], drag: { kind: "none" } };
}
export function selectAll(s: CadEditorState): CadEditorState {
  const drawing = drawingOf(s);
  const layers = layerLookup(drawing.layers);
  return { ...s, selection: drawing.entities.filter((e) => !layers(e.layer)?.locked).map((e) => e.id) };
}

// The centre of rotate, mirror, scale and the polar array: the current snap when there is one.
export const selectionCentre = (s: CadEditorState): CadPoint =>
  operationCentre(drawingOf(s), s.selection, s.snap?.point);

// Rotate, mirror or scale the selection about the operation's centre.
export const transformSelected = (s: CadEditorState, kind: SelectionTransform): CadEditorState =>
  applyOp(s, transformSelection(drawingOf(s), s.selection, kind, selectionCentre(s)));

// Copies of the selection round the operation's centre.
export const polarArraySelected = (s: CadEditorState, options: PolarArray): CadEditorState =>
  applyOp(s, polarArray(drawingOf(s), s.selection, selectionCentre(s), options));
