import { describe, expect, it } from "vitest";
import {
  activeTheme,
  brightness,
  centreOf,
  chooseCustomTheme,
  chooseTheme,
  colourIndex,
  dimensionGeometry,
  drawingBounds,
  entityBounds,
  formatLength,
  hatchLines,
  hitTest,
  inkOnTheme,
  layerLookup,
  mirrorThrough,
  rotationAbout,
  scalingAbout,
  segmentsOf,
  snapPoint,
  transformEntity,
  translateEntity,
  defaultSnapOptions,
  type CadEntity,
  type CadLayer,
  type EntityOf,
} from "../src";
import { line, p } from "./support/entities";

const dim = (a: [number, number], b: [number, number], offset: number, label?: string): EntityOf<"dimension"> => ({
  id: "d",
  layer: "0",
  type: "dimension",
  a: p(...a),
  b: p(...b),
  offset,
  height: 3.5,
  ...(label ? { label } : {}),
});

describe("dimension geometry", () => {
  it("places line, witness lines and text", () => {
    const g = dimensionGeometry(dim([0, 0], [100, 0], 10));
    expect(g.line).toEqual([p(0, 10), p(100, 10)]);
    expect(g.witness[0][0].y).toBeCloseTo(1.4);
    expect(g.witness[0][1].y).toBeCloseTo(12.8);
    expect(g.text).toEqual({ at: p(50, 11.75), angle: 0, value: "100" });
  });

  it("never reads upside down, and arrows point outwards", () => {
    const g = dimensionGeometry(dim([100, 0], [0, 0], 10));
    expect(g.text.angle).toBe(0);
    expect(dimensionGeometry(dim([0, 0], [0, -50], 5)).text.angle).toBe(90);
    const fwd = dimensionGeometry(dim([0, 0], [100, 0], 0));
    expect(fwd.arrows[0][1].x).toBeGreaterThan(0);
    expect(fwd.arrows[2][1].x).toBeLessThan(100);
  });

  it("uses the label, and a negative offset puts witness lines to the right", () => {
    expect(dimensionGeometry(dim([0, 0], [10, 0], 0, "L1")).text.value).toBe("L1");
    const g = dimensionGeometry(dim([0, 0], [100, 0], -10));
    expect(g.witness[0][0].y).toBeCloseTo(-1.4);
    expect(g.witness[0][1].y).toBeCloseTo(-12.8);
  });

  it("stays finite for coincident points", () => {
    const g = dimensionGeometry(dim([5, 5], [5, 5], 10));
    expect([g.line, ...g.arrows, ...g.witness].flat().every((q) => Number.isFinite(q.x) && Number.isFinite(q.y))).toBe(
      true,
    );
  });

  it.each([
    [12.34, "12.3"],
    [12.96, "13"],
    [12, "12"],
    [0.04, "0"],
  ])("formatLength(%d) is %s", (v, text) => expect(formatLength(v)).toBe(text));
});

describe("bounds", () => {
  it.each<[CadEntity, [number, number, number, number]]>([
    [line("l", [10, 5], [0, 20]), [0, 5, 10, 20]],
    [{ id: "a", layer: "0", type: "arc", c: p(0, 0), r: 5, start: 0, end: 10 }, [-5, -5, 5, 5]],
    [{ id: "t", layer: "0", type: "text", at: p(0, 0), text: "ABCDE", height: 2 }, [0, 0, 6, 2]],
    [{ id: "e", layer: "0", type: "ellipse", c: p(1, 1), rx: 3, ry: 2 }, [-2, -1, 4, 3]],
    [{ id: "ld", layer: "0", type: "leader", from: p(0, 0), to: p(10, 10), text: "AB", height: 5 }, [0, 0, 16, 15]],
  ])("of %j", (e, [x1, y1, x2, y2]) => {
    const b = entityBounds(e);
    expect([b.min.x, b.min.y, b.max.x, b.max.y].map((v) => Math.round(v * 1e9) / 1e9)).toEqual([x1, y1, x2, y2]);
  });

  it("of a drawing: the union, none when empty; centre (0,0) for no entities", () => {
    expect(drawingBounds({ entities: [] })).toBeUndefined();
    expect(drawingBounds({ entities: [line("a", [0, 0], [1, 1]), line("b", [5, -5], [6, 0])] })).toEqual({
      min: p(0, -5),
      max: p(6, 1),
    });
    expect(centreOf([])).toEqual(p(0, 0));
  });
});

describe("segments and hatch", () => {
  it("gives a rect's four edges and a closed polyline's closing segment", () => {
    expect(segmentsOf({ id: "r", layer: "0", type: "rect", a: p(10, 10), b: p(0, 0) })).toHaveLength(4);
    const poly = (closed: boolean, n: number): CadEntity => ({
      id: "p",
      layer: "0",
      type: "polyline",
      points: Array.from({ length: n }, (_, i) => p(i, i * i)),
      closed,
    });
    expect(segmentsOf(poly(true, 3))).toHaveLength(3);
    expect(segmentsOf(poly(true, 2))).toHaveLength(1);
    expect(segmentsOf(poly(false, 3))).toHaveLength(2);
    expect(segmentsOf({ id: "c", layer: "0", type: "circle", c: p(0, 0), r: 1 })).toEqual([]);
  });

  const square = [p(0, 0), p(100, 0), p(100, 100), p(0, 100)];
  it.each([
    [4, 0, 25],
    [0.01, 0, 0],
    [0, 0, 0],
    [-1, 0, 0],
  ])("a 100 mm square at spacing %d, angle %d: %d lines", (spacing, angle, count) => {
    expect(hatchLines(square, spacing, angle)).toHaveLength(count);
  });

  it("keeps lines inside the polygon at an angle, and gives none for two points", () => {
    const lines = hatchLines(square, 10, 45);
    expect(lines.length).toBeGreaterThan(10);
    for (const s of lines.flat()) {
      expect(s.x).toBeGreaterThan(-1e-6);
      expect(s.x).toBeLessThan(100 + 1e-6);
      expect(s.y).toBeGreaterThan(-1e-6);
      expect(s.y).toBeLessThan(100 + 1e-6);
    }
    expect(hatchLines([p(0, 0), p(1, 1)], 1, 0)).toEqual([]);
  });

  it("pairs crossings of a concave polygon", () => {
    const u = [p(0, 0), p(30, 0), p(30, 30), p(20, 30), p(20, 10), p(10, 10), p(10, 30), p(0, 30)];
    const atY20 = hatchLines(u, 10, 0).filter(([a]) => Math.abs(a.y - 20) < 1e-9);
    expect(atY20.map(([a, b]) => [a.x, b.x])).toEqual([
      [0, 10],
      [20, 30],
    ]);
  });
});

describe("hitTest", () => {
  const layers: CadLayer[] = [
    { name: "0", color: "0F1A24", visible: true, locked: false },
    { name: "HIDDEN", color: "0F1A24", visible: false, locked: false },
    { name: "LOCKED", color: "0F1A24", visible: true, locked: true },
  ];
  const entities: CadEntity[] = [
    line("first", [0, 0], [100, 0]),
    line("second", [0, 0], [100, 0]),
    line("hidden", [0, 50], [100, 50], "HIDDEN"),
    line("locked", [0, 60], [100, 60], "LOCKED"),
    line("unknown-layer", [0, 70], [100, 70], "NOPE"),
    { id: "arc", layer: "0", type: "arc", c: p(200, 0), r: 10, start: 0, end: 90 },
    { id: "ell", layer: "0", type: "ellipse", c: p(300, 0), rx: 20, ry: 10 },
    { id: "circ", layer: "0", type: "circle", c: p(400, 0), r: 10 },
  ];
  const drawing = { entities };
  it.each([
    [p(50, 1), "first"],
    [p(50, 50), undefined],
    [p(50, 60), undefined],
    [p(50, 71), "unknown-layer"],
    [p(207.07, 7.07), "arc"],
    [p(190, 0), undefined],
    [p(200, -10), undefined],
    [p(320, 1), "ell"],
    [p(300, 10.5), "ell"],
    [p(300, 0), undefined],
    [p(400, 0), undefined],
    [p(410.5, 0), "circ"],
    [p(50, 20), undefined],
  ])("at %j picks %s", (q, id) => {
    expect(hitTest(drawing, q, 2, layerLookup(layers))).toBe(id);
  });

  it("picks the arc end when the point lies outside its sweep", () => {
    expect(hitTest(drawing, p(211, 1), 2, layerLookup(layers))).toBe("arc");
  });

  it("picks the nearest, not the first, within the tolerance", () => {
    const near = { entities: [line("far", [0, 1.5], [10, 1.5]), line("near", [0, 0.5], [10, 0.5])] };
    expect(hitTest(near, p(5, 0), 2, layerLookup([]))).toBe("near");
  });
});

describe("transforms", () => {
  it("moves every point of every kind", () => {
    const moved = translateEntity(
      { id: "ld", layer: "0", type: "leader", from: p(0, 0), to: p(1, 1), text: "x", height: 2 },
      5,
      -5,
    );
    expect(moved).toMatchObject({ from: p(5, -5), to: p(6, -4) });
    expect(
      translateEntity(
        { id: "h", layer: "0", type: "hatch", points: [p(0, 0)], pattern: "solid", spacing: 1, angle: 0 },
        1,
        1,
      ),
    ).toMatchObject({
      points: [p(1, 1)],
    });
  });

  it("rotates a rect by 90 about its centre to exchanged width and height", () => {
    const r: CadEntity = { id: "r", layer: "0", type: "rect", a: p(0, 0), b: p(40, 20) };
    const turned = transformEntity(r, rotationAbout(p(20, 10), 90), { angleDelta: 90 });
    const b = entityBounds(turned);
    expect([b.max.x - b.min.x, b.max.y - b.min.y]).toEqual([20, 40]);
  });

  it.each([
    ["left-right", 90, 180],
    ["top-bottom", -90, 0],
  ] as const)("mirrors an arc 0..90 %s to %d..%d", (mirror, start, end) => {
    const arc: CadEntity = { id: "a", layer: "0", type: "arc", c: p(0, 0), r: 5, start: 0, end: 90 };
    expect(transformEntity(arc, mirrorThrough(p(0, 0), mirror), { mirror })).toMatchObject({ start, end });
  });

  it("turns arc angles modulo 360, exchanges ellipse axes on quarter turns, scales sizes", () => {
    const arc: CadEntity = { id: "a", layer: "0", type: "arc", c: p(0, 0), r: 5, start: 0, end: 90 };
    expect(transformEntity(arc, rotationAbout(p(0, 0), -90), { angleDelta: -90 })).toMatchObject({
      start: 270,
      end: 0,
    });
    const e: CadEntity = { id: "e", layer: "0", type: "ellipse", c: p(0, 0), rx: 4, ry: 2 };
    expect(transformEntity(e, rotationAbout(p(0, 0), 270), { angleDelta: 270 })).toMatchObject({ rx: 2, ry: 4 });
    expect(transformEntity(e, rotationAbout(p(0, 0), 180), { angleDelta: 180 })).toMatchObject({ rx: 4, ry: 2 });
    const d = dim([0, 0], [10, 0], 5);
    expect(transformEntity(d, scalingAbout(p(0, 0), 2), { scale: 2 })).toMatchObject({
      b: p(20, 0),
      offset: 10,
      height: 3.5,
    });
    expect(transformEntity(d, mirrorThrough(p(0, 0), "left-right"), { mirror: "left-right" })).toMatchObject({
      offset: -5,
    });
  });
});

describe("snapping", () => {
  const layers: CadLayer[] = [{ name: "HIDDEN", color: "0F1A24", visible: false, locked: false }];
  const options = { ...defaultSnapOptions, reach: 10 };
  it("prefers an endpoint to a nearer centre", () => {
    const drawing = {
      layers,
      entities: [line("l", [0, 0], [-50, 0]), { id: "c", layer: "0", type: "circle", c: p(8, 0), r: 3 } as CadEntity],
    };
    expect(snapPoint(drawing, p(7, 0), new Set(), undefined, options).snap).toEqual({
      point: p(0, 0),
      kind: "endpoint",
    });
  });

  it("ignores the given ids and hidden layers, and falls back to the grid", () => {
    const drawing = { layers, entities: [line("l", [1, 1], [-50, 1]), line("h", [2, 2], [50, 2], "HIDDEN")] };
    expect(snapPoint(drawing, p(3, 3), new Set(["l"]), undefined, options)).toEqual({ point: p(0, 0) });
    expect(snapPoint(drawing, p(16, 3), new Set(["l"]), undefined, { ...options, gridSnap: false })).toEqual({
      point: p(16, 3),
    });
  });

  it("offers the perpendicular foot from the last point, and quadrants of an arc", () => {
    const drawing = { layers: [], entities: [line("l", [0, 0], [100, 0])] };
    expect(snapPoint(drawing, p(40, 2), new Set(), p(40, 30), options).snap).toEqual({
      point: p(40, 0),
      kind: "perpendicular",
    });
    const arc = {
      layers: [],
      entities: [{ id: "a", layer: "0", type: "arc", c: p(0, 0), r: 20, start: 0, end: 10 } as CadEntity],
    };
    expect(snapPoint(arc, p(-19, 1), new Set(), undefined, options).snap).toEqual({
      point: p(-20, 0),
      kind: "quadrant",
    });
  });

  it("rounds the direction with ortho and keeps the distance", () => {
    const result = snapPoint({ layers: [], entities: [] }, p(30, 4), new Set(), p(0, 0), {
      ...options,
      ortho: true,
      gridSnap: false,
    });
    expect(result.point.x).toBeCloseTo(Math.hypot(30, 4));
    expect(result.point.y).toBeCloseTo(0);
  });
});

describe("colours and themes", () => {
  it("maps colours to DXF indices ignoring case, else 7", () => {
    expect(colourIndex("ff0000")).toBe(1);
    expect(colourIndex("C0C0C0")).toBe(9);
    expect(colourIndex("2C9A9E")).toBe(7);
  });

  it.each([
    [null, null, "black", true],
    ["paper", null, "paper", false],
    ["nonsense", null, "black", true],
    ["custom", "#FFFFFF", "custom", false],
    ["custom", "#101010", "custom", true],
    ["slate", "not a colour", "slate", true],
  ])("stored %s / %s is %s", (id, custom, expected, dark) => {
    const t = activeTheme(id, custom);
    expect([t.id, t.dark]).toEqual([expected, dark]);
  });

  it("a light custom theme takes Paper's grid and selection colours", () => {
    expect(activeTheme("custom", "#FFFFFF")).toMatchObject({
      name: "Custom",
      background: "#FFFFFF",
      grid: "#EEF2F5",
      selection: "#2C9A9E",
    });
  });

  it("stores choices", () => {
    const store = new Map<string, string>();
    const storage = { setItem: (k: string, v: string) => store.set(k, v), removeItem: (k: string) => store.delete(k) };
    chooseCustomTheme(storage, "#123456");
    expect(Object.fromEntries(store)).toEqual({ "kirv.cad.theme": "custom", "kirv.cad.theme.custom": "#123456" });
    chooseTheme(storage, "cream");
    expect(Object.fromEntries(store)).toEqual({ "kirv.cad.theme": "cream" });
  });

  it("corrects layer colours that vanish on the theme", () => {
    expect(brightness("#FFFFFF")).toBeCloseTo(255);
    expect(inkOnTheme("0F1A24", { dark: true })).toBe("#E6ECF1");
    expect(inkOnTheme("FFFF00", { dark: false })).toBe("#0F1A24");
    expect(inkOnTheme("B4531A", { dark: true })).toBe("#B4531A");
  });
});
