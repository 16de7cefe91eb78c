import type { CadEntity, CadPoint } from "../model/types";
import { angleOf, cross, dist, sub } from "../model/points";

export type CountedTool = "line" | "rect" | "circle" | "arc" | "ellipse" | "dimension" | "leader";

export const toolPointCounts: Readonly<Record<CountedTool, number>> = {
  line: 2,
  rect: 2,
  circle: 2,
  arc: 3,
  ellipse: 2,
  dimension: 3,
  leader: 2,
};

// Signed distance of p from the line through a and b, positive on the left of a→b.
export function signedOffset(a: CadPoint, b: CadPoint, p: CadPoint): number {
  const length = dist(a, b) || 1;
  return cross(sub(b, a), sub(p, a)) / length;
}

// The entity a counted tool makes from its points (the leader's note is asked for separately).
export function entityFromPoints(
  tool: Exclude<CountedTool, "leader">,
  points: readonly CadPoint[],
  id: string,
  layer: string,
): CadEntity | undefined {
  const [p1, p2, p3] = points;
  if (!p1 || !p2) return undefined;
  switch (tool) {
    case "line":
      return { id, layer, type: "line", a: p1, b: p2 };
    case "rect":
      return { id, layer, type: "rect", a: p1, b: p2 };
    case "circle":
      return { id, layer, type: "circle", c: p1, r: dist(p1, p2) };
    case "ellipse":
      return {
        id,
        layer,
        type: "ellipse",
        c: p1,
        rx: Math.max(0.01, Math.abs(p2.x - p1.x)),
        ry: Math.max(0.01, Math.abs(p2.y - p1.y)),
      };
    case "arc":
      if (!p3) return undefined;
      return { id, layer, type: "arc", c: p1, r: dist(p1, p2), start: angleOf(p1, p2), end: angleOf(p1, p3) };
    case "dimension":
      if (!p3) return undefined;
      return { id, layer, type: "dimension", a: p1, b: p2, offset: signedOffset(p1, p2, p3), height: 3.5 };
  }
}
