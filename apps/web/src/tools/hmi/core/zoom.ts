// Zoom of the designer's glass: fixed levels or "fit".

export const ZOOM_LEVELS = [0.25, 0.35, 0.5, 0.75, 1, 1.5, 2, 3] as const;

export type Zoom = "fit" | number;

/** min((area - 48) / screen) on both axes, kept within 0.15..1. */
export function fitScale(area: { width: number; height: number }, screen: { width: number; height: number }): number {
  const s = Math.min((area.width - 48) / screen.width, (area.height - 48) / screen.height);
  return Math.min(1, Math.max(0.15, Number.isFinite(s) ? s : 1));
}

export const zoomScale = (zoom: Zoom, fit: number): number => (zoom === "fit" ? fit : zoom);

/** The first level above (up) or below the current scale by more than 0.001; the same scale when none. */
export function stepZoom(zoom: Zoom, fit: number, up: boolean): Zoom {
  const current = zoomScale(zoom, fit);
  const next = up
    ? ZOOM_LEVELS.find((l) => l > current + 0.001)
    : [...ZOOM_LEVELS].reverse().find((l) => l < current - 0.001);
  return next ?? zoom;
}
