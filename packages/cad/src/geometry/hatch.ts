import type { CadPoint } from "../model/types";
import type { Stroke } from "./dimension";
import { rad } from "../model/points";

const MAX_SCAN_STEPS = 2000;

const turn = (p: CadPoint, cos: number, sin: number): CadPoint => ({
  x: p.x * cos - p.y * sin,
  y: p.x * sin + p.y * cos,
});

// Hatch line segments inside a polygon, `spacing` apart at `angle` degrees.
export function hatchLines(points: readonly CadPoint[], spacing: number, angle: number): Stroke[] {
  if (points.length < 3 || !(spacing > 0)) return [];
  const a = rad(angle);
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  const local = points.map((p) => turn(p, cos, -sin));
  let low = Infinity;
  let high = -Infinity;
  for (const p of local) {
    low = Math.min(low, p.y);
    high = Math.max(high, p.y);
  }
  const steps = Math.floor((high - low) / spacing);
  if (!(steps <= MAX_SCAN_STEPS)) return [];
  const result: Stroke[] = [];
  for (let k = 0; k <= steps; k++) {
    const y = low + k * spacing;
    const xs: number[] = [];
    for (let i = 0; i < local.length; i++) {
      const p = local[i] as CadPoint;
      const q = local[(i + 1) % local.length] as CadPoint;
      if (p.y === q.y) continue;
      const lower = Math.min(p.y, q.y);
      const upper = Math.max(p.y, q.y);
      if (lower <= y && y < upper) xs.push(p.x + ((y - p.y) / (q.y - p.y)) * (q.x - p.x));
    }
    xs.sort((m, n) => m - n);
    for (let i = 0; i + 1 < xs.length; i += 2) {
      const x1 = xs[i] as number;
      const x2 = xs[i + 1] as number;
      if (x2 - x1 < 1e-9) continue;
      result.push([turn({ x: x1, y }, cos, sin), turn({ x: x2, y }, cos, sin)]);
    }
  }
  return result;
}
