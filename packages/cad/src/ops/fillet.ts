import type { CadDrawing, CadEntity } from "../model/types";
import { add, angleOf, dist, dot, mod, scaleBy, sub } from "../model/points";
import { newEntityId } from "../model/ids";
import { lineParameters } from "../geometry/segments";
import { allSound, fail, type OpResult } from "./result";

export const FILLET_NOTE = "Those two will not fillet. They must be lines that meet, and fit the radius.";

const failed = (): OpResult => fail(FILLET_NOTE, 4000);

// Round (or, at radius 0, close) the corner where two lines meet.
export function filletLines(drawing: CadDrawing, firstId: string, secondId: string, radius: number): OpResult {
  const first = drawing.entities.find((e) => e.id === firstId);
  const second = drawing.entities.find((e) => e.id === secondId);
  if (!first || !second || first === second || first.type !== "line" || second.type !== "line") return failed();
  const hit = lineParameters(first.a, first.b, second.a, second.b);
  if (!hit) return failed();
  const X = { x: first.a.x + (first.b.x - first.a.x) * hit.t, y: first.a.y + (first.b.y - first.a.y) * hit.t };
  const keep1 = dist(first.a, X) >= dist(first.b, X) ? first.a : first.b;
  const keep2 = dist(second.a, X) >= dist(second.b, X) ? second.a : second.b;
  const l1 = dist(keep1, X);
  const l2 = dist(keep2, X);
  if (l1 === 0 || l2 === 0) return failed();
  const d1 = scaleBy(sub(keep1, X), 1 / l1);
  const d2 = scaleBy(sub(keep2, X), 1 / l2);
  let lines: CadEntity[];
  let arc: CadEntity | undefined;
  if (radius <= 0) {
    lines = [
      { ...first, a: keep1, b: X },
      { ...second, a: keep2, b: X },
    ];
  } else {
    const u = Math.acos(Math.max(-1, Math.min(1, dot(d1, d2))));
    if (u <= 1e-6 || Math.PI - u <= 1e-6) return failed();
    const h = radius / Math.tan(u / 2);
    if (!(h < l1 && h < l2)) return failed();
    const t1 = add(X, scaleBy(d1, h));
    const t2 = add(X, scaleBy(d2, h));
    const bisector = add(d1, d2);
    const centre = add(X, scaleBy(bisector, radius / Math.sin(u / 2) / Math.hypot(bisector.x, bisector.y)));
    let start = angleOf(centre, t1);
    let end = angleOf(centre, t2);
    if (mod(end - start, 360) > 180) [start, end] = [end, start];
    arc = { id: newEntityId("f"), type: "arc", layer: first.layer, c: centre, r: radius, start, end };
    lines = [
      { ...first, a: keep1, b: t1 },
      { ...second, a: keep2, b: t2 },
    ];
  }
  const made = arc ? [...lines, arc] : lines;
  if (!allSound(made)) return failed();
  const [line1, line2] = lines as [CadEntity, CadEntity];
  const entities = drawing.entities.map((e) => (e.id === firstId ? line1 : e.id === secondId ? line2 : e));
  return { ok: true, drawing: { ...drawing, entities: arc ? [...entities, arc] : entities }, selection: [] };
}
