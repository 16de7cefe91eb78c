// How a seam between a panel and the canvas changes the panel's size. `invert` is set
// for panels to the right of or below their seam: moving the seam towards them grows them.

/** The size while the seam is dragged `moved` pixels along its axis from where it was pressed. */
export function draggedSize(startSize: number, moved: number, invert: boolean): number {
  return startSize + (invert ? -moved : moved);
}

/**
 * What a key does to the seam: a change of size in pixels, "default" for the panel's
 * default size, or null when the key is not the seam's.
 */
export function seamKey(key: string, shift: boolean, invert: boolean): number | "default" | null {
  if (key === "Home") return "default";
  const step = shift ? 40 : 12;
  const towardsStart = key === "ArrowLeft" || key === "ArrowUp";
  const towardsEnd = key === "ArrowRight" || key === "ArrowDown";
  if (!towardsStart && !towardsEnd) return null;
  const grows = towardsEnd !== invert;
  return grows ? step : -step;
}
