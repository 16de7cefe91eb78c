// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  hmiJsonFileName,
  hmiJsonText,
  importedMessage,
  newApplication,
  parseImportedApplication,
  type HmiApplication,
  type HmiWidget,
} from "../../src/index";

const rect = { x: 0, y: 0, w: 40, h: 40 };
const EVIL_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script><rect width="4" height="4" onclick="alert(2)"/></svg>';
const PNG = "data:image/png;base64,iVBORw0KGgo=";

function twoScreens(widgets: HmiWidget[]): HmiApplication {
  const base = newApplication("Line 4");
  const first = base.screens[0] as HmiApplication["screens"][number];
  return {
    ...base,
    screens: [
      { ...first, widgets },
      { ...first, id: "s2", name: "Detail", slug: "detail" },
    ],
    faceplates: [{ id: "f1", name: "Valve", size: { width: 40, height: 40 }, params: [], widgets }],
  };
}

describe("hmiJsonFileName", () => {
  it.each([
    ["Tank Farm 2", "tank-farm-2.hmi.json"],
    ["Pump/Station: A", "pump-station-a.hmi.json"],
    ["a_b-C", "a_b-c.hmi.json"],
  ])("%j gives %s", (name, file) => {
    expect(hmiJsonFileName(name)).toBe(file);
  });
});

describe("parseImportedApplication", () => {
  it.each([
    ["not json", "That is not a readable application file."],
    ["[1,2]", "That file has no screens in it."],
    ["null", "That file has no screens in it."],
    ['{"screens": [null, 4]}', "That file has no screens in it."],
    ['{"screens": []}', "That file has no screens in it."],
    ['{"name": "X", "doc": {"screens": []}}', "That file has no screens in it."],
    ['{"name": "X", "doc": null}', "That file has no screens in it."],
    ['{"name": "X"}', "That file has no screens in it."],
  ])("refuses %s", (text, error) => {
    expect(parseImportedApplication(text, "Current")).toEqual({ ok: false, error });
  });

  it("reads back what Export JSON wrote, with the file's name", () => {
    const doc = twoScreens([{ id: "l", kind: "lamp", rect, value: { kind: "plc", tag: "Motor" } }]);
    const got = parseImportedApplication(hmiJsonText("Tank Farm 2", doc), "Current");
    expect(got).toEqual({ ok: true, doc, name: "Tank Farm 2", notes: [] });
    expect(importedMessage("tank.hmi.json", 2)).toBe("Imported tank.hmi.json: 2 screens. Cmd Z puts it back.");
    expect(importedMessage("one.hmi.json", 1)).toBe("Imported one.hmi.json: 1 screen. Cmd Z puts it back.");
  });

  it("takes a bare document and repairs it with the current name", () => {
    const got = parseImportedApplication('{"screens": [{"name": "Main"}]}', "Current");
    expect(got.ok && got.doc.name).toBe("Current");
    expect(got.ok && got.doc.screens[0]?.name).toBe("Main");
    expect(got.ok && got.name).toBeNull();
  });

  it("cleans every picture in screens and faceplates and keeps only raster data URLs", () => {
    const widgets: HmiWidget[] = [
      { id: "a", kind: "symbol", rect, image: { kind: "svg", svg: EVIL_SVG } },
      { id: "b", kind: "symbol", rect, config: { svg: EVIL_SVG, keep: 1 } },
      { id: "c", kind: "symbol", rect, image: { kind: "raster", src: "https://example.com/x.png" } },
      { id: "d", kind: "symbol", rect, image: { kind: "raster", src: "javascript:alert(1)" } },
      { id: "e", kind: "symbol", rect, image: { kind: "raster", src: PNG, alt: "pump" } },
      { id: "f", kind: "symbol", rect, image: { kind: "svg", svg: "<html><script>alert(1)</script></html>" } },
    ];
    const got = parseImportedApplication(hmiJsonText("X", twoScreens(widgets)), "Current");
    if (!got.ok) throw new Error(got.error);
    for (const list of [got.doc.screens[0]?.widgets, got.doc.faceplates[0]?.widgets]) {
      const [a, b, c, d, e, f] = list ?? [];
      const text = JSON.stringify(list);
      expect(text).not.toMatch(/script|onclick|https:|javascript:/);
      expect(a?.image).toMatchObject({ kind: "svg" });
      expect(a?.image?.kind === "svg" && a.image.svg).toContain("<rect");
      expect(b?.config).toMatchObject({ keep: 1 });
      expect(b?.config?.svg).toContain("<rect");
      expect(c?.image).toBeUndefined();
      expect(d?.image).toBeUndefined();
      expect(e?.image).toEqual({ kind: "raster", src: PNG, alt: "pump" });
      expect(f?.image).toBeUndefined();
    }
  });
});
