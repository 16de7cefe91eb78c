import type { CadBounds, CadDrawing, CadEntity, CadPoint } from "../model/types";
import { dimensionGeometry } from "./dimension";

const TEXT_WIDTH = 0.6;

function ofPoints(points: readonly CadPoint[]): CadBounds {
  let minX = Infinity;
  let minY = Infinity;
  let maxX = -Infinity;
  let maxY = -Infinity;
  for (const p of points) {
    if (p.x < minX) minX = p.x;
    if (p.y < minY) minY = p.y;
    if (p.x > maxX) maxX = p.x;
    if (p.y > maxY) maxY = p.y;
  }
  return { min: { x: minX, y: minY }, max: { x: maxX, y: maxY } };
}

export function entityBounds(e: CadEntity): CadBounds {
  switch (e.type) {
    case "line":
    case "rect":
      return ofPoints([e.a, e.b]);
    case "circle":
    case "arc":
      return { min: { x: e.c.x - e.r, y: e.c.y - e.r }, max: { x: e.c.x + e.r, y: e.c.y + e.r } };
    case "polyline":
    case "hatch":
      return ofPoints(e.points);
    case "text":
      return ofPoints([e.at, { x: e.at.x + e.text.length * e.height * TEXT_WIDTH, y: e.at.y + e.height }]);
    case "ellipse":
      return { min: { x: e.c.x - e.rx, y: e.c.y - e.ry }, max: { x: e.c.x + e.rx, y: e.c.y + e.ry } };
    case "point":
      return ofPoints([e.at]);
    case "leader":
      return {
        min: { x: Math.min(e.from.x, e.to.x), y: Math.min(e.from.y, e.to.y) },
        max: {
          x: Math.max(e.from.x, e.to.x + e.text.length * e.height * TEXT_WIDTH),
          y: Math.max(e.from.y, e.to.y + e.height),
        },
      };
    case "dimension": {
      const g = dimensionGeometry(e);
      return ofPoints([e.a, e.b, ...g.witness[0], ...g.witness[1]]);
    }
  }
}

export function unionBounds(boxes: Iterable<CadBounds>): CadBounds | undefined {
  let result: CadBounds | undefined;
  for (const b of boxes) {
    result = result
      ? {
          min: { x: Math.min(result.min.x, b.min.x), y: Math.min(result.min.y, b.min.y) },
          max: { x: Math.max(result.max.x, b.max.x), y: Math.max(result.max.y, b.max.y) },
        }
      : b;
  }
  return result;
}

export function drawingBounds(drawing: Pick<CadDrawing, "entities">): CadBounds | undefined {
  return unionBounds(drawing.entities.map(entityBounds));
}

// The centre of a set of entities: the centre of their bounds, (0,0) for none.
export function centreOf(entities: readonly CadEntity[]): CadPoint {
  const b = unionBounds(entities.map(entityBounds));
  return b ? { x: (b.min.x + b.max.x) / 2, y: (b.min.y + b.max.y) / 2 } : { x: 0, y: 0 };
}
