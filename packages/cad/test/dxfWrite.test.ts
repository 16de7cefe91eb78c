import { describe, expect, it } from "vitest";
import {
  emptyDrawing,
  exportFileName,
  readDxf,
  writeDxf,
  type CadDrawing,
  type CadEntity,
  type CadLayer,
} from "../src";
import { EZDXF_MISSING, ezdxfAvailable, loadWithEzdxf } from "./support/ezdxf";

const p = (x: number, y: number) => ({ x, y });
const layer = (name: string, color = "0F1A24", visible = true): CadLayer => ({ name, color, visible, locked: false });
const pairsOf = (text: string) => {
  const lines = text.split("\n");
  const out: [string, string][] = [];
  for (let i = 0; i + 1 < lines.length; i += 2) out.push([lines[i]!, lines[i + 1]!]);
  return out;
};
const entitiesSection = (text: string) => {
  const all = pairsOf(text);
  const start = all.findIndex(([c, v]) => c === "2" && v === "ENTITIES");
  return all.slice(start + 1, -2);
};

const every: CadEntity[] = [
  { id: "1", layer: "0", type: "line", a: p(0, 0), b: p(100, 0) },
  { id: "2", layer: "PANEL", type: "rect", a: p(40, 30), b: p(10, 0) },
  { id: "3", layer: "0", type: "circle", c: p(50, 50), r: 12.5 },
  { id: "4", layer: "0", type: "arc", c: p(0, 0), r: 10, start: 0, end: 90 },
  { id: "5", layer: "0", type: "ellipse", c: p(5, 5), rx: 4, ry: 2 },
  { id: "6", layer: "WIRING", type: "polyline", points: [p(0, 0), p(10, 0), p(10, 10)], closed: false },
  { id: "7", layer: "TEXT", type: "text", at: p(1, 2), text: "Motor M1", height: 2.5 },
  { id: "8", layer: "0", type: "point", at: p(7, 7) },
  {
    id: "9",
    layer: "0",
    type: "hatch",
    points: [p(0, 0), p(10, 0), p(10, 10), p(0, 10)],
    pattern: "lines",
    spacing: 4,
    angle: 0,
  },
  { id: "10", layer: "0", type: "leader", from: p(0, 0), to: p(20, 10), text: "note", height: 2 },
  { id: "11", layer: "DIMENSIONS", type: "dimension", a: p(0, 0), b: p(100, 0), offset: 10, height: 3.5 },
  { id: "12", layer: "PANEL", type: "polyline", points: [p(0, 0), p(5, 0), p(5, 5)], closed: true },
];
const full: CadDrawing = { ...emptyDrawing(), entities: every };

describe("writeDxf", () => {
  it("writes exactly the header, one layer and one line", () => {
    const text = writeDxf({ version: 1, layers: [layer("0")], entities: [every[0]!] });
    expect(text).toBe(
      [
        "0",
        "SECTION",
        "2",
        "HEADER",
        "9",
        "$ACADVER",
        "1",
        "AC1009",
        "9",
        "$INSUNITS",
        "70",
        "4",
        "0",
        "ENDSEC",
        "0",
        "SECTION",
        "2",
        "TABLES",
        "0",
        "TABLE",
        "2",
        "LAYER",
        "70",
        "1",
        "0",
        "LAYER",
        "2",
        "0",
        "70",
        "0",
        "62",
        "7",
        "6",
        "CONTINUOUS",
        "0",
        "ENDTAB",
        "0",
        "ENDSEC",
        "0",
        "SECTION",
        "2",
        "ENTITIES",
        "0",
        "LINE",
        "8",
        "0",
        "10",
        "0",
        "20",
        "0",
        "30",
        "0",
        "11",
        "100",
        "21",
        "0",
        "31",
        "0",
        "0",
        "ENDSEC",
        "0",
        "EOF",
      ].join("\n") + "\n",
    );
  });

  it("writes a hidden layer's colour negative, table colours by index", () => {
    const text = writeDxf({ version: 1, layers: [layer("H", "2C9A9E", false), layer("R", "ff0000")], entities: [] });
    expect(text).toContain("2\nH\n70\n0\n62\n-143\n");
    expect(text).toContain("2\nR\n70\n0\n62\n1\n");
  });

  it("writes numbers in their shortest round-trip form", () => {
    const text = writeDxf({
      ...emptyDrawing(),
      entities: [{ id: "c", layer: "0", type: "circle", c: p(-0, 0.1 + 0.2), r: 2 * Math.PI }],
    });
    expect(entitiesSection(text)).toContainEqual(["20", "0.30000000000000004"]);
    expect(entitiesSection(text)).toContainEqual(["10", "0"]);
    expect(entitiesSection(text)).toContainEqual(["40", "6.283185307179586"]);
  });

  it("writes rects and polylines in the release-12 form", () => {
    const section = entitiesSection(writeDxf({ ...emptyDrawing(), entities: [every[1]!] }));
    expect(section.map(([c, v]) => `${c} ${v}`)).toEqual([
      "0 POLYLINE",
      "8 PANEL",
      "66 1",
      "10 0",
      "20 0",
      "30 0",
      "70 1",
      "0 VERTEX",
      "8 PANEL",
      "10 10",
      "20 0",
      "30 0",
      "0 VERTEX",
      "8 PANEL",
      "10 40",
      "20 0",
      "30 0",
      "0 VERTEX",
      "8 PANEL",
      "10 40",
      "20 30",
      "30 0",
      "0 VERTEX",
      "8 PANEL",
      "10 10",
      "20 30",
      "30 0",
      "0 SEQEND",
      "8 PANEL",
    ]);
  });

  it.each([
    ["a line feed", "Pump\nP1"],
    ["a CR LF", "Pump\r\nP1"],
    ["a lone CR", "Pump\rP1"],
  ])("replaces %s in text and layer names by a space", (_, value) => {
    const text = writeDxf({
      version: 1,
      layers: [layer(value)],
      entities: [
        { id: "t", layer: value, type: "text", at: p(0, 0), text: value, height: 2 },
        { id: "l", layer: value, type: "leader", from: p(0, 0), to: p(5, 5), text: value, height: 2 },
        { id: "d", layer: value, type: "dimension", a: p(0, 0), b: p(5, 0), offset: 2, height: 2, label: value },
      ],
    });
    expect(text).not.toMatch(/\r/);
    expect(text).not.toContain("Pump\nP1");
    const back = readDxf(text);
    expect(
      back.ok && back.drawing.entities.filter((e) => e.type === "text").map((e) => e.type === "text" && e.text),
    ).toEqual(["Pump P1", "Pump P1", "Pump P1"]);
  });

  it.each([
    [4, 2, ["11 4", "21 0", "40 0.5"]],
    [2, 4, ["11 0", "21 4", "40 0.5"]],
    [3, 3, ["11 3", "21 0", "40 1"]],
    [0, 0, ["11 0", "21 0", "40 1"]],
  ])("writes an ellipse of %d x %d with its major axis first and a ratio of at most 1", (rx, ry, expected) => {
    const section = entitiesSection(
      writeDxf({ ...emptyDrawing(), entities: [{ id: "e", layer: "0", type: "ellipse", c: p(0, 0), rx, ry }] }),
    );
    const flat = section.map(([c, v]) => `${c} ${v}`);
    for (const pair of expected) expect(flat).toContain(pair);
    expect(flat).toContain("42 6.283185307179586");
  });

  it("explodes hatches, leaders and dimensions into lines and texts", () => {
    const types = (e: CadEntity) =>
      entitiesSection(writeDxf({ ...emptyDrawing(), entities: [e] }))
        .filter(([c]) => c === "0")
        .map(([, v]) => v);
    expect(types(every[8]!)).toEqual(Array(4 + 3).fill("LINE"));
    expect(types({ ...(every[8] as Extract<CadEntity, { type: "hatch" }>), pattern: "solid" })).toEqual(
      Array(4).fill("LINE"),
    );
    expect(types(every[9]!)).toEqual(["LINE", "LINE", "TEXT"]);
    expect(types(every[10]!)).toEqual([...Array(7).fill("LINE"), "TEXT"]);
  });

  it.each([
    ["Panel GA / rev B", "dxf", "Panel-GA-rev-B.dxf"],
    ["", "dxf", "drawing.dxf"],
    ["010 Power distribution", "pdf", "010-Power-distribution.pdf"],
    ["Schaltschrank Ü1", "pdf", "Schaltschrank-1.pdf"],
  ] as const)("names a download of %j", (name, ext, file) => expect(exportFileName(name, ext)).toBe(file));
});

describe("characters outside ASCII and colours off the table", () => {
  it.each<[string, string]>([
    ["Cyrillic", "Двигатель M1"],
    ["Greek and symbols", "Ω 10 kΩ, 24 °C ±5 %"],
    ["accents", "Ölpumpe, façade, ß"],
    ["beyond the basic plane", "\u{1F600} fan"],
    ["a backslash and braces kept as text", "C:\\{x}"],
  ])("writes %s as ASCII escapes that read back exactly", (_, text) => {
    const drawing: CadDrawing = {
      version: 1,
      layers: [layer("Текст")],
      entities: [{ id: "t", layer: "Текст", type: "text", at: p(0, 0), text, height: 2 }],
    };
    const written = writeDxf(drawing);
    expect([...written].filter((c) => c.charCodeAt(0) > 127)).toEqual([]);
    const back = readDxf(written);
    if (!back.ok) throw new Error(back.error);
    expect(back.drawing.layers.map((l) => l.name)).toEqual(["Текст"]);
    expect(back.drawing.entities[0]).toMatchObject({ layer: "Текст", text: text.replace(/[{}]/g, "") });
  });

  it.each<[string, number, string]>([
    ["0F1A24", 7, "0F1A24"],
    ["FF0000", 1, "FF0000"],
    ["2C9A9E", 143, "5291A5"],
    ["B4531A", 32, "A55200"],
    ["4A5A68", 155, "3F5F7F"],
    ["7A8894", 8, "808080"],
    ["fefefe", 255, "FFFFFF"],
  ])("writes %s as index %i, read back as %s and written again the same", (color, index, back) => {
    const written = writeDxf({ version: 1, layers: [layer("L", color)], entities: [] });
    expect(written).toContain(`2\nL\n70\n0\n62\n${index}\n`);
    const read = readDxf(written);
    if (!read.ok) throw new Error(read.error);
    expect(read.drawing.layers[0]!.color).toBe(back);
    expect(writeDxf(read.drawing)).toContain(`2\nL\n70\n0\n62\n${index}\n`);
  });
});

describe("reading back our own files", () => {
  it("keeps layers, colours from the table and hidden layers; rects as closed polylines", () => {
    const drawing: CadDrawing = {
      version: 1,
      layers: [layer("0"), layer("RED", "FF0000"), layer("OFF", "808080", false), layer("ODD", "2C9A9E")],
      entities: every,
    };
    const back = readDxf(writeDxf(drawing));
    if (!back.ok) throw new Error(back.error);
    expect(back.drawing.layers.map((l) => [l.name, l.color, l.visible])).toEqual([
      ["0", "0F1A24", true],
      ["RED", "FF0000", true],
      ["OFF", "808080", false],
      ["ODD", "5291A5", true],
      ["PANEL", "0F1A24", true],
      ["WIRING", "0F1A24", true],
      ["TEXT", "0F1A24", true],
      ["DIMENSIONS", "0F1A24", true],
    ]);
    expect(back.skipped).toEqual([
      { type: "ELLIPSE", count: 1 },
      { type: "POINT", count: 1 },
    ]);
    const rect = back.drawing.entities[1]!;
    expect(rect).toMatchObject({ type: "polyline", closed: true, points: [p(10, 0), p(40, 0), p(40, 30), p(10, 30)] });
    expect(
      back.drawing.entities.filter((e) => e.type === "polyline").map((e) => e.type === "polyline" && e.closed),
    ).toEqual([true, false, true]);
  });
});

if (!ezdxfAvailable) console.warn(EZDXF_MISSING);

describe.skipIf(!ezdxfAvailable)("written files in an independent reader (ezdxf)", () => {
  it("loads every kind with the same entities, layers and coordinates", () => {
    const doc = loadWithEzdxf(writeDxf(full));
    expect(doc.version).toBe("AC1009");
    expect(doc.layers.filter(([n]) => n !== "Defpoints")).toEqual([
      ["0", 7],
      ["PANEL", 143],
      ["WIRING", 32],
      ["TEXT", 155],
      ["DIMENSIONS", 8],
    ]);
    const byLayerType = doc.entities.map((e) => `${e.type}@${e.layer}`);
    expect(byLayerType.slice(0, 8)).toEqual([
      "LINE@0",
      "POLYLINE@PANEL",
      "CIRCLE@0",
      "ARC@0",
      "ELLIPSE@0",
      "POLYLINE@WIRING",
      "TEXT@TEXT",
      "POINT@0",
    ]);
    const [line, rect, circle, arc, ellipse, poly, text, point] = doc.entities;
    expect(line!.points).toEqual([
      [0, 0],
      [100, 0],
    ]);
    expect(rect).toMatchObject({
      closed: true,
      points: [
        [10, 0],
        [40, 0],
        [40, 30],
        [10, 30],
      ],
    });
    expect(circle).toMatchObject({ points: [[50, 50]], r: 12.5 });
    expect(arc).toMatchObject({ r: 10, angles: [0, 90] });
    expect(ellipse).toMatchObject({
      points: [
        [5, 5],
        [4, 0],
      ],
      ratio: 0.5,
    });
    expect(poly).toMatchObject({
      closed: false,
      points: [
        [0, 0],
        [10, 0],
        [10, 10],
      ],
    });
    expect(text).toMatchObject({ text: "Motor M1", height: 2.5, points: [[1, 2]] });
    expect(point!.points).toEqual([[7, 7]]);
    expect(doc.entities.at(-1)).toMatchObject({ type: "POLYLINE", closed: true });
  });

  it("reads layer colours as the nearest colour index, and text outside ASCII exactly", () => {
    const texts = ["Двигатель M1", "Ω 10 kΩ, 24 °C", "Ölpumpe ß", "\u{1F600} ok"];
    const doc = loadWithEzdxf(
      writeDxf({
        version: 1,
        layers: [layer("0"), layer("PANEL", "2C9A9E"), layer("Схема", "B4531A", false), layer("G", "7A8894")],
        entities: texts.map((text, i) => ({ id: `t${i}`, layer: "Схема", type: "text", at: p(0, i), text, height: 2 })),
      }),
    );
    expect(doc.layers.filter(([n]) => n !== "Defpoints")).toEqual([
      ["0", 7],
      ["PANEL", 143],
      ["Схема", -32],
      ["G", 8],
    ]);
    expect(doc.entities.map((e) => [e.layer, e.text])).toEqual(texts.map((t) => ["Схема", t]));
  });

  it("loads a tall ellipse with its major axis on y", () => {
    const doc = loadWithEzdxf(
      writeDxf({ ...emptyDrawing(), entities: [{ id: "e", layer: "0", type: "ellipse", c: p(0, 0), rx: 2, ry: 8 }] }),
    );
    expect(doc.entities[0]).toMatchObject({
      points: [
        [0, 0],
        [0, 8],
      ],
      ratio: 0.25,
    });
  });

  it("loads the sheet-set templates and symbols as written", async () => {
    const { sheetSetTemplates, sheetSizes, cadSymbols } = await import("../src");
    const entities = [
      ...sheetSetTemplates[3]!.build({ sheet: sheetSizes[1]!, fields: { drawingTitle: "Power\nsheet" } }),
      ...cadSymbols.flatMap((s) => s.build({ x: 0, y: 0 })),
    ];
    const doc = loadWithEzdxf(writeDxf({ ...emptyDrawing(), entities }));
    expect(doc.entities.length).toBe(entities.length);
  });
});
