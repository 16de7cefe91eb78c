// CAD canvas benchmark: the script side of drawing a 10,000 and a 50,000 entity sheet (first
// draw, a frame while panning, a frame while zooming, a pointer move with snapping), against a
// context that does nothing, so it measures the editor's own work and not the rasteriser.
// Run with `npx vitest bench --run apps/web/bench`; it prints figures and asserts nothing.
import { bench, describe } from "vitest";
import { activeTheme } from "@kirv/cad";
import { generateDrawing } from "../../../packages/cad/bench/generateDrawing";
import { chooseTool, createEditorState, pointerMove, type CadEditorState } from "../src/tools/cad/core/editorState";
import { openingView, wheelZoom } from "../src/tools/cad/core/view";
import { renderSheet } from "../src/tools/cad/render";

const ctx = new Proxy({} as CanvasRenderingContext2D, {
  get: () => () => undefined,
  set: () => true,
});

const W = 1280;
const H = 760;
const theme = activeTheme(null, null);

for (const n of [10_000, 50_000]) {
  describe(`${n} entities`, () => {
    const drawing = generateDrawing(n);
    const opened = createEditorState(drawing, "Bench", openingView(drawing, W, H));
    // A working zoom of 4 px per mm.
    let working: CadEditorState = { ...opened, view: { scale: 0.25, ox: 0, oy: 300 } };
    let zoomStep = 0;
    let panStep = 0;
    let pointerStep = 0;
    const drawingTool = chooseTool(working, "line");

    bench("first draw, whole sheet in view", () => renderSheet(ctx, W, H, opened, theme));
    bench("frame while panning", () => {
      // Back and forth over the same part of the sheet.
      panStep++;
      working = {
        ...working,
        view: { ...working.view, ox: 100 + (panStep % 400 < 200 ? panStep % 200 : 200 - (panStep % 200)) * 2 },
      };
      renderSheet(ctx, W, H, working, theme);
    });
    bench("frame while zooming", () => {
      zoomStep++;
      working = { ...working, view: wheelZoom(working.view, { x: W / 2, y: H / 2 }, zoomStep % 20 < 10 ? 1 : -1) };
      renderSheet(ctx, W, H, working, theme);
    });
    bench("pointer move, snapping on", () => {
      pointerStep++;
      pointerMove(drawingTool, { x: (pointerStep * 7) % W, y: (pointerStep * 13) % H }, false);
    });
  });
}
