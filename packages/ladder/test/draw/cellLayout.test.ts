import { describe, expect, it } from "vitest";
import {
  type LogicNode,
  addressIndex,
  branchRails,
  cellAddress,
  cellDetail,
  heightOf,
  liveValueText,
  paletteHint,
  rungBodyHeight,
  rungNumber,
  toLogicTree,
} from "../../src/index";
import { el, rung, tag } from "../support/build";

const leg = (n: number): LogicNode => ({
  kind: "series",
  id: `s${n}`,
  children: Array.from({ length: n }, (_, i) => ({ kind: "el", id: `e${n}-${i}`, type: "XIC", tag: "A" }) as const),
});
const branch = (...legs: number[]) => ({ kind: "parallel" as const, id: "p", children: legs.map(leg) });

describe("the canvas grid", () => {
  it.each([
    { name: "an empty rung", tree: toLogicTree(rung("r", [], [])), height: 66 },
    { name: "one contact", tree: toLogicTree(rung("r", [[el("a", "XIC", "A")]], [])), height: 66 },
    { name: "a branch of one and two contacts", tree: branch(1, 2), height: 132 },
    { name: "a three-leg branch", tree: branch(1, 1, 3), height: 198 },
    { name: "an empty leg still takes a row", tree: branch(2, 0), height: 132 },
    {
      name: "a branch nested in a leg",
      tree: { kind: "parallel", id: "p", children: [leg(1), { kind: "series", id: "x", children: [branch(1, 1)] }] },
      height: 198,
    },
  ] as const)("$name is $height px high", ({ tree, height }) => {
    expect(rungBodyHeight(tree as LogicNode)).toBe(height);
    expect(heightOf(tree as LogicNode)).toBe(Math.max(height, tree.kind === "parallel" ? 0 : 66));
  });

  it.each([
    // The rails reach from 1 px above the first leg's wire (29) to the last leg's wire.
    { legs: [1, 2], top: 28, height: 68 },
    { legs: [2, 1, 1], top: 28, height: 134 },
    { legs: [1], top: 28, height: 4 },
  ])("rails of a branch with legs $legs", ({ legs, top, height }) => {
    const rails = branchRails(branch(...legs).children);
    expect(rails).toEqual({ top, height });
    // The rails end on the last leg's wire, 2 px past its centre line's top.
    expect(rails.top + rails.height).toBe(29 + 66 * (legs.length - 1) + 1 + (legs.length === 1 ? 2 : 0));
  });
});

describe("a cell's rows", () => {
  it.each([
    [{ type: "TON", preset: 7000, operand: "x" }, "TON 7000"],
    [{ type: "CTU", preset: 0 }, "CTU 0"],
    [{ type: "GRT", operand: "80" }, "GRT 80"],
    [{ type: "MOV", operand: "", dest: "T1.PRE" }, "MOV → T1.PRE"],
    [{ type: "XIC" }, "XIC"],
  ])("detail of %o is %s", (element, text) => {
    expect(cellDetail(element)).toBe(text);
  });

  const addresses = addressIndex([
    tag("Start", "BOOL", { address: "I0.0" }),
    tag("T1", "TIMER", { address: "T1" }),
    tag("Loose"),
    tag("Start", "BOOL", { address: "I0.7" }),
  ]);
  it.each([
    ["Start", "I0.0"],
    ["T1.PRE", "T1"],
    ["T1.DN.x", "T1"],
    ["Loose", ""],
    ["Missing", ""],
    ["", ""],
    ["start", ""],
  ])("address of %j is %j", (text, address) => {
    expect(cellAddress(text, addresses)).toBe(address);
  });
});

describe("live values in the read-only view", () => {
  const tags = [
    tag("T1", "TIMER", { acc: 2300, preset: 7000 }),
    tag("T2", "TIMER", { acc: 450 }),
    tag("C1", "COUNTER", { acc: 3, preset: 10 }),
    tag("Level", "INT", { value: 42 }),
    tag("Start"),
  ];
  it.each([
    ["T1", undefined, "2.3 / 7.0 s"],
    ["T1", 9000, "2.3 / 7.0 s"],
    ["T2", 5000, "0.5 / 5.0 s"],
    ["C1", undefined, "3 / 10"],
    ["Level", undefined, "42"],
    ["Start", undefined, ""],
    ["T1.DN", undefined, ""],
    ["Nope", undefined, ""],
  ] as const)("%s (instruction preset %s) reads %j", (name, preset, text) => {
    expect(liveValueText(name, tags, preset)).toBe(text);
  });

  it.each([
    [0, "001"],
    [41, "042"],
    [999, "1000"],
  ])("rung %i is numbered %s", (index, text) => {
    expect(rungNumber(index)).toBe(text);
  });
});

describe("the palette's hint", () => {
  it.each([
    [null, false, "Click a + on a network to choose where instructions go"],
    [{ path: [] }, false, "Click a + on a network to choose where instructions go"],
    [{ path: [2, 1] }, false, "Inserting into branch 2"],
    [{ path: [0, 0] }, false, "Inserting into branch 1"],
    [{ path: [0, 0] }, true, "Inserting on the output side"],
  ] as const)("caret %o, output side %s", (caret, output, text) => {
    expect(paletteHint(caret, output)).toBe(text);
  });
});
