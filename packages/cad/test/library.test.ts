import { describe, expect, it } from "vitest";
import {
  buildTitleBlock,
  cadSymbols,
  entityBounds,
  sheetSetTemplates,
  templatesBySection,
  sheetSizes,
  shorten,
  type CadEntity,
  type SheetSize,
} from "../src";

const texts = (entities: CadEntity[]) => entities.flatMap((e) => (e.type === "text" ? [e.text] : []));
const textAt = (entities: CadEntity[], x: number, y: number) =>
  entities.find((e) => e.type === "text" && Math.abs(e.at.x - x) < 1e-9 && Math.abs(e.at.y - y) < 1e-9);
const A3 = sheetSizes[1] as SheetSize;
const A4 = sheetSizes[0] as SheetSize;

describe("symbols", () => {
  it("has fifteen symbols: eight schematic on WIRING, seven panel on PANEL, texts on TEXT, ids with s", () => {
    expect(cadSymbols).toHaveLength(15);
    expect(cadSymbols.filter((s) => s.family === "schematic")).toHaveLength(8);
    for (const symbol of cadSymbols) {
      const entities = symbol.build({ x: 100, y: 200 });
      expect(entities.length).toBeGreaterThan(0);
      for (const e of entities) {
        expect(e.id).toMatch(/^s\d+_/);
        expect(e.layer).toBe(e.type === "text" ? "TEXT" : symbol.layer);
      }
    }
  });

  it.each([
    ["trunking", "line", 26],
    ["plc-module", "circle", 32],
    ["contact-nc", "line", 5],
    ["estop", "arc", 1],
    ["coil", "arc", 2],
  ])("%s has %d… %s entities", (id, type, count) => {
    const symbol = cadSymbols.find((s) => s.id === id)!;
    expect(symbol.build({ x: 0, y: 0 }).filter((e) => e.type === type)).toHaveLength(count);
  });

  it("builds at the insertion point", () => {
    const motor = cadSymbols.find((s) => s.id === "motor")!.build({ x: 10, y: 20 });
    expect(motor).toContainEqual(expect.objectContaining({ type: "circle", c: { x: 23, y: 20 }, r: 8 }));
    expect(motor).toContainEqual(expect.objectContaining({ type: "text", text: "M", at: { x: 20.5, y: 18.5 } }));
  });
});

describe("title block", () => {
  it.each([
    [A3, 230],
    [A4, 107],
  ])("of %j has its left edge at %d and its top at 70", (size, left) => {
    const block = buildTitleBlock(size, { drawingTitle: "T" })[2]!;
    expect(entityBounds(block)).toEqual({ min: { x: left, y: 10 }, max: { x: left + 180, y: 70 } });
  });

  it("shortens long values and fills defaults", () => {
    const block = buildTitleBlock(A3, { drawingTitle: "X".repeat(50), projectNumber: "P-17" });
    const title = textAt(block, 260, 42);
    expect(title).toMatchObject({ text: "X".repeat(43) + "…", height: 3.6 });
    expect(textAt(block, 233, 14)).toMatchObject({ text: "P-17" });
    expect(textAt(block, 293, 14)).toMatchObject({ text: "0" });
    expect(textAt(block, 343, 14)).toMatchObject({ text: "1:1" });
    expect(textAt(block, 260, 54)).toMatchObject({ text: "" });
    expect(block.every((e) => e.layer === "SHEET" && e.id.startsWith("tb"))).toBe(true);
    expect(block.filter((e) => e.type === "line")).toHaveLength(7);
  });

  it("shows a 16-character drawing number whole", () => {
    const block = buildTitleBlock(A3, { drawingTitle: "T", drawingNumber: "ABCDEFGHIJKLMNOP" });
    expect(textAt(block, 233, 14)).toMatchObject({ text: "ABCDEFGHIJKLMNOP" });
    expect(shorten("ABCDEFGHIJKLMNOPQ", 16)).toBe("ABCDEFGHIJKLMNO…");
  });
});

describe("sheet-set templates", () => {
  const fields = {
    drawingTitle: "x",
    projectName: "Bottling line",
    client: "ACME",
    date: "2026-01-02",
    company: "Kirv",
  };
  it("lists eleven templates in section order with their numbers", () => {
    expect(sheetSetTemplates.map((t) => t.sheet)).toEqual([
      "000",
      "001",
      "003",
      "010",
      "030",
      "050",
      "055",
      "060",
      "070",
      "300",
      "600",
    ]);
    expect(sheetSetTemplates.find((t) => t.id === "panel-ga")).toMatchObject({ sheetSize: "A2", modelSpace: true });
  });

  it("groups the templates by section in the order the sections first appear", () => {
    const groups = templatesBySection();
    expect(groups.map((g) => [g.section, g.templates.map((t) => t.sheet)])).toEqual([
      ["Front matter", ["000", "001", "003"]],
      ["Power", ["010", "030"]],
      ["Control and I/O", ["050", "055", "060"]],
      ["Safety", ["070"]],
      ["Layout", ["300"]],
      ["Schedules", ["600"]],
    ]);
    const mixed = [sheetSetTemplates[3]!, sheetSetTemplates[0]!, sheetSetTemplates[4]!];
    expect(templatesBySection(mixed).map((g) => [g.section, g.templates.map((t) => t.sheet)])).toEqual([
      ["Power", ["010", "030"]],
      ["Front matter", ["000"]],
    ]);
  });

  it.each(sheetSetTemplates.map((t) => [t.sheet, t] as const))(
    "%s draws real content on the template layers",
    (_, t) => {
      const size = sheetSizes.find((s) => s.id === t.sheetSize)!;
      const entities = t.build({ sheet: size, fields });
      expect(entities.length).toBeGreaterThan(20);
      for (const e of entities) expect(["SHEET", "NOTES", "WIRING", "PANEL", "TEXT"]).toContain(e.layer);
      expect(entities.some((e) => e.layer === "SHEET")).toBe(!t.modelSpace);
      expect(new Set(entities.map((e) => e.id)).size).toBe(entities.length);
    },
  );

  const build = (id: string) => {
    const t = sheetSetTemplates.find((x) => x.id === id)!;
    return t.build({ sheet: sheetSizes.find((s) => s.id === t.sheetSize)!, fields });
  };

  it("cover shows the company in capitals and a dash for an empty project number", () => {
    const cover = texts(build("cover"));
    expect(cover).toContain("KIRV");
    expect(cover).toContain("—");
    expect(cover).toContain("Bottling line");
    expect(cover).toContain("Example: 052.4 is sheet 052, column 4. Both ends agree.");
  });

  it("index lists every template with revision and date", () => {
    const index = texts(build("index"));
    for (const t of sheetSetTemplates) expect(index).toContain(t.name);
    expect(index.filter((x) => x === "2026-01-02").length).toBeGreaterThanOrEqual(11);
  });

  it("carries the channel lists and schedules", () => {
    expect(texts(build("plc-di"))).toEqual(
      expect.arrayContaining(["-S2", "Stop pushbutton NC", "I0.7", "X1:8", "card common"]),
    );
    expect(texts(build("plc-do"))).toEqual(expect.arrayContaining(["-H2", "Fault beacon", "Q0.5"]));
    expect(texts(build("plc-analog"))).toEqual(expect.arrayContaining(["IW70", "X3:7", "-B12"]));
    expect(texts(build("terminals"))).toEqual(
      expect.arrayContaining(["TERMINATION SCHEDULE  -X1", "-S10", "030.9", "BLUE/WHT"]),
    );
    expect(texts(build("panel-ga"))).toContain("Bottling line    |  300 PANEL GENERAL ARRANGEMENT  |  Kirv");
    expect(texts(build("power"))).toContain("-Q1  MAIN ISOLATOR  63A");
    expect(texts(build("legend"))).toEqual(expect.arrayContaining(["DEVICE TAGS", "E-stop", "Cable"]));
  });

  it("rails and columns: column numbers over the top rail", () => {
    const columns = texts(build("power")).filter((x) => /^[1-8]$/.test(x));
    expect(columns).toEqual(["1", "2", "3", "4", "5", "6", "7", "8"]);
  });
});
