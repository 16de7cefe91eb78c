// The CAD assistant's first frame: put away in its bar below the panels, and when called up it
// floats in the canvas's bottom right corner, covering neither the docked panels nor the window's edge.
import type { DockFrame } from "../../../assistant";

export interface Area {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

const MARGIN = 12;
const MIN_W = 280;
const MIN_H = 190;

export function frameOverCanvas(area: Area, W: number, H: number): DockFrame {
  const w = Math.max(MIN_W, Math.min(340, area.right - area.left - 2 * MARGIN));
  const h = Math.max(MIN_H, Math.min(400, area.bottom - area.top - 2 * MARGIN));
  const x = Math.min(Math.max(area.left, area.right - w - MARGIN), Math.max(0, W - w));
  const y = Math.min(Math.max(area.top, area.bottom - h - MARGIN), Math.max(0, H - h));
  return { x: Math.max(0, x), y: Math.max(0, y), w, h, mode: "minimised" };
}
