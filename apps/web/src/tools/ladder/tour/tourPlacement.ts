// Where the tour's card and spotlight go for an anchor's rectangle.
import type { TourPlace } from "./tourSteps";

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export const CARD_W = 330;
const GAP = 14;

/** A rectangle under 2 px wide or high counts as no anchor. */
export function usableRect(rect: Rect | null): Rect | null {
  return rect && rect.width >= 2 && rect.height >= 2 ? rect : null;
}

/** The card's top-left corner for an anchor rectangle (or none) in a window of this size. */
export function cardPosition(
  rect: Rect | null,
  place: TourPlace,
  view: { width: number; height: number },
): { left: number; top: number } {
  if (!rect) return { left: Math.max(GAP, view.width / 2 - 165), top: Math.max(GAP, view.height / 2 - 110) };
  let left: number;
  let top: number;
  switch (place) {
    case "top":
      left = rect.left + rect.width / 2 - CARD_W / 2;
      top = rect.top - GAP - 190;
      break;
    case "left":
      left = rect.left - GAP - CARD_W;
      top = rect.top;
      break;
    case "right":
      left = rect.left + rect.width + GAP;
      top = rect.top;
      break;
    default:
      left = rect.left + rect.width / 2 - CARD_W / 2;
      top = rect.top + rect.height + GAP;
  }
  return {
    left: Math.min(Math.max(GAP, left), view.width - 344),
    top: Math.min(Math.max(GAP, top), view.height - 214),
  };
}

/** The four scrim pieces around the anchor grown by 4 px; without one, the whole window. */
export function scrimPieces(rect: Rect | null, view: { width: number; height: number }): Rect[] {
  if (!rect) return [{ left: 0, top: 0, width: view.width, height: view.height }];
  const l = rect.left - 4;
  const t = rect.top - 4;
  const r = rect.left + rect.width + 4;
  const b = rect.top + rect.height + 4;
  return [
    { left: 0, top: 0, width: view.width, height: Math.max(0, t) },
    { left: 0, top: b, width: view.width, height: Math.max(0, view.height - b) },
    { left: 0, top: t, width: Math.max(0, l), height: b - t },
    { left: r, top: t, width: Math.max(0, view.width - r), height: b - t },
  ];
}
