import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { BINARY_DXF_ERROR, importNote, readDxf, type CadEntity, type DxfReadResult } from "../src";
import { ezdxfAvailable, loadWithEzdxf } from "./support/ezdxf";

const FIXTURES = join(import.meta.dirname, "../../../../shared/fixtures/dxf");
const fixture = (name: string, encoding: BufferEncoding = "utf8") => readFileSync(join(FIXTURES, name), encoding);

const dxf = (...pairs: (string | number)[]) => pairs.join("\n") + "\n";
const entities = (...pairs: (string | number)[]) => dxf(0, "SECTION", 2, "ENTITIES", ...pairs, 0, "ENDSEC", 0, "EOF");
const ok = (r: DxfReadResult) => {
  if (!r.ok) throw new Error(r.error);
  return r;
};
const only = (text: string): CadEntity | undefined => ok(readDxf(text)).drawing.entities[0];

describe("readDxf: entity records", () => {
  it.each<[string, string, Partial<CadEntity> & Record<string, unknown>]>([
    [
      "a line",
      entities(0, "LINE", 8, "W", 10, 1, 20, 2, 11, 3, 21, 4),
      { type: "line", layer: "W", a: { x: 1, y: 2 }, b: { x: 3, y: 4 } },
    ],
    ["a circle", entities(0, "CIRCLE", 10, 5, 20, 6, 40, 7), { type: "circle", layer: "0", c: { x: 5, y: 6 }, r: 7 }],
    ["an arc", entities(0, "ARC", 10, 0, 20, 0, 40, 7, 50, 10, 51, 200), { type: "arc", start: 10, end: 200 }],
    [
      "a closed LWPOLYLINE",
      entities(0, "LWPOLYLINE", 8, "", 90, 3, 70, 1, 10, 0, 20, 0, 10, 5, 20, 0, 10, 5),
      {
        type: "polyline",
        layer: "0",
        closed: true,
        points: [
          { x: 0, y: 0 },
          { x: 5, y: 0 },
        ],
      },
    ],
    [
      "a release-12 POLYLINE with its vertices",
      entities(
        0,
        "POLYLINE",
        8,
        "P",
        66,
        1,
        70,
        1,
        0,
        "VERTEX",
        8,
        "P",
        10,
        1,
        20,
        1,
        0,
        "VERTEX",
        8,
        "P",
        10,
        2,
        20,
        2,
        0,
        "VERTEX",
        10,
        3,
        20,
        1,
        0,
        "SEQEND",
      ),
      {
        type: "polyline",
        layer: "P",
        closed: true,
        points: [
          { x: 1, y: 1 },
          { x: 2, y: 2 },
          { x: 3, y: 1 },
        ],
      },
    ],
    [
      "a TEXT of height 0",
      entities(0, "TEXT", 10, 1, 20, 1, 40, 0, 1, " Pump "),
      { type: "text", text: "Pump", height: 2.5 },
    ],
    [
      "an MTEXT with formatting",
      entities(0, "MTEXT", 10, 0, 20, 0, 40, 3, 1, "{\\fArial;Motor}\\PM1"),
      { type: "text", text: "Motor M1", height: 3 },
    ],
    [
      "a long MTEXT in chunks",
      entities(0, "MTEXT", 40, 2, 3, "Emergen", 3, "cy stop ci", 1, "rcuit"),
      { text: "Emergency stop circuit" },
    ],
  ])("reads %s", (_, text, expected) => {
    expect(only(text)).toMatchObject(expected);
  });

  it("gives ids with the kind's prefix", () => {
    const r = ok(
      readDxf(
        entities(0, "LINE", 0, "CIRCLE", 0, "ARC", 0, "TEXT", 1, "x", 0, "LWPOLYLINE", 10, 0, 20, 0, 10, 1, 20, 1),
      ),
    );
    expect(r.drawing.entities.map((e) => e.id.replace(/\d+_.*/, ""))).toEqual(["l", "c", "a", "t", "p"]);
  });

  it("counts other types in order of first appearance, not SEQEND, and gives nothing for empty records", () => {
    const r = ok(
      readDxf(
        entities(
          0,
          "INSERT",
          0,
          "SPLINE",
          0,
          "INSERT",
          0,
          "SEQEND",
          0,
          "TEXT",
          1,
          "",
          0,
          "LWPOLYLINE",
          10,
          1,
          20,
          1,
          0,
          "VERTEX",
          10,
          1,
          20,
          1,
        ),
      ),
    );
    expect(r.skipped).toEqual([
      { type: "INSERT", count: 2 },
      { type: "SPLINE", count: 1 },
      { type: "VERTEX", count: 1 },
    ]);
    expect(r.drawing.entities).toEqual([]);
    expect(importNote(r)).toBe("Imported. Skipped 2 INSERT, 1 SPLINE, 1 VERTEX.");
    expect(importNote(ok(readDxf(entities(0, "LINE"))))).toBe("Imported 1 entities.");
  });

  it("ignores entities outside the ENTITIES section", () => {
    const text = dxf(0, "SECTION", 2, "BLOCKS", 0, "BLOCK", 0, "LINE", 10, 1, 0, "ENDBLK", 0, "ENDSEC", 0, "EOF");
    const r = ok(readDxf(text));
    expect([r.drawing.entities, r.skipped]).toEqual([[], []]);
  });
});

describe("readDxf: layers", () => {
  const tables = (...pairs: (string | number)[]) =>
    dxf(0, "SECTION", 2, "TABLES", 0, "TABLE", 2, "LAYER", ...pairs, 0, "ENDTAB", 0, "ENDSEC");
  it("reads colours, hidden layers and ignores empty and repeated names", () => {
    const r = ok(
      readDxf(
        tables(
          0,
          "LAYER",
          2,
          "A",
          62,
          -1,
          0,
          "LAYER",
          62,
          3,
          2,
          "B",
          0,
          "LAYER",
          2,
          "",
          0,
          "LAYER",
          2,
          "A",
          62,
          5,
          0,
          "LAYER",
          2,
          "C",
          62,
          250,
        ),
      ),
    );
    expect(r.drawing.layers).toEqual([
      { name: "A", color: "FF0000", visible: false, locked: false },
      { name: "B", color: "00FF00", visible: true, locked: false },
      { name: "C", color: "0F1A24", visible: true, locked: false },
    ]);
  });

  it("keeps layers named like object internals as plain layers", () => {
    const text =
      tables(0, "LAYER", 2, "__proto__", 62, 1, 0, "LAYER", 2, "constructor") + entities(0, "LINE", 8, "toString");
    const r = ok(readDxf(text));
    expect(r.drawing.layers.map((l) => l.name)).toEqual(["__proto__", "constructor", "toString"]);
    expect(r.drawing.layers[0]).toMatchObject({ color: "FF0000" });
    expect(Object.getPrototypeOf(r.drawing.layers[0])).toBe(Object.prototype);
  });

  it("gives the default layers when the file declares none, adding the layers entities use", () => {
    const r = ok(readDxf(entities(0, "LINE", 8, "EXTRA")));
    expect(r.drawing.layers.map((l) => l.name)).toEqual(["0", "PANEL", "WIRING", "TEXT", "DIMENSIONS", "EXTRA"]);
  });
});

describe("readDxf: hostile input", () => {
  it.each<[string, string, Partial<CadEntity> & Record<string, unknown>]>([
    ["an odd line count", entities(0, "LINE", 10, 4, 20, 5).replace(/\n$/, "\n10"), { a: { x: 4, y: 5 } }],
    ["non-numeric codes", entities(0, "LINE", "x", 99, 10, 4, "1e", 7, 20, 5), { a: { x: 4, y: 5 } }],
    ["a code with trailing text", entities(0, "LINE", "10abc", 4, 20, 5), { a: { x: 4, y: 5 } }],
    [
      "1e999 as a coordinate",
      entities(0, "LINE", 10, "1e999", 20, "-1e999", 11, 3, 21, 4),
      { a: { x: 0, y: 0 }, b: { x: 3, y: 4 } },
    ],
    ["NaN and text as numbers", entities(0, "CIRCLE", 10, "NaN", 20, "abc", 40, 2), { c: { x: 0, y: 0 }, r: 2 }],
    ["CR LF line ends", entities(0, "LINE", 10, 4, 20, 5).replace(/\n/g, "\r\n"), { a: { x: 4, y: 5 } }],
    ["a lone CR inside a value", entities(0, "TEXT", 40, 2, 1, "Pump\rP1"), { text: "Pump\rP1" }],
  ])("survives %s", (_, text, expected) => {
    expect(only(text)).toMatchObject(expected);
  });

  it("drops a circle whose radius reads negative, with a note", () => {
    const r = ok(readDxf(entities(0, "CIRCLE", 40, -5, 0, "LINE")));
    expect(r.drawing.entities.map((e) => e.type)).toEqual(["line"]);
    expect(r.notes).toHaveLength(1);
  });

  it.each([
    ["empty text", ""],
    ["garbage", "hello\nworld\n\u0000\u0001"],
    ["no ENTITIES section", dxf(0, "SECTION", 2, "HEADER", 0, "ENDSEC", 0, "EOF")],
    ["a section without a name", dxf(0, "SECTION", 0, "LINE", 10, 1)],
  ])("imports %s as an empty drawing", (_, text) => {
    const r = ok(readDxf(text));
    expect(r.drawing.entities).toEqual([]);
    expect(r.drawing.layers).toHaveLength(5);
  });

  it("refuses a binary DXF with a clear error", () => {
    expect(readDxf("AutoCAD Binary DXF\r\n\u001a\u0000...")).toEqual({ ok: false, error: BINARY_DXF_ERROR });
    expect(readDxf(fixture("bin_dxf_r12.dxf", "latin1"))).toEqual({ ok: false, error: BINARY_DXF_ERROR });
  });
});

describe("readDxf: files written by other programs", () => {
  const kinds = (r: DxfReadResult) => {
    const counts: Record<string, number> = {};
    for (const e of ok(r).drawing.entities) counts[e.type] = (counts[e.type] ?? 0) + 1;
    return counts;
  };
  it.each<[string, BufferEncoding, Record<string, number>, { type: string; count: number }[]]>([
    ["Leica_Disto_S910.dxf", "utf8", { line: 10, text: 11 }, [{ type: "POINT", count: 11 }]],
    ["issue1106.dxf", "utf8", { line: 5, circle: 3, arc: 2 }, []],
    ["POLI-ALL210_12.DXF", "utf8", { polyline: 30 }, [{ type: "3DFACE", count: 1 }]],
    ["ASCII_R12.dxf", "latin1", { line: 2 }, [{ type: "INSERT", count: 1 }]],
    ["text_alignments.dxf", "utf8", { line: 10, text: 16, circle: 32 }, []],
    ["tn_3ph.dxf", "utf8", { line: 56, arc: 27, circle: 7 }, [{ type: "HATCH", count: 7 }]],
    ["A3_1_draw.dxf", "utf8", { line: 59, text: 57, arc: 2 }, []],
    ["mtext-test.dxf", "utf8", { text: 2 }, []],
  ])("%s", (name, encoding, expected, skipped) => {
    const r = readDxf(fixture(name, encoding));
    expect(kinds(r)).toEqual(expected);
    expect(ok(r).skipped).toEqual(skipped);
    expect(ok(r).notes).toEqual([]);
  });

  it("reads sample.dxf's known kinds and counts everything else", () => {
    const r = ok(readDxf(fixture("sample.dxf")));
    expect(kinds(r)).toEqual({ line: 16, circle: 3, arc: 2, polyline: 6, text: 3 });
    expect(r.skipped.map((s) => s.type)).toEqual(
      expect.arrayContaining(["ELLIPSE", "HATCH", "INSERT", "SPLINE", "DIMENSION"]),
    );
    expect(r.skipped.find((s) => s.type === "DIMENSION")?.count).toBe(8);
  });

  it.skipIf(!ezdxfAvailable)(
    "agrees with ezdxf on the coordinates of lines, circles and polylines",
    { timeout: 60_000 },
    () => {
      for (const name of ["POLI-ALL210_12.DXF", "tn_3ph.dxf", "Leica_Disto_S910.dxf"]) {
        const text = fixture(name);
        const ours = ok(readDxf(text)).drawing.entities.filter((e) =>
          ["line", "circle", "arc", "polyline"].includes(e.type),
        );
        const theirs = loadWithEzdxf(text).entities.filter((e) =>
          ["LINE", "CIRCLE", "ARC", "POLYLINE"].includes(e.type),
        );
        expect(ours).toHaveLength(theirs.length);
        ours.forEach((e, i) => {
          const t = theirs[i]!;
          const points =
            e.type === "line"
              ? [e.a, e.b]
              : e.type === "polyline"
                ? e.points
                : e.type === "circle" || e.type === "arc"
                  ? [e.c]
                  : [];
          expect(points.map((q) => [q.x, q.y].map((v) => Math.round(v * 1e6) / 1e6))).toEqual(
            t.points!.map((q) => q.map((v) => Math.round(v * 1e6) / 1e6)),
          );
          if (e.type === "circle" || e.type === "arc") expect(e.r).toBeCloseTo(t.r!, 9);
        });
      }
    },
  );
});
