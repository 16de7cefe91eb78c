// Where the assistant's window sits. W and H are the window's inner size. Every frame
// that is loaded, changed or re-fitted is clamped so that at least 120 px of the dock
// stay on screen sideways and its 34 px title bar stays reachable.

export type DockMode = "floating" | "minimised" | "bottom" | "right" | "left" | "top";
export type DockSide = "bottom" | "right" | "left" | "top";

export interface DockFrame {
  x: number;
  y: number;
  w: number;
  h: number;
  mode: DockMode;
}

export const MIN_W = 280;
export const MIN_H = 190;
const TITLE_BAR = 34;
const KEEP_VISIBLE = 120;

const MODES: readonly DockMode[] = ["floating", "minimised", "bottom", "right", "left", "top"];
export const DOCK_SIDES: readonly DockSide[] = ["bottom", "right", "left", "top"];

const clampTo = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

/**
 * The frame of a tool that has none stored: bottom right, 20 px from the right, 56 px above the bottom,
 * in the tool's start mode (floating unless the tool says otherwise).
 */
export function defaultFrame(W: number, H: number, mode: DockMode = "floating"): DockFrame {
  const w = Math.min(340, Math.max(MIN_W, W - 64));
  const h = Math.min(400, Math.max(MIN_H, H - 140));
  return { x: Math.max(12, W - w - 20), y: Math.max(12, H - h - 56), w, h, mode };
}

/** Keeps the frame's size and place within the window. */
export function clampFrame(frame: DockFrame, W: number, H: number): DockFrame {
  const w = clampTo(frame.w, MIN_W, Math.max(MIN_W, W - 16));
  const h = clampTo(frame.h, MIN_H, Math.max(MIN_H, H - 16));
  return {
    w,
    h,
    x: clampTo(frame.x, KEEP_VISIBLE - w, Math.max(0, W - KEEP_VISIBLE)),
    y: clampTo(frame.y, 0, Math.max(0, H - TITLE_BAR)),
    mode: frame.mode,
  };
}

/**
 * A clamped frame moved wholly into the window when it fits there: used when the
 * frame is loaded or the window's size changes, so a frame placed in a larger
 * window does not hang over the edge of a smaller one. Drags still go by the clamp.
 */
export function fitFrame(frame: DockFrame, W: number, H: number): DockFrame {
  const clamped = clampFrame(frame, W, H);
  const x = clamped.w <= W ? clampTo(clamped.x, 0, W - clamped.w) : clamped.x;
  const y = clamped.h <= H ? clampTo(clamped.y, 0, H - clamped.h) : clamped.y;
  return { ...clamped, x, y };
}

/** A stored frame's JSON text read field by field over the default; "docked" is the old name of "bottom". */
export function readStoredFrame(text: string | null, W: number, H: number, startMode?: DockMode): DockFrame {
  const base = defaultFrame(W, H, startMode);
  let stored: unknown;
  try {
    stored = text === null ? null : JSON.parse(text);
  } catch {
    stored = null;
  }
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return clampFrame(base, W, H);
  const fields = stored as Record<string, unknown>;
  const num = (key: "x" | "y" | "w" | "h") => {
    const value = fields[key];
    return typeof value === "number" && Number.isFinite(value) ? value : base[key];
  };
  const mode = fields.mode === "docked" ? "bottom" : (MODES.find((m) => m === fields.mode) ?? base.mode);
  return clampFrame({ x: num("x"), y: num("y"), w: num("w"), h: num("h"), mode }, W, H);
}

export const isDocked = (mode: DockMode): mode is DockSide => (DOCK_SIDES as readonly string[]).includes(mode);

/** How thick the dock is on its side: the stored width or height within the side's limits. */
export function dockedThickness(frame: DockFrame, side: DockSide): number {
  return side === "left" || side === "right" ? clampTo(frame.w, 280, 560) : clampTo(frame.h, 190, 460);
}

/** The side the dock button moves to: bottom, right, left, top and round; from floating or minimised, bottom. */
export function nextDockSide(mode: DockMode): DockSide {
  if (!isDocked(mode)) return "bottom";
  return DOCK_SIDES[(DOCK_SIDES.indexOf(mode) + 1) % DOCK_SIDES.length]!;
}

/** The CSS variables the tool's layout leaves room by: the docked side's thickness, the others 0px. */
export function dockVariables(frame: DockFrame | null): Record<`--kirv-ai-${DockSide}`, string> {
  const side = frame && isDocked(frame.mode) ? frame.mode : null;
  const value = (s: DockSide) => (s === side ? `${Math.round(dockedThickness(frame!, s))}px` : "0px");
  return {
    "--kirv-ai-bottom": value("bottom"),
    "--kirv-ai-right": value("right"),
    "--kirv-ai-left": value("left"),
    "--kirv-ai-top": value("top"),
  };
}
