// Where a context menu or a popover goes so that it stays inside the window.

export interface Size {
  readonly width: number;
  readonly height: number;
}

export interface Rect extends Size {
  readonly left: number;
  readonly top: number;
}

export interface Spot {
  readonly left: number;
  readonly top: number;
}

/** Keeps a span of a length within 0..room with a margin; a span wider than the room starts at the margin. */
function keepInside(start: number, length: number, room: number, margin: number): number {
  return Math.max(margin, Math.min(start, room - length - margin));
}

/** A context menu opens at the pointer and moves so that it stays `margin` px inside the window. */
export function placeMenu(pointer: { x: number; y: number }, menu: Size, window: Size, margin = 8): Spot {
  return {
    left: keepInside(pointer.x, menu.width, window.width, margin),
    top: keepInside(pointer.y, menu.height, window.height, margin),
  };
}

const popoverGap = 8;
const popoverMargin = 10;

/**
 * A popover goes under its anchor when it fits above the window's bottom less the
 * margin (or when there is hardly room above the anchor), else over it; it is
 * centred on the anchor and kept inside the window. Without an anchor it is
 * centred, a third of the free height from the top.
 */
export function placePopover(anchor: Rect | null, popover: Size, window: Size): Spot {
  if (!anchor) {
    return {
      left: keepInside((window.width - popover.width) / 2, popover.width, window.width, popoverMargin),
      top: Math.max(popoverMargin, (window.height - popover.height) / 3),
    };
  }
  const below = anchor.top + anchor.height + popoverGap;
  const fitsBelow = below + popover.height <= window.height - popoverMargin;
  const top = fitsBelow || anchor.top < popoverMargin ? below : anchor.top - popoverGap - popover.height;
  const left = keepInside(
    anchor.left + anchor.width / 2 - popover.width / 2,
    popover.width,
    window.width,
    popoverMargin,
  );
  return { left, top: Math.max(popoverMargin, top) };
}

export type TipSide = "top" | "bottom" | "left" | "right";

const opposite: Record<TipSide, TipSide> = { top: "bottom", bottom: "top", left: "right", right: "left" };

function overlaps(a: Rect, b: Rect): boolean {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

/**
 * A hover tip beside its control, 8 px away: above or below it centred
 * horizontally, left or right of it centred vertically; kept 8 px inside the window.
 * A tip that would cover its own control there goes to the other side, so the
 * control stays under the pointer.
 */
export function placeTip(anchor: Rect, tip: Size, side: TipSide, window: Size): Spot {
  const gap = 8;
  const at = (where: TipSide): Spot => {
    const centreX = anchor.left + anchor.width / 2 - tip.width / 2;
    const centreY = anchor.top + anchor.height / 2 - tip.height / 2;
    const spot: Spot =
      where === "top"
        ? { left: centreX, top: anchor.top - gap - tip.height }
        : where === "bottom"
          ? { left: centreX, top: anchor.top + anchor.height + gap }
          : where === "left"
            ? { left: anchor.left - gap - tip.width, top: centreY }
            : { left: anchor.left + anchor.width + gap, top: centreY };
    return {
      left: keepInside(spot.left, tip.width, window.width, gap),
      top: keepInside(spot.top, tip.height, window.height, gap),
    };
  };
  for (const where of [side, opposite[side]]) {
    const spot = at(where);
    if (!overlaps({ ...spot, ...tip }, anchor)) return spot;
  }
  // No room on either side: keep it clear of the control along the side's axis.
  const spot = at(side);
  if (side === "top") return { ...spot, top: anchor.top - gap - tip.height };
  if (side === "bottom") return { ...spot, top: anchor.top + anchor.height + gap };
  if (side === "left") return { ...spot, left: anchor.left - gap - tip.width };
  return { ...spot, left: anchor.left + anchor.width + gap };
}
