// CAD canvas benchmark: a 10,000 and a 50,000 entity sheet. Prints the time to first draw, the
// frame time while panning and while zooming (median and 95th percentile, with the frame rate
// they allow) and the time of a pointer move with snapping on. The drawing runs against a
// context that only counts its calls, so the figures are the editor's own work per frame
// (culling, transforms, path building), not the rasteriser's; e2e/bench/cad-canvas.bench.ts
// measures real frames in Chromium. Prints figures, asserts nothing.
import { test } from "vitest";
import { activeTheme, spatialIndexOf } from "@kirv/cad";
import { generateDrawing } from "../../../packages/cad/bench/generateDrawing";
import { chooseTool, createEditorState, type CadEditorState } from "../src/tools/cad/core/editorState";
import { pointerMove } from "../src/tools/cad/core/pointer";
import { openingView, wheelZoom } from "../src/tools/cad/core/view";
import { renderSheet } from "../src/tools/cad/render";

declare const process: { stdout: { write(text: string): void } };
const print = (line: string) => process.stdout.write(`${line}\n`);

let calls = 0;
const count = () => {
  calls++;
};
// A context whose drawing calls only count; its style properties are plain fields.
const ctx = Object.fromEntries(
  [
    "arc",
    "beginPath",
    "closePath",
    "ellipse",
    "fill",
    "fillRect",
    "fillText",
    "lineTo",
    "moveTo",
    "restore",
    "rotate",
    "save",
    "setLineDash",
    "setTransform",
    "stroke",
    "strokeRect",
    "translate",
  ].map((name) => [name, count]),
) as unknown as CanvasRenderingContext2D;

const W = 1280;
const H = 760;
const FRAMES = 120;
const theme = activeTheme(null, null);

const sorted = (values: number[]) => [...values].sort((a, b) => a - b);
const median = (values: number[]) => sorted(values)[Math.floor(values.length / 2)]!;
const p95 = (values: number[]) => sorted(values)[Math.floor(values.length * 0.95)]!;
const fps = (ms: number) => Math.min(1000 / ms, 9999).toFixed(0);

function timeFrames(label: string, frame: (i: number) => void) {
  const times: number[] = [];
  calls = 0;
  for (let i = 0; i < FRAMES; i++) {
    const start = performance.now();
    frame(i);
    times.push(performance.now() - start);
  }
  const m = median(times);
  print(
    `  ${label}: median ${m.toFixed(2)} ms (${fps(m)} fps), p95 ${p95(times).toFixed(2)} ms, ${Math.round(calls / FRAMES)} context calls per frame`,
  );
}

test("CAD canvas: first draw, panning, zooming, pointer moves with snapping", () => {
  for (const n of [10_000, 50_000]) {
    const drawing = generateDrawing(n);
    print(`${n} entities`);
    // First draw: the spatial index is built on the first frame, as when the sheet opens.
    const opened = createEditorState(drawing, "Bench", openingView(drawing, W, H));
    calls = 0;
    const start = performance.now();
    renderSheet(ctx, W, H, opened, theme);
    print(`  first draw, whole sheet in view: ${(performance.now() - start).toFixed(1)} ms, ${calls} context calls`);
    spatialIndexOf(drawing);

    // A working zoom of 4 px per mm, panned back and forth over the sheet.
    let working: CadEditorState = { ...opened, view: { scale: 0.25, ox: 0, oy: 300 } };
    timeFrames("frame while panning at 4 px/mm", (i) => {
      working = { ...working, view: { ...working.view, ox: 100 + (i % 200 < 100 ? i % 100 : 100 - (i % 100)) * 4 } };
      renderSheet(ctx, W, H, working, theme);
    });
    timeFrames("frame while zooming (wheel, in and out)", (i) => {
      working = { ...working, view: wheelZoom(working.view, { x: W / 2, y: H / 2 }, i % 40 < 20 ? 1 : -1) };
      renderSheet(ctx, W, H, working, theme);
    });
    const whole = { ...opened };
    timeFrames("frame while panning, whole sheet in view", (i) => {
      renderSheet(ctx, W, H, { ...whole, view: { ...whole.view, ox: whole.view.ox + (i % 20) } }, theme);
    });
    const drawingTool = chooseTool(working, "line");
    timeFrames("pointer move, grid and object snap on", (i) =>
      pointerMove(drawingTool, { x: (i * 37) % W, y: (i * 53) % H }, false),
    );
  }
});
