import type { CadDrawing, CadEntity, CadPoint } from "../model/types";
import { angleOf, dist, rad, scaleBy, add } from "../model/points";
import type { Stroke } from "./dimension";
import { dimensionGeometry } from "./dimension";
import { chainSegments, segmentsOf } from "./segments";
import { entitiesNear, layerLookup } from "./hitTest";

export type SnapKind = "endpoint" | "centre" | "midpoint" | "quadrant" | "perpendicular";

// Highest priority first.
export const snapPriority: readonly SnapKind[] = ["endpoint", "centre", "midpoint", "quadrant", "perpendicular"];

export interface Snap {
  point: CadPoint;
  kind: SnapKind;
}

export interface SnapOptions {
  // Reach of object snap in millimetres (10 screen pixels at the current zoom).
  reach: number;
  objectSnap: boolean;
  gridSnap: boolean;
  ortho: boolean;
  angleStep: number;
  grid: number;
}

export const defaultSnapOptions: Omit<SnapOptions, "reach"> = {
  objectSnap: true,
  gridSnap: true,
  ortho: false,
  angleStep: 90,
  grid: 10,
};

function segmentsForSnap(e: CadEntity): Stroke[] {
  if (e.type === "hatch") return chainSegments(e.points, true);
  if (e.type !== "dimension") return segmentsOf(e);
  const g = dimensionGeometry(e);
  return [g.witness[0], g.witness[1], g.line];
}

function footOn([a, b]: Stroke, p: CadPoint): CadPoint | undefined {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const lengthSq = dx * dx + dy * dy;
  if (lengthSq === 0) return undefined;
  const t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq;
  return t >= 0 && t <= 1 ? { x: a.x + t * dx, y: a.y + t * dy } : undefined;
}

export function snapCandidates(e: CadEntity, lastPoint: CadPoint | undefined): Snap[] {
  const result: Snap[] = [];
  for (const segment of segmentsForSnap(e)) {
    const [a, b] = segment;
    result.push({ point: a, kind: "endpoint" }, { point: b, kind: "endpoint" });
    result.push({ point: scaleBy(add(a, b), 0.5), kind: "midpoint" });
    const foot = lastPoint && footOn(segment, lastPoint);
    if (foot) result.push({ point: foot, kind: "perpendicular" });
  }
  switch (e.type) {
    case "circle":
    case "arc":
      result.push({ point: e.c, kind: "centre" });
      for (const [dx, dy] of [
        [1, 0],
        [0, 1],
        [-1, 0],
        [0, -1],
      ] as const)
        result.push({ point: { x: e.c.x + dx * e.r, y: e.c.y + dy * e.r }, kind: "quadrant" });
      break;
    case "ellipse":
      result.push({ point: e.c, kind: "centre" });
      for (const [dx, dy] of [
        [e.rx, 0],
        [0, e.ry],
        [-e.rx, 0],
        [0, -e.ry],
      ] as const)
        result.push({ point: { x: e.c.x + dx, y: e.c.y + dy }, kind: "quadrant" });
      break;
    case "text":
    case "point":
      result.push({ point: e.at, kind: "endpoint" });
      break;
    case "leader":
      result.push({ point: e.from, kind: "endpoint" }, { point: e.to, kind: "endpoint" });
      break;
    default:
      break;
  }
  return result;
}

// The best object snap near the pointer, by priority then distance.
export function objectSnap(
  drawing: Pick<CadDrawing, "entities" | "layers">,
  pointer: CadPoint,
  reach: number,
  ignore: ReadonlySet<string>,
  lastPoint: CadPoint | undefined,
): Snap | undefined {
  const layers = layerLookup(drawing.layers);
  let best: Snap | undefined;
  let bestRank = Infinity;
  let bestDistance = Infinity;
  for (const e of entitiesNear(drawing, pointer, reach)) {
    if (ignore.has(e.id) || layers(e.layer)?.visible === false) continue;
    for (const candidate of snapCandidates(e, lastPoint)) {
      const d = dist(candidate.point, pointer);
      if (d > reach) continue;
      const rank = snapPriority.indexOf(candidate.kind);
      if (rank < bestRank || (rank === bestRank && d < bestDistance)) {
        best = candidate;
        bestRank = rank;
        bestDistance = d;
      }
    }
  }
  return best;
}

export interface SnapResult {
  point: CadPoint;
  snap?: Snap;
}

export function snapPoint(
  drawing: Pick<CadDrawing, "entities" | "layers">,
  pointer: CadPoint,
  ignore: ReadonlySet<string>,
  lastPoint: CadPoint | undefined,
  options: SnapOptions,
): SnapResult {
  if (options.objectSnap) {
    const snap = objectSnap(drawing, pointer, options.reach, ignore, lastPoint);
    if (snap) return { point: snap.point, snap };
  }
  let p = pointer;
  if (options.ortho && lastPoint) {
    const length = dist(lastPoint, pointer);
    const angle = Math.round(angleOf(lastPoint, pointer) / options.angleStep) * options.angleStep;
    p = { x: lastPoint.x + length * Math.cos(rad(angle)), y: lastPoint.y + length * Math.sin(rad(angle)) };
  }
  if (options.gridSnap)
    p = { x: Math.round(p.x / options.grid) * options.grid, y: Math.round(p.y / options.grid) * options.grid };
  return { point: p };
}
