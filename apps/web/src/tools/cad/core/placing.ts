// Points placed by a click or a typed coordinate, the answers the tools ask for, and finishing a shape.
import {
  defaultSnapOptions,
  entityFromPoints,
  finishHatch,
  measureReadout,
  newEntityId,
  resolveCoordinate,
  snapPoint,
  type CadCoordinate,
  type CadEntity,
  type CadPoint,
} from "@kirv/cad";
import { applyOp, commitDrawing, drawingOf, type CadEditorState } from "./editorState";
import { countOf } from "./tools";
import { toModel } from "./view";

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
