import { describe, expect, it } from "vitest";
import {
  type ArcShape,
  type SymbolShape,
  arcPath,
  arcPoints,
  instructionSymbol,
  paletteSymbol,
  symbolKind,
} from "../../src/index";

const texts = (shapes: SymbolShape[]) => shapes.flatMap((s) => (s.kind === "text" ? [s.text] : []));
const rects = (shapes: SymbolShape[]) => shapes.filter((s) => s.kind === "rect");

describe("instruction symbols", () => {
  it.each([
    ["XIC", "contact"],
    ["XIO", "contact"],
    ["ONS", "contact"],
    ["EQU", "contact"],
    ["LEQ", "contact"],
    ["TON", "box"],
    ["CTD", "box"],
    ["RES", "box"],
    ["JSR", "box"],
    ["MOV", "box"],
    ["DIV", "box"],
    ["OTE", "coil"],
    ["OTL", "coil"],
    ["OTU", "coil"],
    ["XYZ", "coil"],
  ] as const)("%s draws as a %s", (type, kind) => {
    expect(symbolKind(type)).toBe(kind);
  });

  it.each([
    ["XIC", []],
    ["XIO", []],
    ["ONS", ["P"]],
    ["GRT", ["GRT"]],
    ["TON", ["TON"]],
    ["OTE", []],
    ["OTL", ["S"]],
    ["OTU", ["R"]],
  ] as const)("%s is labelled %j", (type, labels) => {
    expect(texts(instructionSymbol(type))).toEqual(labels);
  });

  it("a contact: 21 px stubs on the wire, two bars 24 px high at 21 px from each side; XIO adds a slash", () => {
    const xic = rects(instructionSymbol("XIC"));
    expect(xic).toEqual([
      { kind: "rect", x: 0, y: 15, w: 21, h: 2 },
      { kind: "rect", x: 53, y: 15, w: 21, h: 2 },
      { kind: "rect", x: 21, y: 4, w: 2.5, h: 24 },
      { kind: "rect", x: 50.5, y: 4, w: 2.5, h: 24 },
    ]);
    const slash = rects(instructionSymbol("XIO")).filter((r) => r.rotate !== undefined);
    expect(slash).toHaveLength(1);
    expect(slash[0]!.w).toBe(36);
    expect(Math.abs(slash[0]!.rotate!)).toBe(48);
    // Centred between the bars.
    expect(slash[0]!.x + slash[0]!.w / 2).toBe(37);
  });

  it("a box runs from 9 to 65 px, 2 px in from top and bottom, with 9 px stubs", () => {
    const shapes = instructionSymbol("TON");
    const box = shapes.find((s) => s.kind === "box")!;
    // The border is 2 px, drawn on the outline's centre line.
    expect(box.kind === "box" && [box.x - 1, box.x + box.w + 1, box.y - 1, box.y + box.h + 1]).toEqual([9, 65, 2, 30]);
    expect(rects(shapes).map((r) => [r.x, r.x + r.w])).toEqual([
      [0, 9],
      [65, 74],
    ]);
  });

  it("a coil's arcs are the drawn brackets between stubs 0–17 and 57–74", () => {
    const shapes = instructionSymbol("OTE");
    const arcs = shapes.filter((s): s is ArcShape => s.kind === "arc");
    expect(arcs.map(arcPath)).toEqual(["M 30 3 A 13 13 0 0 0 30 29", "M 44 3 A 13 13 0 0 1 44 29"]);
    expect(arcs.every((a) => a.stroke === 2.4)).toBe(true);
    expect(rects(shapes).map((r) => [r.x, r.x + r.w, r.y + r.h / 2])).toEqual([
      [0, 17, 16],
      [57, 74, 16],
    ]);
  });

  it.each([
    // The first arc bulges left to x 17, the second right to x 57: the coil joins its stubs.
    [0, 17],
    [1, 57],
  ] as const)("an arc with sweep %i passes through x %i at the wire", (index, x) => {
    const arc = instructionSymbol("OTE").filter((s): s is ArcShape => s.kind === "arc")[index]!;
    const points = arcPoints(arc, 12);
    expect(points[0]).toEqual({ x: arc.x1, y: arc.y1 });
    expect(points[12]!.x).toBeCloseTo(arc.x2);
    expect(points[12]!.y).toBeCloseTo(arc.y2);
    expect(points[6]!.x).toBeCloseTo(x);
    expect(points[6]!.y).toBeCloseTo(16);
  });

  it.each([
    ["XIC", []],
    ["ONS", ["P"]],
    ["OTL", ["S"]],
    ["OTU", ["R"]],
    ["TON", ["TON"]],
    ["EQU", ["EQU"]],
  ] as const)("the palette's %s symbol fits 24 × 14 and reads %j", (type, labels) => {
    const shapes = paletteSymbol(type);
    expect(texts(shapes)).toEqual(labels);
    for (const s of shapes) {
      if (s.kind === "rect" || s.kind === "box") {
        expect(s.x).toBeGreaterThanOrEqual(0);
        expect(s.x + s.w).toBeLessThanOrEqual(24);
        expect(s.y + s.h).toBeLessThanOrEqual(14);
      }
    }
  });
});
