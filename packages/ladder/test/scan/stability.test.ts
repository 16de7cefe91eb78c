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

describe("values carried from one scan to the next", () => {
  // Q seals in on Start until Stop, N counts the scans Q is on, Two shows N = 2 in the scan that wrote it.
  const p = program(
    [tag("Start"), tag("Stop"), tag("Q"), tag("N", "INT"), tag("Two")],
    [
      rung(
        "r1",
        [
          [el("a", "XIC", "Start"), el("b", "XIO", "Stop")],
          [el("c", "XIC", "Q"), el("d", "XIO", "Stop")],
        ],
        [el("o", "OTE", "Q")],
      ),
      rung("r2", [[el("e", "XIC", "Q")]], [el("add", "ADD", "N", { operand: "1", dest: "N" })]),
      rung("r3", [[el("f", "EQU", "N", { operand: "2" })]], [el("g", "OTE", "Two")]),
    ],
  );
  const next = (tags: readonly LadderTag[]) => runScan(p, tags, new Map(), 100).tags;
  const press = (tags: readonly LadderTag[], name: string, value: number) =>
    tags.map((t) => (t.name === name ? { ...t, value } : t));
  const values = (tags: readonly LadderTag[]) => ["Q", "N", "Two"].map((n) => tags.find((t) => t.name === n)?.value);

  it("follows whichever list each call brings: the last result, an older one or a changed one", () => {
    const r0 = next(press(p.tags, "Start", 1));
    const r1 = next(press(r0, "Start", 0));
    const r2 = next(r1);
    const fromR1 = next(r1);
    const fromR0 = next(r0);
    const stopped = next(press(r2, "Stop", 1));
    expect([r0, r1, r2, fromR1, fromR0, stopped].map(values)).toEqual([
      [1, 1, 0],
      [1, 2, 1],
      [1, 3, 0],
      [1, 3, 0],
      [1, 2, 1],
      [0, 3, 0],
    ]);
  });

  it("keeps two runs of one program apart when their scans take turns", () => {
    let a: readonly LadderTag[] = press(p.tags, "Start", 1);
    let b: readonly LadderTag[] = p.tags;
    for (let i = 0; i < 3; i++) {
      a = next(a);
      b = next(b);
    }
    expect([values(a), values(b)]).toEqual([
      [1, 3, 0],
      [0, 0, 0],
    ]);
  });

  it.each([["0"], [null], [undefined]])("reads a value that is no number (%o) as it is, scan after scan", (odd) => {
    // A bit is on when its value is not 0; a compare takes the value as it is.
    const q = program(
      [tag("X", "BOOL", { value: odd as unknown as number }), tag("Q"), tag("E")],
      [
        rung("r1", [[el("x", "XIC", "X")]], [el("o", "OTE", "Q")]),
        rung("r2", [[el("eq", "EQU", "X", { operand: "0" })]], [el("e", "OTE", "E")]),
      ],
    );
    const first = runScan(q, q.tags, new Map(), 0).tags;
    const second = runScan(q, first, new Map(), 0).tags;
    const shown = (tags: readonly LadderTag[]) => ["Q", "E"].map((n) => tags.find((t) => t.name === n)?.value);
    expect([shown(first), shown(second)]).toEqual([
      [1, 0],
      [1, 0],
    ]);
  });
});
