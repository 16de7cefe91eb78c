import { describe, expect, it } from "vitest";
import {
  ARRAY_LIMIT_NOTE,
  copySelection,
  duplicate,
  emptyDrawing,
  erase,
  EXTEND_NOTE,
  extendLine,
  FILLET_NOTE,
  filletLines,
  finishHatch,
  HATCH_NOTE,
  insertSheetFrame,
  insertSymbol,
  insertTemplate,
  measureReadout,
  moveToLayer,
  nudge,
  OFFSET_NOTE,
  offsetEntity,
  operationCentre,
  paste,
  polarArray,
  readAnswer,
  rectangularArray,
  transformSelection,
  TRIM_NOTE,
  trimLine,
  cutSelection,
  zoomToBounds,
  type CadDrawing,
  type CadEntity,
  type OpResult,
} from "../src";
import { line, p } from "./support/entities";

const drawingOf = (...entities: CadEntity[]): CadDrawing => ({ ...emptyDrawing(), entities });
const byId = (r: OpResult, id: string) => (r.ok ? r.drawing.entities.find((e) => e.id === id) : undefined);
const allFinite = (d: CadDrawing) => JSON.stringify(d).match(/null|NaN|Infinity/) === null;

describe("trim", () => {
  const crossed = drawingOf(
    line("t", [0, 0], [100, 0]),
    line("x1", [30, -10], [30, 10]),
    line("x2", [70, -10], [70, 10]),
  );
  it.each([
    [50, p(70, 0), p(100, 0)],
    [80, p(0, 0), p(70, 0)],
    [10, p(30, 0), p(100, 0)],
  ])("clicked at x %d keeps %j to %j", (x, a, b) => {
    const result = trimLine(crossed, "t", p(x, 1));
    expect(byId(result, "t")).toMatchObject({ a, b });
    expect(result.ok && result.selection).toEqual([]);
  });

  it("counts rect edges and polyline segments, not hidden layers", () => {
    const d = drawingOf(
      line("t", [0, 0], [100, 0]),
      { id: "r", layer: "0", type: "rect", a: p(20, -5), b: p(40, 5) },
      line("h", [60, -5], [60, 5], "HIDDEN"),
    );
    d.layers.push({ name: "HIDDEN", color: "0F1A24", visible: false, locked: false });
    expect(byId(trimLine(d, "t", p(70, 0)), "t")).toMatchObject({ a: p(0, 0), b: p(40, 0) });
  });

  it.each([
    ["nothing crosses", drawingOf(line("t", [0, 0], [100, 0])), "t"],
    ["a crossing only at the end", drawingOf(line("t", [0, 0], [100, 0]), line("x", [100, -5], [100, 5])), "t"],
    ["not a line", drawingOf({ id: "t", layer: "0", type: "circle", c: p(0, 0), r: 5 }), "t"],
    ["a zero-length line", drawingOf(line("t", [5, 0], [5, 0]), line("x", [5, -5], [5, 5])), "t"],
  ])("refuses when %s", (_, d, id) => {
    expect(trimLine(d, id, p(50, 0))).toEqual({ ok: false, note: { text: TRIM_NOTE, ms: 4000 } });
  });
});

describe("extend", () => {
  it("moves the end nearer the click to the nearest meeting beyond it", () => {
    const d = drawingOf(line("e", [0, 0], [10, 0]), line("w1", [50, -5], [50, 5]), line("w2", [30, -5], [30, 5]));
    expect(byId(extendLine(d, "e", p(9, 0)), "e")).toMatchObject({ a: p(0, 0), b: p(30, 0) });
    const back = drawingOf(line("e", [0, 0], [10, 0]), line("w", [-20, -5], [-20, 5]));
    expect(byId(extendLine(back, "e", p(1, 0)), "e")).toMatchObject({ a: p(-20, 0), b: p(10, 0) });
  });

  it.each([
    ["meets nothing", drawingOf(line("e", [0, 0], [10, 0]), line("w", [50, 10], [50, 5]))],
    ["is parallel", drawingOf(line("e", [0, 0], [10, 0]), line("w", [20, 0], [30, 0]))],
    ["has no length", drawingOf(line("e", [0, 0], [0, 0]), line("w", [5, -5], [5, 5]))],
  ])("shows the note and changes nothing when the line %s", (_, d) => {
    expect(extendLine(d, "e", p(10, 0))).toEqual({ ok: false, note: { text: EXTEND_NOTE, ms: 4000 } });
  });
});

describe("offset", () => {
  const only = (r: OpResult) => (r.ok ? r.drawing.entities[r.drawing.entities.length - 1] : undefined);
  it.each<[string, CadEntity, [number, number], Partial<CadEntity> & Record<string, unknown>]>([
    ["line to the left", line("s", [0, 0], [100, 0]), [50, 5], { a: p(0, 10), b: p(100, 10) }],
    ["line to the right", line("s", [0, 0], [100, 0]), [50, -5], { a: p(0, -10), b: p(100, -10) }],
    ["circle outwards", { id: "s", layer: "0", type: "circle", c: p(0, 0), r: 20 }, [30, 0], { r: 30 }],
    ["circle inwards", { id: "s", layer: "0", type: "circle", c: p(0, 0), r: 20 }, [5, 0], { r: 10 }],
    [
      "rect outwards",
      { id: "s", layer: "0", type: "rect", a: p(0, 0), b: p(40, 40) },
      [50, 20],
      { a: p(-10, -10), b: p(50, 50) },
    ],
    [
      "rect inwards",
      { id: "s", layer: "0", type: "rect", a: p(0, 0), b: p(40, 40) },
      [20, 20],
      { a: p(10, 10), b: p(30, 30) },
    ],
  ])("%s", (_, entity, click, expected) => {
    const result = offsetEntity(drawingOf(entity), "s", p(...click), 10);
    expect(only(result)).toMatchObject(expected);
    expect(only(result)!.id).toMatch(/^o\d+_/);
    expect(result.ok && result.selection).toEqual([only(result)!.id]);
  });

  it("moves polyline points toward the click side", () => {
    const poly: CadEntity = {
      id: "s",
      layer: "0",
      type: "polyline",
      points: [p(0, 0), p(50, 0), p(100, 0)],
      closed: false,
    };
    expect(only(offsetEntity(drawingOf(poly), "s", p(50, 20), 5))).toMatchObject({
      points: [p(0, 5), p(50, 5), p(100, 5)],
    });
  });

  it.each<[string, CadEntity, number]>([
    ["a radius that would vanish", { id: "s", layer: "0", type: "circle", c: p(0, 0), r: 5 }, 10],
    ["a rect that would turn inside out", { id: "s", layer: "0", type: "rect", a: p(0, 0), b: p(10, 10) }, 6],
    ["a zero distance", line("s", [0, 0], [10, 0]), 0],
    ["a zero-length line", line("s", [3, 3], [3, 3]), 5],
    [
      "a polyline with repeated points",
      { id: "s", layer: "0", type: "polyline", points: [p(0, 0), p(0, 0)], closed: false },
      5,
    ],
    ["a text", { id: "s", layer: "0", type: "text", at: p(0, 0), text: "x", height: 2 }, 5],
  ])("refuses %s", (_, entity, distance) => {
    const click = entity.type === "rect" ? p(5, 5) : p(1, 1);
    expect(offsetEntity(drawingOf(entity), "s", click, distance)).toEqual({
      ok: false,
      note: { text: OFFSET_NOTE, ms: 3000 },
    });
  });
});

describe("fillet", () => {
  it("with radius 0 extends both lines to their crossing", () => {
    const d = drawingOf(line("a", [0, 0], [40, 0]), line("b", [50, 10], [50, 60]));
    const r = filletLines(d, "a", "b", 0);
    expect(byId(r, "a")).toMatchObject({ a: p(0, 0), b: p(50, 0) });
    expect(byId(r, "b")).toMatchObject({ a: p(50, 60), b: p(50, 0) });
    expect(r.ok && r.drawing.entities).toHaveLength(2);
  });

  it("rounds a right angle with a tangent arc of the radius", () => {
    const d = drawingOf(line("a", [0, 0], [100, 0], "WIRING"), line("b", [100, 0], [100, 100]));
    const r = filletLines(d, "a", "b", 10);
    expect(r.ok).toBe(true);
    if (!r.ok) return;
    const arc = r.drawing.entities[2]!;
    expect(arc).toMatchObject({
      type: "arc",
      r: 10,
      layer: "WIRING",
      c: { x: expect.closeTo(90), y: expect.closeTo(10) },
    });
    expect(arc).toMatchObject({ start: expect.closeTo(-90), end: expect.closeTo(0) });
    expect(byId(r, "a")).toMatchObject({ b: { x: expect.closeTo(90), y: expect.closeTo(0) } });
    expect(byId(r, "b")).toMatchObject({ b: { x: expect.closeTo(100), y: expect.closeTo(10) } });
  });

  it.each([
    ["parallel lines", [line("a", [0, 0], [10, 0]), line("b", [0, 5], [10, 5])], 0],
    ["a radius that does not fit", [line("a", [0, 0], [100, 0]), line("b", [100, 0], [100, 5])], 10],
    [
      "a line and a circle",
      [line("a", [0, 0], [10, 0]), { id: "b", layer: "0", type: "circle", c: p(0, 0), r: 1 } as CadEntity],
      0,
    ],
    ["a line meeting at its own end", [line("a", [0, 0], [0, 0]), line("b", [0, 0], [0, 10])], 2],
  ] as const)("refuses %s", (_, entities, radius) => {
    expect(filletLines(drawingOf(...entities), "a", "b", radius)).toEqual({
      ok: false,
      note: { text: FILLET_NOTE, ms: 4000 },
    });
  });
});

describe("duplicate, clipboard, erase, layers, nudge", () => {
  const d = drawingOf(line("a", [0, 0], [10, 0]), line("b", [0, 5], [10, 5]));
  it("duplicates one grid step right and down and selects the copies", () => {
    const r = duplicate(d, ["a"]);
    expect(r.ok && r.drawing.entities[2]).toMatchObject({ a: p(10, -10), b: p(20, -10) });
    expect(r.ok && r.selection[0]).toMatch(/^c\d+_/);
  });

  it("pastes marching down and right, adding missing layers", () => {
    const { clipboard, note } = copySelection(drawingOf(line("a", [0, 0], [10, 0], "EXTRA")), ["a"]);
    expect(note).toEqual({ text: "1 copied.", ms: 2000 });
    const first = paste(d, clipboard);
    const second = paste(first.result.ok ? first.result.drawing : d, first.clipboard);
    expect(second.result.ok && second.result.drawing.entities.at(-1)).toMatchObject({ a: p(20, -20), layer: "EXTRA" });
    expect(second.result.ok && second.result.drawing.layers.filter((l) => l.name === "EXTRA")).toHaveLength(1);
    expect(paste(d, []).result.ok).toBe(false);
  });

  it("cuts into the clipboard and erases", () => {
    const { clipboard, result } = cutSelection(d, ["b"]);
    expect(clipboard.map((e) => e.id)).toEqual(["b"]);
    expect(result.ok && result.drawing.entities.map((e) => e.id)).toEqual(["a"]);
    expect(erase(d, ["a", "b"])).toMatchObject({ ok: true, selection: [], drawing: { entities: [] } });
  });

  it("moves to the active layer and nudges", () => {
    expect(byId(moveToLayer(d, ["a"], "WIRING"), "a")).toMatchObject({ layer: "WIRING" });
    expect(byId(nudge(d, ["b"], 0, -10), "b")).toMatchObject({ a: p(0, -5) });
    expect(nudge(d, [], 1, 0).ok).toBe(false);
  });
});

describe("rotate, mirror, scale", () => {
  const d = drawingOf(line("a", [0, 0], [20, 0]));
  it.each([
    ["rotate-cw", p(10, 10), p(10, -10)],
    ["rotate-ccw", p(10, -10), p(10, 10)],
    ["mirror-h", p(20, 0), p(0, 0)],
    ["mirror-v", p(0, 0), p(20, 0)],
    ["scale-2", p(-10, 0), p(30, 0)],
    ["scale-half", p(5, 0), p(15, 0)],
  ] as const)("%s about the selection's centre", (kind, a, b) => {
    const centre = operationCentre(d, ["a"]);
    const moved = byId(transformSelection(d, ["a"], kind, centre), "a");
    expect(moved).toMatchObject({
      a: { x: expect.closeTo(a.x), y: expect.closeTo(a.y) },
      b: { x: expect.closeTo(b.x), y: expect.closeTo(b.y) },
    });
  });

  it("uses the snap point as the centre when there is one", () => {
    expect(operationCentre(d, ["a"], p(100, 100))).toEqual(p(100, 100));
  });
});

describe("arrays", () => {
  const d = drawingOf({ id: "s", layer: "0", type: "point", at: p(10, 0) });
  it.each([
    [50, 50, false, 0],
    [40, 50, true, 1999],
    [3, 1, true, 2],
  ])("%d x %d", (columns, rows, ok, copies) => {
    const r = rectangularArray(d, ["s"], { columns, columnSpacing: 6, rows, rowSpacing: 50 });
    expect(r.ok).toBe(ok);
    if (r.ok) expect(r.selection).toHaveLength(copies);
    else expect(r.note?.text).toBe(ARRAY_LIMIT_NOTE);
  });

  it("places rectangular copies by column and row", () => {
    const r = rectangularArray(d, ["s"], { columns: 2, columnSpacing: 6, rows: 2, rowSpacing: 50 });
    expect(r.ok && r.drawing.entities.slice(1).map((e) => e.type === "point" && e.at)).toEqual([
      p(16, 0),
      p(10, 50),
      p(16, 50),
    ]);
  });

  it.each([
    [360, [90, 180, 270]],
    [180, [60, 120, 180]],
  ])("a polar array of 4 over %d places copies at %j", (total, angles) => {
    const r = polarArray(d, ["s"], p(0, 0), { count: 4, total, rotateCopies: true });
    const placed = r.ok
      ? r.drawing.entities.slice(1).map((e) => (e.type === "point" ? (Math.atan2(e.at.y, e.at.x) * 180) / Math.PI : 0))
      : [];
    expect(placed.map((a) => Math.round(((a % 360) + 360) % 360) || 0)).toEqual(angles.map((a) => a % 360));
  });

  it("keeps upright copies whole and unturned", () => {
    const symbol = drawingOf(line("l", [10, 0], [20, 0]), {
      id: "a",
      layer: "0",
      type: "arc",
      c: p(15, 0),
      r: 5,
      start: 0,
      end: 180,
    });
    const r = polarArray(symbol, ["l", "a"], p(0, 0), { count: 2, total: 360, rotateCopies: false });
    if (!r.ok) throw new Error("no result");
    const [copyLine, copyArc] = r.drawing.entities.slice(2);
    expect(copyLine).toMatchObject({
      a: { x: expect.closeTo(-20), y: expect.closeTo(0) },
      b: { x: expect.closeTo(-10), y: expect.closeTo(0) },
    });
    expect(copyArc).toMatchObject({ c: { x: expect.closeTo(-15), y: expect.closeTo(0) }, start: 0, end: 180 });
  });

  it("refuses more than two thousand polar copies and ends silently on too few", () => {
    expect(polarArray(d, ["s"], p(0, 0), { count: 100000, total: 360, rotateCopies: true })).toEqual({
      ok: false,
      note: { text: ARRAY_LIMIT_NOTE, ms: 4000 },
    });
    expect(polarArray(d, ["s"], p(0, 0), { count: 1, total: 360, rotateCopies: true })).toEqual({ ok: false });
    expect(polarArray(d, ["s"], p(0, 0), { count: 3, total: NaN, rotateCopies: true })).toEqual({ ok: false });
  });

  it.each([
    ["10", 10],
    [" 2.5 ", 2.5],
    ["", undefined],
    [null, undefined],
    ["ten", undefined],
    ["1e999", undefined],
  ])("reads the answer %j", (answer, value) => expect(readAnswer(answer)).toBe(value));
});

describe("hatch, measure", () => {
  it("finishes a hatch at 45 degrees with three or more points", () => {
    const r = finishHatch(emptyDrawing(), [p(0, 0), p(10, 0), p(10, 10)], "PANEL", "cross", 4);
    expect(r.ok && r.drawing.entities[0]).toMatchObject({
      type: "hatch",
      layer: "PANEL",
      pattern: "cross",
      spacing: 4,
      angle: 45,
    });
    expect(finishHatch(emptyDrawing(), [p(0, 0), p(1, 1)], "0", "lines", 4)).toEqual({
      ok: false,
      note: { text: HATCH_NOTE, ms: 3000 },
    });
  });

  it("reads distance, dx, dy and angle", () => {
    expect(measureReadout(p(0, 0), p(30, 40))).toBe("50 mm · dx 30 dy 40 · 53.1 deg");
    expect(measureReadout(p(10, 0), p(0, 0))).toBe("10 mm · dx 10 dy 0 · 180.0 deg");
  });
});

describe("inserts", () => {
  it("inserts a symbol at the grid point, adding its layers and selecting it", () => {
    const d: CadDrawing = { version: 1, layers: [], entities: [] };
    const r = insertSymbol(d, "motor", p(104, 96));
    expect(r.ok && r.drawing.layers.map((l) => [l.name, l.color])).toEqual([
      ["WIRING", "0F1A24"],
      ["TEXT", "0F1A24"],
    ]);
    expect(r.ok && r.drawing.entities[0]).toMatchObject({ a: p(100, 100) });
    expect(r.ok && r.note).toEqual({ text: "Motor inserted. Drag it into place.", ms: 3000 });
    expect(insertSymbol(d, "nope", p(0, 0)).ok).toBe(false);
  });

  it("puts a frame under everything with the sheet name as title", () => {
    const r = insertSheetFrame(
      drawingOf(line("a", [0, 0], [1, 1])),
      "A3",
      { projectName: "Line 4" },
      "Main panel",
      "2026-03-04",
    );
    if (!r.ok) throw new Error("no frame");
    expect(r.drawing.entities.at(-1)!.id).toBe("a");
    expect(r.drawing.entities[0]!.id).toMatch(/^tb/);
    expect(r.drawing.layers.find((l) => l.name === "SHEET")?.color).toBe("4A5A68");
    const texts = r.drawing.entities.flatMap((e) => (e.type === "text" ? [e.text] : []));
    expect(texts).toEqual(expect.arrayContaining(["Main panel", "Line 4", "2026-03-04"]));
    expect(r.note).toEqual({ text: "A3 landscape sheet and title block added.", ms: 4000 });
  });

  it("starts an empty sheet from a template and renames it; adds to a drawn one", () => {
    const fresh = insertTemplate(
      emptyDrawing(),
      "power",
      { projectName: "P", projectNumber: "K-9" },
      "Untitled drawing",
      "2026-03-04",
    )!;
    expect(fresh.sheetName).toBe("010 Power distribution");
    expect(fresh.note).toEqual({ text: "Sheet 010 started.", ms: 4000 });
    expect(fresh.drawing.layers.find((l) => l.name === "NOTES")?.color).toBe("7A8894");
    const texts = fresh.drawing.entities.flatMap((e) => (e.type === "text" ? [e.text] : []));
    expect(texts).toEqual(expect.arrayContaining(["010", "Power distribution", "P"]));
    const again = insertTemplate(fresh.drawing, "cover", {}, fresh.sheetName, "2026-03-04")!;
    expect(again.sheetName).toBe("010 Power distribution");
    expect(again.note.text).toBe("Sheet 000 added to this drawing.");
    expect(insertTemplate(emptyDrawing(), "nope", {}, "x", "y")).toBeUndefined();
  });

  it("zooms to bounds with a margin", () => {
    const view = zoomToBounds({ min: p(0, 0), max: p(420, 297) }, 1060, 760);
    expect(view.scale).toBeCloseTo(0.4536);
    expect(view.ox + (1060 * view.scale) / 2).toBeCloseTo(210);
  });

  it("never leaves NaN or infinite numbers in results of degenerate input", () => {
    const degenerate = drawingOf(line("z", [1, 1], [1, 1]), line("w", [1, 1], [1, 1]));
    for (const r of [
      trimLine(degenerate, "z", p(1, 1)),
      extendLine(degenerate, "z", p(1, 1)),
      offsetEntity(degenerate, "z", p(1, 1), 5),
      filletLines(degenerate, "z", "w", 3),
      polarArray(degenerate, ["z"], p(1, 1), { count: 3, total: 0, rotateCopies: true }),
      rectangularArray(degenerate, ["z"], { columns: 2, columnSpacing: Infinity, rows: 1, rowSpacing: 0 }),
    ])
      if (r.ok) expect(allFinite(r.drawing)).toBe(true);
  });
});
