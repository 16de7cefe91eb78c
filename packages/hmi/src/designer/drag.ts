// Moving and resizing a widget by pointer, snapped to 8 px and kept on the screen.

import type { Rect, Size } from "../model/types";

export const SNAP = 8;
export const MIN_SIDE = 16;

export type Handle = "nw" | "n" | "ne" | "e" | "se" | "s" | "sw" | "w";

/** Each coordinate 8 x round(value / 8). */
export const snap = (v: number): number => SNAP * Math.round(v / SNAP);

export interface DragStart {
  readonly rect: Rect;
  /** None for a move. */
  readonly handle?: Handle;
  /** The pointer's offset within the widget at the start, in screen pixels. */
  readonly offset: { readonly x: number; readonly y: number };
}

/** The widget's rect for the pointer at `p` (screen pixels) during a drag. */
export function dragRect(start: DragStart, p: { x: number; y: number }, screen: Size): Rect {
  const px = snap(p.x);
  const py = snap(p.y);
  let { x, y, w, h } = start.rect;
  const handle = start.handle;
  if (handle === undefined) {
    x = Math.min(Math.max(0, px - start.offset.x), screen.width - w);
    y = Math.min(Math.max(0, py - start.offset.y), screen.height - h);
  } else {
    if (handle.includes("e")) w = Math.max(MIN_SIDE, px - start.rect.x);
    if (handle.includes("s")) h = Math.max(MIN_SIDE, py - start.rect.y);
    if (handle.includes("w")) {
      const right = start.rect.x + start.rect.w;
      x = Math.min(px, right - MIN_SIDE);
      w = right - x;
    }
    if (handle.includes("n")) {
      const bottom = start.rect.y + start.rect.h;
      y = Math.min(py, bottom - MIN_SIDE);
      h = bottom - y;
    }
  }
  const nx = Math.max(0, x);
  const ny = Math.max(0, y);
  return { x: nx, y: ny, w: Math.min(w, screen.width - nx), h: Math.min(h, screen.height - ny) };
}
