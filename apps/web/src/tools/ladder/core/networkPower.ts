// Whether a network would draw differently for a new view: the same editing state and
// run state, and the same power on its own rung, branches and instructions. A scan
// that changes one rung's power redraws that network only.
import { type Rung, toLogicTree } from "@kirv/ladder";
import type { LogicNode } from "@kirv/ladder";
import type { CanvasView } from "../canvasTypes";

const keys = new WeakMap<Rung, readonly string[]>();

/** The ids whose power a network draws: every node of its conditions and every output. */
export function powerKeysOf(rung: Rung): readonly string[] {
  const known = keys.get(rung);
  if (known) return known;
  const ids: string[] = [];
  const walk = (node: LogicNode): void => {
    ids.push(node.id);
    if (node.kind !== "el") node.children.forEach(walk);
  };
  walk(toLogicTree(rung));
  for (const output of rung.outputs) ids.push(output.id);
  keys.set(rung, ids);
  return ids;
}

export function sameNetworkView(rung: Rung, before: CanvasView, after: CanvasView): boolean {
  if (before === after) return true;
  if (before.editing !== after.editing || before.running !== after.running) return false;
  if (before.rungPower.get(rung.id) !== after.rungPower.get(rung.id)) return false;
  if (before.elementPower === after.elementPower) return true;
  return powerKeysOf(rung).every((id) => before.elementPower.get(id) === after.elementPower.get(id));
}
