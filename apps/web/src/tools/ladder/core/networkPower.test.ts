import { describe, expect, it } from "vitest";
import { IdFlagView, elementNode, initialEditing, parallelNode, seriesNode, type Rung } from "@kirv/ladder";
import type { CanvasView } from "../canvasTypes";
import { powerKeysOf, sameNetworkView } from "./networkPower";

const a = elementNode("XIC", "A");
const b = elementNode("XIC", "B");
const leg = parallelNode([a, b]);
const root = seriesNode([leg]);
const rung: Rung = { id: "r1", branches: [], logic: root, outputs: [{ id: "o1", type: "OTE", tag: "Q" }] };
const view = (power: Record<string, boolean>, rungOn = false, over: Partial<CanvasView> = {}): CanvasView => ({
  editing: initialEditing,
  running: true,
  elementPower: new Map(Object.entries(power)),
  rungPower: new Map([
    ["r1", rungOn],
    ["r2", false],
  ]),
  ...over,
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
    ["the run stopped", view({ [a.id]: true }, false, { running: false }), false],
    ["the editing state changed", view({ [a.id]: true }, false, { editing: { ...initialEditing } }), false],
  ])("%s: same view is %s", (_, after, same) => {
    expect(sameNetworkView(rung, view({ [a.id]: true }), after)).toBe(same);
  });

  // Scans of one program share a slot table; 0 not evaluated, 1 off, 2 on.
  const table = new Map([root.id, leg.id, a.id, b.id, "o1", "other"].map((id, slot) => [id, slot]));
  const scanned = (states: number[], over: Partial<CanvasView> = {}): CanvasView => ({
    ...view({}),
    elementPower: new IdFlagView(table, Uint8Array.from(states)),
    ...over,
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
    expect(sameNetworkView(rung, scanned(before), after)).toBe(same);
    expect(sameNetworkView(rung, after, scanned(before))).toBe(same);
  });

  it("a table lacking one of the rung's ids compares by id", () => {
    const partial = new Map([[a.id, 0]]);
    const one = (state: number): CanvasView => ({
      ...view({}),
      elementPower: new IdFlagView(partial, Uint8Array.of(state)),
    });
    expect(sameNetworkView(rung, one(2), one(2))).toBe(true);
    expect(sameNetworkView(rung, one(2), one(1))).toBe(false);
  });
});
