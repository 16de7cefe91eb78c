import type { CadEntity, CadPoint } from "../model/types";
import { mod, rad } from "../model/points";

export type PointMap = (p: CadPoint) => CadPoint;
export type Mirror = "none" | "left-right" | "top-bottom";

export interface TransformOptions {
  scale?: number;
  angleDelta?: number;
  mirror?: Mirror;
}

export function translateEntity<E extends CadEntity>(e: E, dx: number, dy: number): E {
  return transformEntity(e, (p) => ({ x: p.x + dx, y: p.y + dy }));
}

export function transformEntity<E extends CadEntity>(e: E, map: PointMap, options: TransformOptions = {}): E {
  const scale = options.scale ?? 1;
  const angleDelta = options.angleDelta ?? 0;
  const mirror = options.mirror ?? "none";
  const t = e as CadEntity;
  switch (t.type) {
    case "line":
    case "rect":
      return { ...t, a: map(t.a), b: map(t.b) } as E;
    case "dimension":
      return { ...t, a: map(t.a), b: map(t.b), offset: mirror !== "none" ? -t.offset : t.offset * scale } as E;
    case "circle":
      return { ...t, c: map(t.c), r: t.r * scale } as E;
    case "arc": {
      let { start, end } = t;
      if (mirror === "left-right") [start, end] = [180 - t.end, 180 - t.start];
      else if (mirror === "top-bottom") [start, end] = [0 - t.end, 0 - t.start];
      else if (angleDelta !== 0) [start, end] = [mod(start + angleDelta, 360), mod(end + angleDelta, 360)];
      return { ...t, c: map(t.c), r: t.r * scale, start, end } as E;
    }
    case "polyline":
      return { ...t, points: t.points.map(map) } as E;
    case "text":
      return { ...t, at: map(t.at), height: t.height * scale } as E;
    case "point":
      return { ...t, at: map(t.at) } as E;
    case "ellipse": {
      const swap = mod(angleDelta, 180) === 90;
      const rx = (swap ? t.ry : t.rx) * scale;
      const ry = (swap ? t.rx : t.ry) * scale;
      return { ...t, c: map(t.c), rx, ry } as E;
    }
    case "leader":
      return { ...t, from: map(t.from), to: map(t.to), height: t.height * scale } as E;
    case "hatch":
      return { ...t, points: t.points.map(map), spacing: t.spacing * scale, angle: t.angle + angleDelta } as E;
  }
}

export function rotationAbout(centre: CadPoint, degrees: number): PointMap {
  const a = rad(degrees);
  // Exact quarter turns keep axis-aligned geometry exact.
  const quarter = mod(degrees, 90) === 0;
  const cos = quarter ? Math.round(Math.cos(a)) : Math.cos(a);
  const sin = quarter ? Math.round(Math.sin(a)) : Math.sin(a);
  return (p) => {
    const dx = p.x - centre.x;
    const dy = p.y - centre.y;
    return { x: centre.x + dx * cos - dy * sin, y: centre.y + dx * sin + dy * cos };
  };
}

export function mirrorThrough(centre: CadPoint, mirror: Exclude<Mirror, "none">): PointMap {
  return mirror === "left-right"
    ? (p) => ({ x: 2 * centre.x - p.x, y: p.y })
    : (p) => ({ x: p.x, y: 2 * centre.y - p.y });
}

export function scalingAbout(centre: CadPoint, factor: number): PointMap {
  return (p) => ({ x: centre.x + (p.x - centre.x) * factor, y: centre.y + (p.y - centre.y) * factor });
}
