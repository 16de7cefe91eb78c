// The pointer on the sheet: picking, selecting, marquees, dragging moves and the tools that pick an entity.
import {
  entityBounds,
  extendLine,
  filletLines,
  hitTest,
  layerLookup,
  newEntityId,
  offsetEntity,
  translateEntity,
  trimLine,
  type CadEntity,
  type CadPoint,
} from "@kirv/cad";
import { applyOp, commitDrawing, drawingOf, type CadDrag, type CadEditorState } from "./editorState";
import { finishShape, placePoint, snapAt } from "./placing";
import { toModel } from "./view";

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
