// Whether a network's drawing would change between two canvas views: a scan
// replaces the power maps every time, but most networks read the same power.

import { type Rung, elementsOf, toLogicTree } from "@kirv/ladder";
import type { CanvasView } from "./canvasTypes";

const idsByRung = new WeakMap<Rung, readonly string[]>();

/** The ids a network reads power for: its conditions and its outputs; once per rung. */
function powerIds(rung: Rung): readonly string[] {
  let ids = idsByRung.get(rung);
  if (ids === undefined) {
    ids = [...elementsOf(toLogicTree(rung)).map((e) => e.id), ...rung.outputs.map((o) => o.id)];
    idsByRung.set(rung, ids);
  }
  return ids;
}

/** The same power for this network in both views (and the same run state). */
export function samePower(a: CanvasView, b: CanvasView, rung: Rung): boolean {
  if (a.running !== b.running) return false;
  if (!b.running) return true;
  if (a.elementPower === b.elementPower && a.rungPower === b.rungPower) return true;
  if (a.rungPower.get(rung.id) !== b.rungPower.get(rung.id)) return false;
  return powerIds(rung).every((id) => a.elementPower.get(id) === b.elementPower.get(id));
}
