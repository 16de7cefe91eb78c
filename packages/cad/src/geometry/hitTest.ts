import type { CadDrawing, CadEntity, CadLayer, CadPoint } from "../model/types";
import { distanceToEntity } from "./distance";
import { spatialIndexOf } from "./spatialIndex";

export type LayerLookup = (name: string) => CadLayer | undefined;

export function layerLookup(layers: readonly CadLayer[]): LayerLookup {
  const byName = new Map(layers.map((layer) => [layer.name, layer]));
  return (name) => byName.get(name);
}

// Entities near the point in drawing order: candidates from the spatial index.
export function entitiesNear(drawing: Pick<CadDrawing, "entities">, p: CadPoint, reach: number): CadEntity[] {
  const box = { min: { x: p.x - reach, y: p.y - reach }, max: { x: p.x + reach, y: p.y + reach } };
  return spatialIndexOf(drawing)
    .search(box)
    .map((order) => drawing.entities[order] as CadEntity);
}

// The nearest pickable entity within the tolerance; earlier entities win ties.
export function hitTest(
  drawing: Pick<CadDrawing, "entities">,
  p: CadPoint,
  tolerance: number,
  layers: LayerLookup,
): string | undefined {
  let best: string | undefined;
  let bestDistance = Infinity;
  for (const e of entitiesNear(drawing, p, tolerance)) {
    const layer = layers(e.layer);
    if (layer && (!layer.visible || layer.locked)) continue;
    const d = distanceToEntity(p, e);
    if (d <= tolerance && d < bestDistance) {
      best = e.id;
      bestDistance = d;
    }
  }
  return best;
}
