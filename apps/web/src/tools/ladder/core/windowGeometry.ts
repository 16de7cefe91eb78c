// Where a floating window sits inside the main window: placement, moves and resizes
// held on screen, and the geometry stored under "edw-win-" + the window's key.

export interface WindowRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface Viewport {
  width: number;
  height: number;
}

export const MIN_WINDOW_W = 240;
export const MIN_WINDOW_H = 140;

/** A rectangle pulled back onto a screen of this size. */
export function clampWindow(rect: WindowRect, view: Viewport): WindowRect {
  return {
    w: Math.max(MIN_WINDOW_W, Math.min(rect.w, view.width - 16)),
    h: Math.max(MIN_WINDOW_H, Math.min(rect.h, view.height - 16)),
    x: Math.min(Math.max(0, rect.x), Math.max(0, view.width - 120)),
    y: Math.min(Math.max(0, rect.y), Math.max(0, view.height - 80)),
  };
}

/** A stored geometry, or null unless it holds four finite numbers. */
export function parseStoredWindow(text: string | null): WindowRect | null {
  if (text === null) return null;
  try {
    const value: unknown = JSON.parse(text);
    if (value === null || typeof value !== "object") return null;
    const { x, y, w, h } = value as Record<string, unknown>;
    const numbers = [x, y, w, h];
    if (!numbers.every((n) => typeof n === "number" && Number.isFinite(n))) return null;
    return { x: x as number, y: y as number, w: w as number, h: h as number };
  } catch {
    return null;
  }
}

/** Where a window opens: its stored geometry, else near the top right, both held on screen. */
export function placeWindow(stored: WindowRect | null, width: number, height: number, view: Viewport): WindowRect {
  const rect = stored ?? { x: Math.max(16, view.width - width - 40), y: 96, w: width, h: height };
  return clampWindow(rect, view);
}

/** The window moved by the pointer: its left edge within 0..W−120, its top within 0..H−60. */
export function movedWindow(start: WindowRect, dx: number, dy: number, view: Viewport): WindowRect {
  return {
    ...start,
    x: Math.min(Math.max(0, start.x + dx), Math.max(0, view.width - 120)),
    y: Math.min(Math.max(0, start.y + dy), Math.max(0, view.height - 60)),
  };
}

/** The window resized by the pointer; `edges` names the edges that follow it. */
export function resizedWindow(
  start: WindowRect,
  dx: number,
  dy: number,
  edges: { right: boolean; bottom: boolean },
  view: Viewport,
): WindowRect {
  const maxW = Math.max(MIN_WINDOW_W, view.width - start.x - 8);
  const maxH = Math.max(MIN_WINDOW_H, view.height - start.y - 8);
  return {
    ...start,
    w: edges.right ? Math.min(Math.max(MIN_WINDOW_W, start.w + dx), maxW) : start.w,
    h: edges.bottom ? Math.min(Math.max(MIN_WINDOW_H, start.h + dy), maxH) : start.h,
  };
}
