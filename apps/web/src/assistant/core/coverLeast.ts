// A first floating frame that covers as little of what a tool shows as it can: each
// area the tool names costs its weight per pixel covered (or within a margin of it), and
// of the places that cost least the one nearest the default place (bottom right) wins.
import { defaultFrame, type DockFrame } from "./dockGeometry";

export interface WeightedArea {
  left: number;
  top: number;
  right: number;
  bottom: number;
  /** How much covering one pixel of it costs; 1 when not given. */
  weight?: number;
}

const MARGIN = 12;
const STEP = 8;

/** What covering the area, or coming closer to it than the margin, costs. */
function covered(area: WeightedArea, x: number, y: number, w: number, h: number): number {
  const across = Math.min(area.right + MARGIN, x + w) - Math.max(area.left - MARGIN, x);
  const down = Math.min(area.bottom + MARGIN, y + h) - Math.max(area.top - MARGIN, y);
  return across > 0 && down > 0 ? across * down * (area.weight ?? 1) : 0;
}

/** The positions tried along one axis: a grid, both ends, the default, and a margin off every area's edges. */
function stops(low: number, high: number, size: number, start: number, edges: readonly number[]): number[] {
  if (high <= low) return [low];
  const found = new Set<number>([low, high, Math.min(Math.max(start, low), high)]);
  for (let at = low; at < high; at += STEP) found.add(at);
  for (const edge of edges) {
    for (const at of [edge + MARGIN, edge - size - MARGIN]) {
      if (at >= low && at <= high) found.add(at);
    }
  }
  return [...found];
}

/** The default-sized floating frame placed where it costs least, inside the window when it fits. */
export function frameCoveringLeast(areas: readonly WeightedArea[], W: number, H: number): DockFrame {
  const base = defaultFrame(W, H);
  const { w, h } = base;
  const xEdges = areas.flatMap((a) => [a.left, a.right]);
  const yEdges = areas.flatMap((a) => [a.top, a.bottom]);
  const xs = stops(Math.min(MARGIN, Math.max(0, W - w)), Math.max(0, W - w - MARGIN), w, base.x, xEdges);
  const ys = stops(Math.min(MARGIN, Math.max(0, H - h)), Math.max(0, H - h - MARGIN), h, base.y, yEdges);
  let best = { x: base.x, y: base.y, cost: Infinity, distance: Infinity };
  for (const x of xs) {
    for (const y of ys) {
      const cost = areas.reduce((sum, area) => sum + covered(area, x, y, w, h), 0);
      const distance = Math.hypot(x - base.x, y - base.y);
      if (cost < best.cost - 0.5 || (Math.abs(cost - best.cost) <= 0.5 && distance < best.distance)) {
        best = { x, y, cost, distance };
      }
    }
  }
  return { ...base, x: best.x, y: best.y };
}
