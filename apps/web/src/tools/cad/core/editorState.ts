// The CAD editor's state and the pure transitions of its tools, pointer and keys.
import {
  defaultSnapOptions,
  entityBounds,
  entityFromPoints,
  extendLine,
  filletLines,
  finishHatch,
  hitTest,
  layerLookup,
  measureReadout,
  newEntityId,
  offsetEntity,
  operationCentre,
  polarArray,
  resolveCoordinate,
  snapPoint,
  translateEntity,
  transformSelection,
  trimLine,
  withLayers,
  type CadCoordinate,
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
import { countOf, type CadTool } from "./tools";
import { toModel } from "./view";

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

// The snapped model point for a screen position.
export function snapAt(s: CadEditorState, screen: CadPoint, ignore: ReadonlySet<string> = new Set()) {
  const raw = toModel(s.view, screen);
  return snapPoint(drawingOf(s), raw, ignore, s.points.at(-1), {
    ...defaultSnapOptions,
    reach: 10 * s.view.scale,
    objectSnap: s.objectSnap,
    gridSnap: s.gridSnap,
    ortho: s.ortho,
    angleStep: s.angleStep,
  });
}

// A point placed by a click or a typed coordinate, for the current tool.
export function placePoint(s: CadEditorState, p: CadPoint): CadEditorState {
  const drawing = drawingOf(s);
  const points = [...s.points, p];
  switch (s.tool) {
    case "point":
      return commitDrawing(
        { ...s, points: [] },
        {
          ...drawing,
          entities: [...drawing.entities, { id: newEntityId("pt"), type: "point", layer: s.activeLayer, at: p }],
        },
      );
    case "text":
      return { ...s, points: [], request: { kind: "text", at: p } };
    case "polyline":
    case "hatch": {
      // A point on top of the last one (the second click of a double click) adds no zero-length segment.
      const last = s.points.at(-1);
      return last && last.x === p.x && last.y === p.y ? s : { ...s, points };
    }
    case "measure":
      if (points.length < 2) return { ...s, points, readout: undefined };
      return { ...s, points: [], readout: measureReadout(points[0] as CadPoint, p) };
    case "leader":
      if (points.length < 2) return { ...s, points };
      return { ...s, points: [], request: { kind: "note", from: points[0] as CadPoint, to: p } };
    case "line":
    case "rect":
    case "circle":
    case "arc":
    case "ellipse":
    case "dimension": {
      if (points.length < (countOf(s.tool) ?? 2)) return { ...s, points };
      const prefix = { line: "l", rect: "r", circle: "c", arc: "a", ellipse: "el", dimension: "d" }[s.tool];
      const entity = entityFromPoints(s.tool, points, newEntityId(prefix), s.activeLayer);
      if (!entity) return { ...s, points: [] };
      return commitDrawing({ ...s, points: [] }, { ...drawing, entities: [...drawing.entities, entity] });
    }
    default:
      return { ...s, points: [...s.points.slice(-1), p] };
  }
}

// A typed coordinate: undefined when it cannot be used (it needs a point placed first).
export function placeTyped(s: CadEditorState, coordinate: CadCoordinate): CadEditorState | undefined {
  const p = resolveCoordinate(coordinate, s.points.at(-1), s.pointer);
  return p ? placePoint(s, p) : undefined;
}

export function answerRequest(s: CadEditorState, answer: string | null): CadEditorState {
  const request = s.request;
  const cleared = { ...s, request: undefined };
  if (!request || !answer) return cleared;
  const drawing = drawingOf(s);
  const entity: CadEntity =
    request.kind === "text"
      ? { id: newEntityId("t"), type: "text", layer: s.activeLayer, at: request.at, text: answer, height: 3.5 }
      : {
          id: newEntityId("ld"),
          type: "leader",
          layer: s.activeLayer,
          from: request.from,
          to: request.to,
          text: answer,
          height: 3.5,
        };
  return commitDrawing(cleared, { ...drawing, entities: [...drawing.entities, entity] });
}

// Enter (or an empty Enter on the command line): finish a polyline open, or a hatch.
export function finishShape(s: CadEditorState, closed = false): CadEditorState {
  const drawing = drawingOf(s);
  if (s.tool === "hatch")
    return applyOp({ ...s, points: [] }, finishHatch(drawing, s.points, s.activeLayer, s.hatchPattern, s.hatchSpacing));
  if (s.tool !== "polyline") return s;
  if (s.points.length < 2) return { ...s, points: [] };
  const polyline: CadEntity = {
    id: newEntityId("p"),
    type: "polyline",
    layer: s.activeLayer,
    points: s.points,
    closed,
  };
  return commitDrawing({ ...s, points: [] }, { ...drawing, entities: [...drawing.entities, polyline] });
}

export function escape(s: CadEditorState): CadEditorState {
  const { filletFirst: _f, readout: _r, request: _q, ...rest } = s;
  return { ...rest, points: [], selection: [], drag: { kind: "none" } };
}

export interface PointerInput {
  screen: CadPoint;
  button: number;
  shift: boolean;
  alt: boolean;
}

function pickAt(s: CadEditorState, screen: CadPoint): string | undefined {
  const drawing = drawingOf(s);
  return hitTest(drawing, toModel(s.view, screen), 6 * s.view.scale, layerLookup(drawing.layers));
}

export function pointerDown(s: CadEditorState, e: PointerInput): CadEditorState {
  if (e.button === 1) return { ...s, drag: { kind: "pan", last: e.screen } };
  if (e.button === 2) return s.tool === "polyline" ? finishShape(s, true) : s;
  if (e.button !== 0) return s;
  const raw = toModel(s.view, e.screen);
  const drawing = drawingOf(s);
  if (s.tool === "select") {
    const hit = pickAt(s, e.screen);
    if (!hit) {
      return {
        ...s,
        selection: e.shift ? s.selection : [],
        drag: { kind: "marquee", from: raw, to: raw, shift: e.shift },
      };
    }
    let selection = s.selection;
    if (e.shift) selection = selection.includes(hit) ? selection.filter((id) => id !== hit) : [...selection, hit];
    else if (!selection.includes(hit)) selection = [hit];
    if (!selection.includes(hit)) return { ...s, selection };
    const start = snapAt({ ...s, points: [] }, e.screen, new Set(selection)).point;
    return { ...s, selection, drag: { kind: "move", start, current: start, copy: e.alt, ids: selection } };
  }
  const click = raw;
  switch (s.tool) {
    case "trim":
    case "extend":
    case "offset": {
      const hit = pickAt(s, e.screen);
      if (!hit) return s;
      const op = s.tool === "trim" ? trimLine : s.tool === "extend" ? extendLine : undefined;
      return applyOp(s, op ? op(drawing, hit, click) : offsetEntity(drawing, hit, click, s.offsetDistance));
    }
    case "fillet": {
      const hit = pickAt(s, e.screen);
      if (!hit) return s;
      if (!s.filletFirst) return { ...s, filletFirst: hit, selection: [hit] };
      const result = filletLines(drawing, s.filletFirst, hit, s.filletRadius);
      return { ...applyOp(s, result), filletFirst: undefined, selection: result.ok ? result.selection : [] };
    }
    default:
      return placePoint({ ...s, snap: undefined }, snapAt(s, e.screen).point);
  }
}

export function pointerMove(s: CadEditorState, screen: CadPoint, alt: boolean): CadEditorState {
  const pointer = toModel(s.view, screen);
  const drag = s.drag;
  switch (drag.kind) {
    case "pan":
      return {
        ...s,
        pointer,
        view: {
          ...s.view,
          ox: s.view.ox - (screen.x - drag.last.x) * s.view.scale,
          oy: s.view.oy + (screen.y - drag.last.y) * s.view.scale,
        },
        drag: { ...drag, last: screen },
      };
    case "marquee":
      return { ...s, pointer, drag: { ...drag, to: pointer } };
    case "move": {
      const snapped = snapAt({ ...s, points: [] }, screen, new Set(drag.ids));
      return { ...s, pointer, snap: snapped.snap, drag: { ...drag, current: snapped.point, copy: alt } };
    }
    case "none": {
      if (s.tool === "select") return { ...s, pointer, snap: undefined };
      const snapped = snapAt(s, screen);
      return { ...s, pointer, snap: snapped.snap };
    }
  }
}

export function pointerUp(s: CadEditorState): CadEditorState {
  const drag = s.drag;
  const done = { ...s, drag: { kind: "none" } as CadDrag, snap: undefined };
  const drawing = drawingOf(s);
  if (drag.kind === "marquee") {
    const minX = Math.min(drag.from.x, drag.to.x);
    const maxX = Math.max(drag.from.x, drag.to.x);
    const minY = Math.min(drag.from.y, drag.to.y);
    const maxY = Math.max(drag.from.y, drag.to.y);
    if (minX === maxX || minY === maxY) return done;
    const layers = layerLookup(drawing.layers);
    const inside = drawing.entities
      .filter((e) => {
        const layer = layers(e.layer);
        if (layer && (!layer.visible || layer.locked)) return false;
        const b = entityBounds(e);
        return b.min.x >= minX && b.max.x <= maxX && b.min.y >= minY && b.max.y <= maxY;
      })
      .map((e) => e.id);
    if (inside.length === 0) return done;
    return { ...done, selection: drag.shift ? [...new Set([...s.selection, ...inside])] : inside };
  }
  if (drag.kind === "move") {
    const dx = drag.current.x - drag.start.x;
    const dy = drag.current.y - drag.start.y;
    if (dx === 0 && dy === 0) return done;
    const ids = new Set(drag.ids);
    const moved = drawing.entities.filter((e) => ids.has(e.id)).map((e) => translateEntity(e, dx, dy));
    if (drag.copy) {
      const copies = moved.map((e) => ({ ...e, id: newEntityId("c") }));
      return commitDrawing(
        done,
        { ...drawing, entities: [...drawing.entities, ...copies] },
        copies.map((e) => e.id),
      );
    }
    return commitDrawing(
      done,
      { ...drawing, entities: [...drawing.entities.filter((e) => !ids.has(e.id)), ...moved] },
      drag.ids,
    );
  }
  return done;
}

// The entities shown while a move is dragged: the moved ones at their new place.
export function shownEntities(s: CadEditorState): readonly CadEntity[] {
  const drawing = drawingOf(s);
  const drag = s.drag;
  if (drag.kind !== "move") return drawing.entities;
  const dx = drag.current.x - drag.start.x;
  const dy = drag.current.y - drag.start.y;
  const ids = new Set(drag.ids);
  const moved = drawing.entities.filter((e) => ids.has(e.id)).map((e) => translateEntity(e, dx, dy));
  return drag.copy ? [...drawing.entities, ...moved] : [...drawing.entities.filter((e) => !ids.has(e.id)), ...moved];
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
