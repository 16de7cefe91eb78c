import { describe, expect, it } from "vitest";
import { type LadderTag, elementNode, parallelNode, runScan, seriesNode } from "../../src/index";
import { deepFreeze, el, program, rung, tag } from "../support/build";

describe("nested branches", () => {
  // Q = ((A and (B or C)) or D) and E: a branch inside a leg, with elements after each branch.
  const inner = parallelNode([elementNode("XIC", "B"), elementNode("XIC", "C")]);
  const legA = seriesNode([elementNode("XIC", "A"), inner]);
  const outer = parallelNode([legA, elementNode("XIC", "D")]);
  const last = elementNode("XIC", "E");
  const p = program(
    ["A", "B", "C", "D", "E", "Q"].map((name) => tag(name)),
    [rung("r1", [], [el("o", "OTE", "Q")], { logic: seriesNode([outer, last]) })],
  );
  const cases = Array.from({ length: 32 }, (_, n) => [n & 1, (n >> 1) & 1, (n >> 2) & 1, (n >> 3) & 1, (n >> 4) & 1]);

  it.each(cases)("A=%i B=%i C=%i D=%i E=%i", (a, b, c, d, e) => {
    const tags = [tag("A", "BOOL", { value: a }), tag("B", "BOOL", { value: b }), tag("C", "BOOL", { value: c })];
    tags.push(tag("D", "BOOL", { value: d }), tag("E", "BOOL", { value: e }), tag("Q"));
    const result = runScan(p, tags, new Map(), 0);
    const legPower = a === 1 && (b === 1 || c === 1);
    const branchPower = legPower || d === 1;
    expect(result.elementPower.get(inner.id)).toBe(a === 1 && (b === 1 || c === 1));
    expect(result.elementPower.get(legA.id)).toBe(legPower);
    expect(result.elementPower.get(outer.id)).toBe(branchPower);
    expect(result.elementPower.get(last.id)).toBe(branchPower && e === 1);
    expect(result.tags.find((t) => t.name === "Q")?.value).toBe(branchPower && e === 1 ? 1 : 0);
  });
});

describe("a program with more tags than fit a small list", () => {
  it("writes every output and leaves the tags given as they were", () => {
    // Past 16k entries a list is allocated apart; the scan hands its working list back.
    const count = 17000;
    const tags: LadderTag[] = [tag("Go", "BOOL", { value: 1 })];
    for (let r = 0; r < count; r++) tags.push(tag(`Out${r}`));
    const p = program(
      tags,
      Array.from({ length: count }, (_, r) =>
        rung(`r${r}`, [[el(`c${r}`, r % 2 === 0 ? "XIC" : "XIO", "Go")]], [el(`o${r}`, "OTE", `Out${r}`)]),
      ),
    );
    const on = (list: readonly LadderTag[]) => list.filter((t) => t.name !== "Go" && t.value === 1).map((t) => t.name);
    const half = (odd: number) => Array.from({ length: count / 2 }, (_, k) => `Out${2 * k + odd}`);
    const given = deepFreeze(tags.slice());
    const first = runScan(p, given, new Map(), 0);
    expect(on(first.tags)).toEqual(half(0));
    expect(given.every((t) => t.value === (t.name === "Go" ? 1 : 0))).toBe(true);
    // The next scan starts from the result: Go dropped, the other half comes on.
    const next = runScan(
      p,
      first.tags.map((t) => (t.name === "Go" ? { ...t, value: 0 } : t)),
      first.edges,
      0,
    );
    expect(on(next.tags)).toEqual(half(1));
    expect(on(first.tags)).toEqual(half(0));
  });
});
