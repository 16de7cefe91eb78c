// How the docked panels share the editor's width with the canvas. The open panels of one side
// stack in a single column as wide as the widest of them; when the columns would leave the canvas
// less than half the width, they are shown narrower, down to their panels' minimums. The stored
// sizes are never changed by this: a wider window shows them in full again.
import type { Dock, DockLayout } from "../../../workbench";

export type ColumnSide = "left" | "right";

export interface SideColumn {
  ids: string[];
  // The width the stored sizes ask for, and the least it may be shown at.
  size: number;
  min: number;
}

export interface ColumnWidths {
  left: number;
  right: number;
  canvas: number;
}

// The share of the editor's width the canvas keeps whenever the panels' minimums allow it.
export const CANVAS_SHARE = 0.5;

/** The open panels on a side, in definition order, with the column's width and least width. */
export function sideColumn(dock: Dock, layout: DockLayout, side: ColumnSide): SideColumn {
  const ids = dock.panels
    .filter((def) => layout[def.id]?.open === true && dock.sideOf(layout, def.id) === side)
    .map((def) => def.id);
  let size = 0;
  let min = 0;
  for (const id of ids) {
    const def = dock.def(id)!;
    size = Math.max(size, layout[id]?.size ?? def.size);
    min = Math.max(min, def.min);
  }
  return { ids, size, min };
}

/**
 * The shown widths of the two columns and the canvas in an editor `width` pixels wide. Columns
 * give up their width beyond their minimum in proportion to it, so both shrink together.
 */
export function fitColumns(left: SideColumn, right: SideColumn, width: number): ColumnWidths {
  const budget = Math.max(0, width * (1 - CANVAS_SHARE));
  const wanted = left.size + right.size;
  if (wanted <= budget) return { left: left.size, right: right.size, canvas: Math.max(0, width - wanted) };
  const spare = left.size - left.min + (right.size - right.min);
  const cut = Math.min(wanted - budget, spare);
  const share = (c: SideColumn) => (spare > 0 ? Math.round(c.size - (cut * (c.size - c.min)) / spare) : c.size);
  const l = share(left);
  const r = share(right);
  return { left: l, right: r, canvas: Math.max(0, width - l - r) };
}

/**
 * The sizes to store when a panel in a stacked column is dragged to `size`: every open panel of
 * that column takes it, each within its own bounds, so the column moves as one.
 */
export function columnResize(dock: Dock, layout: DockLayout, id: string, size: number): Array<[string, number]> {
  const side = dock.sideOf(layout, id);
  if (side === "bottom") return [[id, dock.clampSize(id, size)]];
  const ids = sideColumn(dock, layout, side).ids;
  return (ids.includes(id) ? ids : [id]).map((other) => [other, dock.clampSize(other, size)]);
}

/**
 * The layout as it is on screen: each open side panel at its column's shown width, so that a drag
 * of its edge starts from what the user sees rather than from a stored size the window cannot show.
 */
export function shownLayout(dock: Dock, layout: DockLayout, widths: { left: number; right: number }): DockLayout {
  const shown: DockLayout = { ...layout };
  for (const side of ["left", "right"] as const) {
    for (const id of sideColumn(dock, layout, side).ids) shown[id] = { ...layout[id]!, size: widths[side] };
  }
  return shown;
}
