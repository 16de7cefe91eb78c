import type { CadPoint } from "../model/types";
import { dist, rad } from "../model/points";

export type CadCoordinate =
  | { kind: "polar"; distance: number; angle: number }
  | { kind: "relative"; delta: CadPoint }
  | { kind: "absolute"; point: CadPoint }
  | { kind: "distance"; distance: number };

const NUM = "(-?[0-9.]+)";
const POLAR = new RegExp(`^${NUM}\\s*<\\s*${NUM}$`);
const RELATIVE = new RegExp(`^@\\s*${NUM}\\s*,\\s*${NUM}$`);
const ABSOLUTE = new RegExp(`^#?\\s*${NUM}\\s*,\\s*${NUM}$`);
const DISTANCE = new RegExp(`^${NUM}$`);

// A number must read whole ("1.2.3" does not) and be finite.
function num(text: string | undefined): number | undefined {
  if (text === undefined || !/^-?(\d+\.?\d*|\.\d+)$/.test(text)) return undefined;
  const value = Number(text);
  return Number.isFinite(value) ? value : undefined;
}

function two(match: RegExpMatchArray | null): [number, number] | undefined | null {
  if (!match) return null;
  const first = num(match[1]);
  const second = num(match[2]);
  return first === undefined || second === undefined ? undefined : [first, second];
}

export function parseCoordinate(text: string): CadCoordinate | undefined {
  const s = text.trim();
  if (!s) return undefined;
  const polar = two(s.match(POLAR));
  if (polar !== null) return polar && { kind: "polar", distance: polar[0], angle: polar[1] };
  const relative = two(s.match(RELATIVE));
  if (relative !== null) return relative && { kind: "relative", delta: { x: relative[0], y: relative[1] } };
  const absolute = two(s.match(ABSOLUTE));
  if (absolute !== null) return absolute && { kind: "absolute", point: { x: absolute[0], y: absolute[1] } };
  const alone = s.match(DISTANCE);
  if (alone) {
    const distance = num(alone[1]);
    return distance === undefined ? undefined : { kind: "distance", distance };
  }
  return undefined;
}

// The point a typed coordinate stands for, or undefined when it needs a last point it lacks.
export function resolveCoordinate(
  coordinate: CadCoordinate,
  lastPoint: CadPoint | undefined,
  pointer: CadPoint | undefined,
): CadPoint | undefined {
  if (coordinate.kind === "absolute") return coordinate.point;
  if (!lastPoint) return undefined;
  switch (coordinate.kind) {
    case "relative":
      return { x: lastPoint.x + coordinate.delta.x, y: lastPoint.y + coordinate.delta.y };
    case "polar": {
      const a = rad(coordinate.angle);
      return { x: lastPoint.x + coordinate.distance * Math.cos(a), y: lastPoint.y + coordinate.distance * Math.sin(a) };
    }
    case "distance": {
      if (!pointer) return undefined;
      const length = dist(lastPoint, pointer);
      if (length === 0) return undefined;
      const k = coordinate.distance / length;
      return { x: lastPoint.x + (pointer.x - lastPoint.x) * k, y: lastPoint.y + (pointer.y - lastPoint.y) * k };
    }
  }
}
