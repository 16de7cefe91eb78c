import { describe, expect, it } from "vitest";
import { emptyDrawing, parseCoordinate, type CadDrawing, type CadEntity, type SelectionTransform } from "@kirv/cad";
import {
  chooseTool,
  createEditorState,
  drawingOf,
  escape,
  polarArraySelected,
  selectAll,
  transformSelected,
  type CadEditorState,
} from "./editorState";
import { answerRequest, finishShape, placeTyped } from "./placing";
import { pointerDown, pointerMove, pointerUp } from "./pointer";
import { canUndo } from "./history";
import { clampScale, wheelZoom } from "./view";

// 1 mm per pixel with the model origin at the screen's top left: screen (x, y) is model (x, −y).
const view = { scale: 1, ox: 0, oy: 0 };
const at = (x: number, y: number) => ({ x, y: -y });
const line = (id: string, a: [number, number], b: [number, number], layer = "0"): CadEntity => ({
  id,
  layer,
  type: "line",
  a: { x: a[0], y: a[1] },
  b: { x: b[0], y: b[1] },
});
const start = (...entities: CadEntity[]) => {
  const drawing: CadDrawing = { ...emptyDrawing(), entities };
  return { ...createEditorState(drawing, "Sheet", view), gridSnap: false };
};
const click = (s: CadEditorState, x: number, y: number, mods: { shift?: boolean; alt?: boolean } = {}) =>
  pointerUp(pointerDown(s, { screen: at(x, y), button: 0, shift: !!mods.shift, alt: !!mods.alt }));
const typed = (s: CadEditorState, ...texts: string[]) =>
  texts.reduce<CadEditorState>((x, t) => placeTyped(x, parseCoordinate(t)!) ?? x, s);

describe("drawing with tools", () => {
  it("makes a 100 mm line from typed coordinates, on the active layer", () => {
    const s = typed({ ...chooseTool(start(), "line"), activeLayer: "WIRING" }, "0,0", "@100,0");
    expect(drawingOf(s).entities).toEqual([
      expect.objectContaining({ type: "line", layer: "WIRING", a: { x: 0, y: 0 }, b: { x: 100, y: 0 } }),
    ]);
    expect(canUndo(s.history)).toBe(true);
  });

  it("refuses a relative coordinate with no point placed", () => {
    expect(placeTyped(chooseTool(start(), "line"), parseCoordinate("@30,0")!)).toBeUndefined();
  });

  it("snaps a click onto a nearby endpoint", () => {
    let s = chooseTool(start(line("a", [0, 0], [100, 0])), "line");
    s = click(s, 104, 3);
    s = click(s, 100, 50);
    expect(drawingOf(s).entities[1]).toMatchObject({ a: { x: 100, y: 0 }, b: { x: 100, y: 50 } });
  });

  it("finishes a polyline open with Enter, closed with a right click, and not with one point", () => {
    const base = typed(chooseTool(start(), "polyline"), "0,0", "10,0", "10,10");
    expect(drawingOf(finishShape(base)).entities[0]).toMatchObject({ type: "polyline", closed: false });
    const closed = pointerDown(base, { screen: at(0, 0), button: 2, shift: false, alt: false });
    expect(drawingOf(closed).entities[0]).toMatchObject({ closed: true });
    expect(drawingOf(finishShape(typed(chooseTool(start(), "polyline"), "0,0"))).entities).toEqual([]);
  });

  it.each<[string, (s: CadEditorState) => CadEditorState]>([
    [
      "clicks, the last one clicked twice by a double click",
      (s) => click(click(click(click(s, 0, 0), 10, 0), 10, 10), 10, 10),
    ],
    ["typed points, the last one typed twice", (s) => typed(s, "0,0", "10,0", "10,10", "@0,0")],
  ])("a polyline from %s has one vertex per corner", (_, place) => {
    const s = finishShape(place(chooseTool(start(), "polyline")));
    expect(drawingOf(s).entities[0]).toMatchObject({
      type: "polyline",
      points: [
        { x: 0, y: 0 },
        { x: 10, y: 0 },
        { x: 10, y: 10 },
      ],
    });
  });

  it("asks for a text and adds it only when answered", () => {
    const s = click(chooseTool(start(), "text"), 10, 10);
    expect(s.request).toEqual({ kind: "text", at: { x: 10, y: 10 } });
    expect(drawingOf(answerRequest(s, "Pump P1")).entities[0]).toMatchObject({
      type: "text",
      text: "Pump P1",
      height: 3.5,
    });
    expect(drawingOf(answerRequest(s, "")).entities).toEqual([]);
    expect(drawingOf(answerRequest(s, null)).entities).toEqual([]);
  });

  it("fillets two clicked lines into a corner", () => {
    let s = chooseTool(start(line("a", [0, 0], [40, 0]), line("b", [50, 10], [50, 60])), "fillet");
    s = click(s, 20, 0);
    expect(s.filletFirst).toBe("a");
    s = click(s, 50, 30);
    expect(drawingOf(s).entities[0]).toMatchObject({ b: { x: 50, y: 0 } });
    expect(s.filletFirst).toBeUndefined();
  });
});

describe("selecting and moving", () => {
  const two = () =>
    start(line("a", [0, 0], [20, 0]), line("b", [0, 50], [20, 50]), line("locked", [0, 80], [20, 80], "L"));
  const withLocked = () => {
    const s = two();
    const d = drawingOf(s);
    return {
      ...s,
      history: {
        ...s.history,
        snapshots: [{ ...d, layers: [...d.layers, { name: "L", color: "0F1A24", visible: true, locked: true }] }],
      },
    };
  };

  it("toggles with Shift and keeps a selected group on a plain click", () => {
    let s = click(two(), 10, 0);
    expect(s.selection).toEqual(["a"]);
    s = click(s, 10, 50, { shift: true });
    expect(s.selection).toEqual(["a", "b"]);
    s = click(s, 10, 0);
    expect(s.selection).toEqual(["a", "b"]);
    s = click(s, 10, 0, { shift: true });
    expect(s.selection).toEqual(["b"]);
  });

  it.each([
    ["left to right", [-5, 60], [30, -5]],
    ["right to left", [30, -5], [-5, 60]],
  ])("a marquee drawn %s selects what lies wholly inside", (_, from, to) => {
    let s = pointerDown(withLocked(), { screen: at(from[0]!, from[1]!), button: 0, shift: false, alt: false });
    s = pointerUp(pointerMove(s, at(to[0]!, to[1]!), false));
    expect(s.selection).toEqual(["a", "b"]);
  });

  it("select all leaves locked layers out", () => {
    expect(selectAll(withLocked()).selection).toEqual(["a", "b"]);
  });

  it.each([
    [false, ["b", "locked", "a"], 3],
    [true, ["a", "b", "locked", "c"], 4],
  ])("a drag with Alt %s moves or copies as one commit", (alt, order, count) => {
    let s = click(two(), 10, 0);
    s = pointerDown(s, { screen: at(10, 0), button: 0, shift: false, alt });
    s = pointerUp(pointerMove(s, at(10, -20), alt));
    const entities = drawingOf(s).entities;
    expect(entities).toHaveLength(count);
    expect(entities.map((e) => e.id.replace(/\d+_.*/, ""))).toEqual(order);
    expect(entities.at(-1)).toMatchObject({ a: { x: 0, y: -20 } });
  });

  it("escape drops points and the selection", () => {
    const s = escape({ ...typed(chooseTool(start(), "line"), "0,0"), selection: ["x"] });
    expect([s.points, s.selection]).toEqual([[], []]);
  });
});

describe("rotate, mirror, scale and polar array turn about the snapped point", () => {
  // A 10 mm line from (20,0) to (30,0), selected; a point entity at (0,0) to snap to.
  const ready = (hover: boolean) => {
    let s = start(line("a", [20, 0], [30, 0]), { id: "o", layer: "0", type: "point", at: { x: 0, y: 0 } });
    s = chooseTool({ ...s, selection: ["a"] }, "line");
    return hover ? pointerMove(s, at(2, 1), false) : s;
  };
  const ends = (s: CadEditorState, id = "a") => {
    const e = drawingOf(s).entities.find((x) => x.id === id);
    return e?.type === "line"
      ? [e.a, e.b].map((q) => [Math.round(q.x * 1e9) / 1e9 + 0, Math.round(q.y * 1e9) / 1e9 + 0])
      : [];
  };
  it.each<[SelectionTransform, number[][], number[][]]>([
    [
      "rotate-cw",
      [
        [0, -20],
        [0, -30],
      ],
      [
        [25, 5],
        [25, -5],
      ],
    ],
    [
      "rotate-ccw",
      [
        [0, 20],
        [0, 30],
      ],
      [
        [25, -5],
        [25, 5],
      ],
    ],
    [
      "mirror-h",
      [
        [-20, 0],
        [-30, 0],
      ],
      [
        [30, 0],
        [20, 0],
      ],
    ],
    [
      "mirror-v",
      [
        [20, 0],
        [30, 0],
      ],
      [
        [20, 0],
        [30, 0],
      ],
    ],
    [
      "scale-2",
      [
        [40, 0],
        [60, 0],
      ],
      [
        [15, 0],
        [35, 0],
      ],
    ],
    [
      "scale-half",
      [
        [10, 0],
        [15, 0],
      ],
      [
        [22.5, 0],
        [27.5, 0],
      ],
    ],
  ])("%s: about the snap when there is one, else the selection's centre", (kind, snapped, unsnapped) => {
    const hovered = ready(true);
    expect(hovered.snap).toMatchObject({ point: { x: 0, y: 0 } });
    expect(ends(transformSelected(hovered, kind))).toEqual(snapped);
    expect(ends(transformSelected(ready(false), kind))).toEqual(unsnapped);
  });

  it("a polar array of 4 about the snapped centre puts no copy on the original", () => {
    const s = polarArraySelected(ready(true), { count: 4, total: 360, rotateCopies: true });
    const copies = drawingOf(s).entities.filter((e) => e.id.startsWith("ap"));
    expect(copies.map((c) => ends(s, c.id))).toEqual([
      [
        [0, 20],
        [0, 30],
      ],
      [
        [-20, 0],
        [-30, 0],
      ],
      [
        [0, -20],
        [0, -30],
      ],
    ]);
  });
});

describe("view", () => {
  it("zooms about the pointer within the limits", () => {
    const zoomed = wheelZoom({ scale: 1, ox: 0, oy: 0 }, { x: 100, y: 100 }, -1);
    expect(zoomed.scale).toBeCloseTo(1 / 1.12);
    expect(zoomed.ox + 100 * zoomed.scale).toBeCloseTo(100);
    expect(wheelZoom({ scale: 0.01, ox: 0, oy: 0 }, { x: 0, y: 0 }, -1).scale).toBe(0.01);
    expect(wheelZoom({ scale: 200, ox: 0, oy: 0 }, { x: 0, y: 0 }, 1).scale).toBe(200);
    expect(clampScale(1e9)).toBe(200);
  });
});
