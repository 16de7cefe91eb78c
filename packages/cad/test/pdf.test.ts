import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { occurrences, pdfText, scripts } from "../../pdf/test/readPdf";
import { buildTitleBlock, emptyDrawing, sheetSetTemplates, sheetSizes, type CadEntity } from "../src";
import { exportPdf, newA3LandscapePage, pdfLayout, scaleLabel, toPage } from "../src/pdf";

const p = (x: number, y: number) => ({ x, y });
const line = (a: [number, number], b: [number, number]): CadEntity => ({
  id: "l",
  layer: "0",
  type: "line",
  a: p(...a),
  b: p(...b),
});

const popplerAvailable = spawnSync("pdfinfo", ["-v"]).status === 0;
if (!popplerAvailable)
  console.warn("poppler-utils is not installed (scripts/install-deps.sh installs it): PDF checks skipped");

function poppler(bytes: Uint8Array): { info: string; text: string } {
  const file = join(mkdtempSync(join(tmpdir(), "kirv-pdf-")), "sheet.pdf");
  writeFileSync(file, bytes);
  const info = spawnSync("pdfinfo", [file], { encoding: "utf8" });
  const text = spawnSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" });
  if (info.status !== 0) throw new Error(info.stderr);
  return { info: info.stdout, text: text.stdout };
}

describe("PDF layout", () => {
  it.each([
    [[line([0, 0], [800, 400])], 0.2, "1:5"],
    [[line([0, 0], [10, 5])], 20, "20:1"],
    [[line([0, 0], [100, 0])], 2, "2:1"],
    [[line([0, 0], [1e7, 0])], 396 / 1e7, "1:25253"],
  ])("fits %j at scale %d (%s)", (entities, scale, label) => {
    const layout = pdfLayout({ entities });
    expect(layout.scale).toBeCloseTo(scale, 12);
    expect(scaleLabel(layout.scale)).toBe(label);
  });

  it("centres the drawing in the area; an empty drawing sits at the margin at 1:1", () => {
    const layout = pdfLayout({ entities: [line([100, 100], [900, 500])] });
    expect(toPage(layout, p(100, 100))).toEqual({ x: 12 + (396 - 160) / 2, y: 12 + (265 + 80) / 2 });
    expect(toPage(layout, p(900, 500))).toEqual({ x: 12 + (396 + 160) / 2, y: 12 + (265 - 80) / 2 });
    expect(pdfLayout({ entities: [] })).toEqual({ scale: 1, x0: 12, y0: 285 });
  });
});

describe.skipIf(!popplerAvailable)("exportPdf read by poppler", () => {
  it("writes one A3 landscape page with the footer", () => {
    const drawing = {
      ...emptyDrawing(),
      entities: [
        line([0, 0], [800, 400]),
        { id: "t", layer: "TEXT", type: "text", at: p(100, 200), text: "PUMP STATION", height: 20 } as CadEntity,
      ],
    };
    const { info, text } = poppler(
      exportPdf(drawing, { sheetName: "Main panel", projectName: "Bottling line", projectNumber: "K-204" }),
    );
    expect(info).toMatch(/Pages:\s+1\n/);
    expect(info).toMatch(/Page size:\s+1190\.55 x 841\.89 pts \(A3\)/);
    expect(text).toContain("Main panel");
    expect(text).toMatch(/Scale 1:5\s+·\s+millimetres/);
    expect(text).toMatch(/K-204\s+·\s+Bottling line/);
    expect(text).toContain("PUMP STATION");
  });

  it("leaves out hidden layers and plots every kind", () => {
    const entities: CadEntity[] = [
      { id: "h", layer: "OFF", type: "text", at: p(0, 0), text: "SECRET", height: 5 },
      { id: "d", layer: "0", type: "dimension", a: p(0, 0), b: p(120, 0), offset: 10, height: 5 },
      { id: "ld", layer: "0", type: "leader", from: p(0, 50), to: p(30, 80), text: "Gland", height: 5 },
      { id: "a", layer: "0", type: "arc", c: p(50, 50), r: 10, start: 350, end: 10 },
      { id: "c", layer: "0", type: "circle", c: p(50, 50), r: 5 },
      { id: "e", layer: "0", type: "ellipse", c: p(50, 50), rx: 8, ry: 3 },
      { id: "pt", layer: "0", type: "point", at: p(60, 60) },
      {
        id: "x",
        layer: "0",
        type: "hatch",
        points: [p(0, 0), p(20, 0), p(20, 20)],
        pattern: "solid",
        spacing: 4,
        angle: 0,
      },
      {
        id: "y",
        layer: "0",
        type: "hatch",
        points: [p(0, 0), p(20, 0), p(20, 20)],
        pattern: "cross",
        spacing: 4,
        angle: 30,
      },
      { id: "p", layer: "NOPE", type: "polyline", points: [p(0, 0), p(5, 5), p(9, 0)], closed: true },
    ];
    const drawing = {
      ...emptyDrawing(),
      layers: [...emptyDrawing().layers, { name: "OFF", color: "FF0000", visible: false, locked: false }],
      entities,
    };
    const { text } = poppler(exportPdf(drawing, { sheetName: "" }));
    expect(text).not.toContain("SECRET");
    expect(text).toContain("120");
    expect(text).toContain("Gland");
  });

  it("plots a whole template sheet", () => {
    const t = sheetSetTemplates.find((x) => x.id === "plc-di")!;
    const entities = t.build({ sheet: sheetSizes[1]!, fields: { drawingTitle: t.name, drawingNumber: t.sheet } });
    const { text } = poppler(exportPdf({ ...emptyDrawing(), entities }, { sheetName: "050 PLC digital inputs" }));
    expect(text).toContain("Start pushbutton");
    expect(text).toMatch(/Scale 1:2\s+·\s+millimetres/);
  });
});

describe("exportPdf prints every script", () => {
  it.each(scripts.map((sample) => [sample.script, sample] as const))(
    "prints %s text entities, the title block and the footer as written",
    (_script, sample) => {
      const entities: CadEntity[] = [
        ...buildTitleBlock(sheetSizes[1]!, {
          drawingTitle: sample.text,
          projectName: sample.text,
          client: sample.text,
        }),
        { id: "t", layer: "TEXT", type: "text", at: p(40, 200), text: sample.text, height: 5 },
        { id: "ld", layer: "TEXT", type: "leader", from: p(40, 150), to: p(60, 170), text: sample.text, height: 5 },
      ];
      const page = newA3LandscapePage();
      const bytes = exportPdf(
        { ...emptyDrawing(), entities },
        { sheetName: sample.text, projectName: sample.text, projectNumber: "K-204" },
        page,
      );
      // The title block's project, title and client, the text, the leader, and the footer's sheet and project.
      expect(occurrences(pdfText(bytes), sample.printed)).toBe(7);
      expect(page.unprinted()).toEqual(sample.unprinted);
    },
  );
});
