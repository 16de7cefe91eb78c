// CAD core benchmark: DXF write and read, hit test and snap per pointer move, bounds and PDF
// export (time and file size) for generated sheets of 1,000, 10,000 and 50,000 entities.
// Run with `npm run bench -w @kirv/cad`; it prints figures and asserts nothing.
import { writeDxf } from "../src/dxf/writeDxf";
import { readDxf } from "../src/dxf/readDxf";
import { drawingBounds } from "../src/geometry/bounds";
import { hitTest, layerLookup } from "../src/geometry/hitTest";
import { snapPoint, defaultSnapOptions } from "../src/geometry/snap";
import { CadSpatialIndex } from "../src/geometry/spatialIndex";
import { exportPdf } from "../src/pdf/exportPdf";
import { generateDrawing } from "./generateDrawing";

declare const process: { hrtime: { bigint(): bigint }; stdout: { write(text: string): void } };

const print = (line: string) => process.stdout.write(`${line}\n`);
const now = () => Number(process.hrtime.bigint()) / 1e6;

function time<T>(run: () => T, repeat = 1): { ms: number; value: T } {
  let value = run();
  const start = now();
  for (let i = 0; i < repeat; i++) value = run();
  return { ms: (now() - start) / repeat, value };
}

// Pointer positions spread over the sheet, the same for every run.
function pointers(width: number, count: number): { x: number; y: number }[] {
  let seed = 7;
  const next = () => ((seed = (seed * 16807) % 2147483647) / 2147483647) * width;
  return Array.from({ length: count }, () => ({ x: next(), y: next() }));
}

print("entities | write ms  MB/s | read ms  MB/s | index ms | hit ms/move | snap ms/move | bounds ms | pdf ms  pdf KB");
for (const n of [1_000, 10_000, 50_000]) {
  const drawing = generateDrawing(n);
  const width = Math.ceil(Math.sqrt(n)) * 20;
  const written = time(() => writeDxf(drawing), 3);
  const mb = new TextEncoder().encode(written.value).length / 1e6;
  const read = time(() => readDxf(written.value), 3);
  const index = time(() => new CadSpatialIndex(drawing.entities), 3);
  const moves = pointers(width, 2000);
  const layers = layerLookup(drawing.layers);
  // Tolerances of 6 and 10 pixels at 0.2 mm per pixel.
  hitTest(drawing, moves[0]!, 1.2, layers);
  const hit = time(() => moves.forEach((p) => hitTest(drawing, p, 1.2, layers)));
  const options = { ...defaultSnapOptions, reach: 2 };
  const snap = time(() => moves.forEach((p) => snapPoint(drawing, p, new Set(), { x: 0, y: 0 }, options)));
  const bounds = time(() => drawingBounds(drawing), 5);
  const pdf = time(() => exportPdf(drawing, { sheetName: "Benchmark" }));
  print(
    [
      String(n).padStart(8),
      `${written.ms.toFixed(1).padStart(8)} ${(mb / (written.ms / 1000)).toFixed(1).padStart(5)}`,
      `${read.ms.toFixed(1).padStart(7)} ${(mb / (read.ms / 1000)).toFixed(1).padStart(5)}`,
      index.ms.toFixed(1).padStart(8),
      (hit.ms / moves.length).toFixed(4).padStart(11),
      (snap.ms / moves.length).toFixed(4).padStart(12),
      bounds.ms.toFixed(2).padStart(9),
      `${pdf.ms.toFixed(0).padStart(6)} ${(pdf.value.length / 1024).toFixed(0).padStart(7)}`,
    ].join(" | ") + `   (${mb.toFixed(1)} MB of DXF)`,
  );
}
