import RBush from "rbush";
import type { CadBounds, CadDrawing, CadEntity } from "../model/types";
import { entityBounds } from "./bounds";
import { dimensionGeometry } from "./dimension";

interface Item {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
  // Position in the drawing order.
  order: number;
}

function indexBox(e: CadEntity): CadBounds {
  const b = entityBounds(e);
  if (e.type !== "dimension") return b;
  const at = dimensionGeometry(e).text.at;
  return {
    min: { x: Math.min(b.min.x, at.x), y: Math.min(b.min.y, at.y) },
    max: { x: Math.max(b.max.x, at.x), y: Math.max(b.max.y, at.y) },
  };
}

// An R-tree over a drawing's entity boxes, so pointer queries need not visit every entity.
export class CadSpatialIndex {
  private readonly tree = new RBush<Item>();

  constructor(readonly entities: readonly CadEntity[]) {
    const items: Item[] = [];
    entities.forEach((e, order) => {
      const b = indexBox(e);
      if ([b.min.x, b.min.y, b.max.x, b.max.y].every(Number.isFinite))
        items.push({ minX: b.min.x, minY: b.min.y, maxX: b.max.x, maxY: b.max.y, order });
    });
    this.tree.load(items);
  }

  // Positions in drawing order of the entities whose boxes meet the given box.
  search(box: CadBounds): number[] {
    return this.tree
      .search({ minX: box.min.x, minY: box.min.y, maxX: box.max.x, maxY: box.max.y })
      .map((item) => item.order)
      .sort((a, b) => a - b);
  }
}

const cache = new WeakMap<readonly CadEntity[], CadSpatialIndex>();

// The index of a drawing's entity list, built once per list (drawings are never changed in place).
export function spatialIndexOf(drawing: Pick<CadDrawing, "entities">): CadSpatialIndex {
  let index = cache.get(drawing.entities);
  if (!index) {
    index = new CadSpatialIndex(drawing.entities);
    cache.set(drawing.entities, index);
  }
  return index;
}
