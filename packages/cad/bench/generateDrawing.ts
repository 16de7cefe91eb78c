// A generated sheet of n entities of every kind, spread over a grid of 20 mm cells.
import type { CadDrawing, CadEntity } from "../src/model/types";
import { defaultLayers } from "../src/model/layers";

export function generateDrawing(n: number): CadDrawing {
  const layers = defaultLayers();
  const side = Math.ceil(Math.sqrt(n));
  const entities: CadEntity[] = [];
  for (let i = 0; i < n; i++) {
    const x = (i % side) * 20;
    const y = Math.floor(i / side) * 20;
    const layer = layers[i % layers.length]!.name;
    const id = `g${i}`;
    const at = { x, y };
    switch (i % 8) {
      case 0:
        entities.push({ id, layer, type: "line", a: at, b: { x: x + 15, y: y + 7.5 } });
        break;
      case 1:
        entities.push({ id, layer, type: "circle", c: { x: x + 8, y: y + 8 }, r: 6 });
        break;
      case 2:
        entities.push({ id, layer, type: "arc", c: { x: x + 8, y: y + 8 }, r: 6, start: 30, end: 250 });
        break;
      case 3:
        entities.push({ id, layer, type: "rect", a: at, b: { x: x + 16, y: y + 12 } });
        break;
      case 4:
        entities.push({
          id,
          layer,
          type: "polyline",
          points: [at, { x: x + 5, y: y + 10 }, { x: x + 15, y }],
          closed: false,
        });
        break;
      case 5:
        entities.push({ id, layer, type: "text", at, text: `-K${i}`, height: 2.5 });
        break;
      case 6:
        entities.push({ id, layer, type: "dimension", a: at, b: { x: x + 15, y }, offset: 4, height: 2.5 });
        break;
      default:
        entities.push({ id, layer, type: "point", at: { x: x + 10, y: y + 10 } });
    }
  }
  return { version: 1, layers, entities };
}
