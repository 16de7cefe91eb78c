import { describe, expect, it } from "vitest";
import { validateDrawing, validateEntities } from "../src";

const line = { id: "l1", layer: "0", type: "line", a: { x: 0, y: 0 }, b: { x: 1, y: 1 } };

describe("validateDrawing", () => {
  it.each([
    ["null", null],
    ["a list", []],
    ["text", "drawing"],
  ])("opens %s as an empty drawing with the default layers and a note", (_, raw) => {
    const { value, notes } = validateDrawing(raw);
    expect(value.entities).toEqual([]);
    expect(value.layers.map((l) => l.name)).toEqual(["0", "PANEL", "WIRING", "TEXT", "DIMENSIONS"]);
    expect(notes).toHaveLength(1);
  });

  it("gives a drawing without layers the default layers, and keeps good entities", () => {
    const { value, notes } = validateDrawing({ version: 1, layers: [], entities: [line] });
    expect(value.layers).toHaveLength(5);
    expect(value.entities).toEqual([line]);
    expect(notes).toEqual([]);
  });

  it.each([
    ["an unknown type", { ...line, type: "spline" }],
    ["a missing point", { id: "c", layer: "0", type: "circle", r: 5 }],
    ["a negative radius", { id: "c", layer: "0", type: "circle", c: { x: 0, y: 0 }, r: -1 }],
    ["an infinite coordinate", { ...line, a: { x: Infinity, y: 0 } }],
    ["NaN", { ...line, b: { x: 0, y: NaN } }],
    ["a number as text", { ...line, a: { x: "1", y: 0 } }],
    ["a one-point polyline", { id: "p", layer: "0", type: "polyline", points: [{ x: 0, y: 0 }], closed: false }],
    [
      "a two-point hatch",
      {
        id: "h",
        layer: "0",
        type: "hatch",
        points: [
          { x: 0, y: 0 },
          { x: 1, y: 0 },
        ],
        pattern: "lines",
        spacing: 1,
        angle: 0,
      },
    ],
    [
      "an unknown hatch pattern",
      {
        id: "h",
        layer: "0",
        type: "hatch",
        points: [
          { x: 0, y: 0 },
          { x: 1, y: 0 },
          { x: 1, y: 1 },
        ],
        pattern: "zigzag",
        spacing: 1,
        angle: 0,
      },
    ],
    ["text that is no string", { id: "t", layer: "0", type: "text", at: { x: 0, y: 0 }, text: 5, height: 2 }],
    ["no id", { ...line, id: "" }],
    ["not an object", 42],
  ])("drops %s with a note and keeps the rest", (_, bad) => {
    const { value, notes } = validateDrawing({ layers: [], entities: [bad, line] });
    expect(value.entities).toEqual([line]);
    expect(notes).toHaveLength(1);
    expect(notes[0]).toMatch(/^Dropped entity 1/);
  });

  it("strips unknown keys and gives a repeated id a fresh one", () => {
    const { value, notes } = validateEntities([{ ...line, extra: "x" }, line]);
    expect(value[0]).not.toHaveProperty("extra");
    expect(value[1]!.id).not.toBe("l1");
    expect(notes).toHaveLength(1);
  });

  it("keeps layers named like object internals as plain layers, drops bad and repeated ones", () => {
    const layer = (name: string, color = "AABBCC") => ({ name, color, visible: true, locked: false });
    const { value, notes } = validateDrawing({
      layers: [layer("__proto__"), layer("constructor"), layer("bad", "red"), layer("__proto__")],
      entities: [{ ...line, layer: "__proto__" }],
    });
    expect(value.layers.map((l) => l.name)).toEqual(["__proto__", "constructor"]);
    expect(value.entities[0]!.layer).toBe("__proto__");
    expect(notes).toHaveLength(2);
  });
});
