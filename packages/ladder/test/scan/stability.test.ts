import { describe, expect, it } from "vitest";
import { type LadderElement, type LadderTag, runScan } from "../../src/index";
import { el, program, rung, tag } from "../support/build";
import { Run } from "../support/run";

describe("long runs", () => {
  it("keep the same node ids and a bounded edge memory scan after scan, even for elements stored without ids", () => {
    const noId = (type: string, name: string) => ({ type, tag: name }) as LadderElement;
    const p = program(
      [tag("A", "BOOL", { isInput: true }), tag("B", "BOOL", { isInput: true }), tag("Q"), tag("C1", "COUNTER")],
      [
        rung("r1", [[noId("XIC", "A"), noId("ONS", "")], [noId("XIC", "B")]], [el("o1", "OTE", "Q")]),
        rung("r2", [[el("c", "XIC", "A")]], [el("o2", "CTU", "C1", { preset: 5 })]),
      ],
    );
    const run = new Run(p);
    const first = [...run.scan().elementPower.keys()].sort();
    let pulses = 0;
    for (let i = 0; i < 2000; i++) {
      run.set({ A: i % 10 < 5 ? 1 : 0 }).scan();
      pulses += run.value("Q");
    }
    expect([...run.last!.elementPower.keys()].sort()).toEqual(first);
    expect(run.edges.size).toBe(2);
    expect(pulses).toBe(200);
    expect(run.tag("C1").acc).toBe(200);
  });
});

describe("the scan's prepared state", () => {
  const p = program(
    [tag("A", "BOOL", { isInput: true }), tag("B", "BOOL", { isInput: true }), tag("Q")],
    [rung("r1", [[el("a", "XIC", "A"), el("b", "XIO", "B")]], [el("o", "OTE", "Q")])],
  );

  it("gives the same answer whatever order and set of tags each call brings", () => {
    const run = (tags: readonly LadderTag[]) => runScan(p, tags, new Map(), 0).tags.find((t) => t.name === "Q")?.value;
    const forward = [tag("A", "BOOL", { value: 1 }), tag("B"), tag("Q")];
    const reversed = [...forward].reverse();
    const without = [tag("Q"), tag("A", "BOOL", { value: 1 })];
    const blocked = [tag("A", "BOOL", { value: 1 }), tag("B", "BOOL", { value: 1 }), tag("Q", "BOOL", { value: 1 })];
    expect([forward, reversed, without, blocked, forward, without].map(run)).toEqual([1, 1, 1, 0, 1, 1]);
  });

  it("hands out its tag list frozen, so a list it trusts cannot be changed behind its back", () => {
    const result = runScan(p, p.tags, new Map(), 0);
    expect(Object.isFrozen(result.tags)).toBe(true);
  });

  it("makes a new list only when it writes, and never freezes or changes the list given", () => {
    // A on and B off power Q; with Q already on, the scan has nothing to write.
    const settled = () => [tag("A", "BOOL", { value: 1 }), tag("B"), tag("Q", "BOOL", { value: 1 })];
    const frozen = Object.freeze(settled());
    expect(runScan(p, frozen, new Map(), 0).tags).toBe(frozen);
    const open = settled();
    const fromOpen = runScan(p, open, new Map(), 0).tags;
    expect([fromOpen === open, Object.isFrozen(fromOpen), Object.isFrozen(open)]).toEqual([false, true, false]);
    expect(fromOpen).toEqual(open);
    const changing = Object.freeze([tag("A", "BOOL", { value: 1 }), tag("B"), tag("Q")]);
    const written = runScan(p, changing, new Map(), 0).tags;
    expect(written).not.toBe(changing);
    expect([written.map((t) => t.value), changing.map((t) => t.value)]).toEqual([
      [1, 0, 1],
      [1, 0, 0],
    ]);
    expect([written[0] === changing[0], written[2] === changing[2]]).toEqual([true, false]);
  });

  it("reports power and edges as read-only maps, carrying over edges of elements it does not have", () => {
    const edges = new Map([["elsewhere", true]]);
    const result = runScan(p, [tag("A", "BOOL", { value: 1 }), tag("B"), tag("Q")], edges, 0);
    expect(result.elementPower.get("a")).toBe(true);
    expect(result.elementPower.get("b")).toBe(true);
    expect(result.elementPower.has("nope")).toBe(false);
    expect(result.elementPower.size).toBe(4);
    expect([...result.elementPower].filter(([id]) => id.length === 1)).toEqual([
      ["a", true],
      ["b", true],
      ["o", true],
    ]);
    expect([...result.edges]).toEqual([["elsewhere", true]]);
    expect(runScan(p, result.tags, result.edges, 0).edges.get("elsewhere")).toBe(true);
  });
});
