// The CAD assistant's first frame: put away in its bar below the panels, and when called up it
// floats beside the canvas, over the sidebar and panels on whichever side has more room, so the
// drawing stays in view. Only when neither side is wide enough does it overlap the canvas, as
// little as it can.
import type { DockFrame } from "../../../assistant";

export interface Area {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

const MARGIN = 12;
// Clear of the closed panels strip and the assistant's bar along the bottom.
const BOTTOM = 56;
const MIN_W = 280;
const MIN_H = 190;
const MAX_W = 340;
const MAX_H = 400;

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

export function frameBesideCanvas(canvas: Area, W: number, H: number): DockFrame {
  const leftRoom = Math.max(0, canvas.left);
  const rightRoom = Math.max(0, W - canvas.right);
  const onLeft = leftRoom >= rightRoom;
  const room = onLeft ? leftRoom : rightRoom;
  const w = clamp(room - 2 * MARGIN, MIN_W, MAX_W);
  // The gap to the window's edge gives way first when the room is tight.
  const gap = clamp(room - w, 0, MARGIN);
  const x = onLeft ? gap : W - w - gap;
  const h = clamp(H - BOTTOM - canvas.top, MIN_H, MAX_H);
  const y = Math.max(0, Math.min(H - BOTTOM - h, H - h));
  return { x, y, w, h, mode: "minimised" };
}
