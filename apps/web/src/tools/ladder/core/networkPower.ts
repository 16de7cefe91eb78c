// Whether a scan leaves a network's power as it was: the same power on its own rung,
// branches and instructions. A scan that changes one rung's power redraws that network only.
import { type IdFlags, IdFlagView, type Rung, toLogicTree } from "@kirv/ladder";
import type { LogicNode } from "@kirv/ladder";
import type { NetworkPower } from "../canvasTypes";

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

const slotCache = new WeakMap<Rung, { table: ReadonlyMap<string, number>; slots: Int32Array | null }>();

/** The bytes a rung's ids have in a scan's flag table; null when one of them has none. */
function slotsOf(rung: Rung, table: ReadonlyMap<string, number>): Int32Array | null {
  const known = slotCache.get(rung);
  if (known?.table === table) return known.slots;
  const ids = powerKeysOf(rung);
  let slots: Int32Array | null = new Int32Array(ids.length);
  for (let i = 0; i < ids.length; i++) {
    const slot = table.get(ids[i]!);
    if (slot === undefined) {
      slots = null;
      break;
    }
    slots[i] = slot;
  }
  slotCache.set(rung, { table, slots });
  return slots;
}

function samePower(rung: Rung, before: IdFlags, after: IdFlags): boolean {
  // Two scans of one program share the slot table: compare the rung's bytes directly.
  if (before instanceof IdFlagView && after instanceof IdFlagView && before.slots === after.slots) {
    const slots = slotsOf(rung, before.slots);
    if (slots) {
      for (const slot of slots) if (before.states[slot] !== after.states[slot]) return false;
      return true;
    }
  }
  return powerKeysOf(rung).every((id) => before.get(id) === after.get(id));
}

export function sameNetworkPower(rung: Rung, before: NetworkPower, after: NetworkPower): boolean {
  if (before.rungPower.get(rung.id) !== after.rungPower.get(rung.id)) return false;
  if (before.elementPower === after.elementPower) return true;
  return samePower(rung, before.elementPower, after.elementPower);
}
