import { describe, expect, it } from "vitest";
import type { CadEntity } from "@kirv/cad";
import { commonLayer, editProperty, entityFields, formatNumber } from "./properties";

const base = { id: "e1", layer: "0" };
const line: CadEntity = { ...base, type: "line", a: { x: 0, y: 0 }, b: { x: 30, y: 40 } };
const rect: CadEntity = { ...base, type: "rect", a: { x: 10, y: 10 }, b: { x: 0, y: 5 } };
const arc: CadEntity = { ...base, type: "arc", c: { x: 1, y: 2 }, r: 5, start: 0, end: 90 };
const text: CadEntity = { ...base, type: "text", at: { x: 1, y: 1 }, text: "M1", height: 3.5 };
const dim: CadEntity = {
  ...base,
  type: "dimension",
  a: { x: 0, y: 0 },
  b: { x: 12.25, y: 0 },
  offset: 8,
  height: 2.5,
  label: "typ.",
};
const poly: CadEntity = {
  ...base,
  type: "polyline",
  points: [
    { x: 0, y: 0 },
    { x: 1, y: 0 },
    { x: 1, y: 1 },
  ],
  closed: false,
};

describe("the fields shown for one entity", () => {
  it.each([
    [line, ["From", "To", "Length"], { Length: "50 mm" }],
    [rect, ["Corner 1", "Corner 2", "Size"], { Size: "10 x 5 mm" }],
    [arc, ["Centre", "Radius", "Start angle", "End angle"], {}],
    [text, ["Text", "At", "Height"], {}],
    [dim, ["From", "To", "Length", "Offset", "Text height", "Override"], { Length: "12.3 mm" }],
    [poly, ["Vertices", "Closed"], { Vertices: "3" }],
    [{ ...base, type: "point", at: { x: 0, y: 0 } } as CadEntity, [], {}],
  ])("%o", (entity, labels, readonly) => {
    const fields = entityFields(entity);
    expect(fields.map((f) => f.label)).toEqual(labels);
    for (const [label, value] of Object.entries(readonly)) {
      expect(fields.find((f) => f.label === label)).toMatchObject({ kind: "readonly", value });
    }
  });

  it("offers the measured value as the override's placeholder and angles in degrees", () => {
    expect(entityFields(dim).find((f) => f.key === "label")).toMatchObject({ value: "typ.", placeholder: "12.3" });
    expect(entityFields(arc).filter((f) => f.kind === "number" && f.suffix === "deg")).toHaveLength(2);
  });

  it("shows whole numbers as they are and others with two decimals", () => {
    expect([5, -3, 0, 2.5, 1 / 3].map(formatNumber)).toEqual(["5", "-3", "0", "2.50", "0.33"]);
  });
});

describe("editing a field", () => {
  it("changes one coordinate of a point and leaves the other", () => {
    expect(editProperty(line, { key: "b", axis: "x", text: "100" })).toMatchObject({
      a: { x: 0, y: 0 },
      b: { x: 100, y: 40 },
    });
  });

  it.each([
    ["a radius below 0.01 is held at 0.01", arc, { key: "r", text: "0" }, { r: 0.01 }],
    ["a text height below 0.5 is held at 0.5", text, { key: "height", text: "0.1" }, { height: 0.5 }],
    ["a dimension's text height likewise", dim, { key: "height", text: "-4" }, { height: 0.5 }],
    ["an end angle", arc, { key: "end", text: " 180 " }, { end: 180 }],
    ["several lines of text", text, { key: "text", text: "M1\nPump" }, { text: "M1\nPump" }],
    ["a polyline closed", poly, { key: "closed", checked: true }, { closed: true }],
  ])("%s", (_name, entity, input, expected) => {
    const edited = editProperty(entity, input);
    expect(edited).toMatchObject(expected);
    expect(edited?.id).toBe(entity.id);
  });

  it.each([
    ["text that is not a number", { key: "r", text: "ten" }],
    ["an empty number", { key: "r", text: "" }],
    ["an infinite number", { key: "r", text: "1e999" }],
    ["the same value again", { key: "r", text: "5" }],
    ["a read-only field", { key: "length", text: "3" }],
    ["a field the type lacks", { key: "height", text: "3" }],
  ])("ignores %s", (_name, input) => {
    expect(editProperty(arc, input)).toBeUndefined();
  });

  it("removes the override when it is emptied, so the dimension measures itself again", () => {
    const edited = editProperty(dim, { key: "label", text: "" });
    expect(edited).toBeDefined();
    expect(edited && "label" in edited).toBe(false);
    expect(editProperty(edited!, { key: "label", text: "" })).toBeUndefined();
  });
});

describe("the layer of several entities", () => {
  it("is the shared one, or mixed", () => {
    expect(commonLayer([line, { ...rect, layer: "0" }])).toBe("0");
    expect(commonLayer([line, { ...rect, layer: "PANEL" }])).toBe("mixed");
  });
});
