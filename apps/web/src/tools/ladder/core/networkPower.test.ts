import { describe, expect, it } from "vitest";
import { elementNode, initialEditing, parallelNode, seriesNode, type Rung } from "@kirv/ladder";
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
});
