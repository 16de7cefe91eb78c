// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { DockLayout } from "../../../workbench";
import { cadDock } from "../cadPanels";
import { CANVAS_SHARE, columnResize, fitColumns, shownLayout, sideColumn, type SideColumn } from "./panelFit";

const defaults = (): DockLayout => structuredClone(cadDock.defaults);
const column = (size: number, min: number): SideColumn => ({ ids: size > 0 ? ["p"] : [], size, min });

describe("the panel columns beside the canvas", () => {
  it("stack the open panels of a side, as wide as the widest", () => {
    expect(sideColumn(cadDock, defaults(), "left")).toEqual({ ids: ["sheets"], size: 208, min: 160 });
    expect(sideColumn(cadDock, defaults(), "right")).toEqual({ ids: ["properties", "library"], size: 240, min: 190 });

    const moved = defaults();
    moved.sheets = { open: true, size: 300, side: "right" };
    moved.library = { open: false, size: 240 };
    expect(sideColumn(cadDock, moved, "left")).toEqual({ ids: [], size: 0, min: 0 });
    expect(sideColumn(cadDock, moved, "right")).toEqual({ ids: ["sheets", "properties"], size: 300, min: 180 });
  });

  // Widths are the editor's: the window less the 256 px sidebar (1280 -> 1024, 960 -> 704).
  it.each([
    { why: "the default panels at 1280", left: [208, 160], right: [240, 190], width: 1024, want: [208, 240, 576] },
    { why: "the default panels at 960", left: [208, 160], right: [240, 190], width: 704, want: [161, 191, 352] },
    { why: "wide stored panels at 1280", left: [380, 160], right: [420, 190], width: 1024, want: [239, 273, 512] },
    {
      why: "a window too small for the minimums",
      left: [208, 160],
      right: [240, 190],
      width: 500,
      want: [160, 190, 150],
    },
    { why: "one column only", left: [0, 0], right: [420, 190], width: 704, want: [0, 352, 352] },
    { why: "no panels", left: [0, 0], right: [0, 0], width: 704, want: [0, 0, 704] },
  ])("share the width: $why", ({ left, right, width, want }) => {
    const l = column(left[0]!, left[1]!);
    const r = column(right[0]!, right[1]!);
    const fit = fitColumns(l, r, width);
    expect([fit.left, fit.right, fit.canvas]).toEqual(want);
    // Never wider than asked, never narrower than the minimum, and the canvas gets the rest.
    expect(fit.left).toBeLessThanOrEqual(l.size);
    expect(fit.left).toBeGreaterThanOrEqual(l.min);
    expect(fit.right).toBeLessThanOrEqual(r.size);
    expect(fit.right).toBeGreaterThanOrEqual(r.min);
    expect(fit.left + fit.right + fit.canvas).toBe(Math.max(width, l.min + r.min));
    if (width - l.min - r.min >= width * CANVAS_SHARE) expect(fit.canvas).toBeGreaterThanOrEqual(width * CANVAS_SHARE);
  });

  it("move a stacked column as one when one of its panels is dragged, each within its bounds", () => {
    expect(columnResize(cadDock, defaults(), "library", 300)).toEqual([
      ["properties", 300],
      ["library", 300],
    ]);
    expect(columnResize(cadDock, defaults(), "properties", 410.4)).toEqual([
      ["properties", 400],
      ["library", 410],
    ]);
    expect(columnResize(cadDock, defaults(), "library", 100)).toEqual([
      ["properties", 180],
      ["library", 190],
    ]);
    expect(columnResize(cadDock, defaults(), "sheets", 250)).toEqual([["sheets", 250]]);
    expect(columnResize(cadDock, defaults(), "command", 500)).toEqual([["command", 320]]);

    const closed = defaults();
    closed.properties = { open: false, size: 224 };
    expect(columnResize(cadDock, closed, "library", 300)).toEqual([["library", 300]]);
  });

  it("show each open side panel at its column's width, leaving the stored layout alone", () => {
    const layout = defaults();
    layout.properties = { open: false, size: 224 };
    layout.sheets = { open: true, size: 300, side: "right" };
    const before = structuredClone(layout);
    const shown = shownLayout(cadDock, layout, { left: 0, right: 250 });
    expect(shown).toEqual({
      sheets: { open: true, size: 250, side: "right" },
      properties: { open: false, size: 224 },
      library: { open: true, size: 250 },
      command: { open: true, size: 96 },
    });
    expect(layout).toEqual(before);
  });
});
