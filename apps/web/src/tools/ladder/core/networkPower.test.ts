import { describe, expect, it } from "vitest";
import { IdFlagView, elementNode, parallelNode, seriesNode, type Rung } from "@kirv/ladder";
import type { NetworkPower } from "../canvasTypes";
import { powerKeysOf, sameNetworkPower } from "./networkPower";

const a = elementNode("XIC", "A");
const b = elementNode("XIC", "B");
const leg = parallelNode([a, b]);
const root = seriesNode([leg]);
const rung: Rung = { id: "r1", branches: [], logic: root, outputs: [{ id: "o1", type: "OTE", tag: "Q" }] };
const view = (power: Record<string, boolean>, rungOn = false): NetworkPower => ({
  elementPower: new Map(Object.entries(power)),
  rungPower: new Map([
    ["r1", rungOn],
    ["r2", false],
  ]),
});

describe("network redraw on a new scan", () => {
  it("draws the power of every node and output of its rung", () => {
    expect(powerKeysOf(rung)).toEqual([root.id, leg.id, a.id, b.id, "o1"]);
  });

  it.each([
    ["another rung's power changed", view({ [a.id]: true, other: true }), true],
    ["a contact's power changed", view({ [a.id]: false }), false],
    ["a branch's power changed", view({ [a.id]: true, [leg.id]: true }), false],
    ["an output's power changed", view({ [a.id]: true, o1: true }), false],
    ["the rung's own power changed", view({ [a.id]: true }, true), false],
    [
      "another rung's own power changed",
      {
        ...view({ [a.id]: true }),
        rungPower: new Map([
          ["r1", false],
          ["r2", true],
        ]),
      },
      true,
    ],
  ])("%s: same view is %s", (_, after, same) => {
    expect(sameNetworkPower(rung, view({ [a.id]: true }), after)).toBe(same);
  });

  // Scans of one program share a slot table; 0 not evaluated, 1 off, 2 on.
  const table = new Map([root.id, leg.id, a.id, b.id, "o1", "other"].map((id, slot) => [id, slot]));
  const scanned = (states: number[]): NetworkPower => ({
    ...view({}),
    elementPower: new IdFlagView(table, Uint8Array.from(states)),
  });
  const before = [2, 2, 2, 1, 1, 1];

  it.each([
    ["another id's byte changed", scanned([2, 2, 2, 1, 1, 2]), true],
    ["a contact's byte changed", scanned([2, 2, 1, 1, 1, 1]), false],
    ["the output's byte changed", scanned([2, 2, 2, 1, 2, 1]), false],
    ["the root went unevaluated", scanned([0, 2, 2, 1, 1, 1]), false],
    [
      "another program's table has the same power",
      view({ [root.id]: true, [leg.id]: true, [a.id]: true, [b.id]: false, o1: false }),
      true,
    ],
    ["another program's table has another power", view({ [root.id]: true, [leg.id]: true, [a.id]: true }), false],
  ])("scans with slot tables, %s: same view is %s", (_, after, same) => {
    expect(sameNetworkPower(rung, scanned(before), after)).toBe(same);
    expect(sameNetworkPower(rung, after, scanned(before))).toBe(same);
  });

  it("a table lacking one of the rung's ids compares by id", () => {
    const partial = new Map([[a.id, 0]]);
    const one = (state: number): NetworkPower => ({
      ...view({}),
      elementPower: new IdFlagView(partial, Uint8Array.of(state)),
    });
    expect(sameNetworkPower(rung, one(2), one(2))).toBe(true);
    expect(sameNetworkPower(rung, one(2), one(1))).toBe(false);
  });
});
