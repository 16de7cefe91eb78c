import { describe, expect, it } from "vitest";
import { type LadderElement } from "../../src/index";
import { el, program, rung, tag } from "../support/build";
import { Run } from "../support/run";

describe("long runs", () => {
  it("keep the same node ids and a bounded edge memory scan after scan, even for elements stored without ids", () => {
    const noId = (type: string, name: string) => ({ type, tag: name }) as LadderElement;
    const p = program([tag("A", "BOOL", { isInput: true }), tag("B", "BOOL", { isInput: true }), tag("Q"), tag("C1", "COUNTER")], [
      rung("r1", [[noId("XIC", "A"), noId("ONS", "")], [noId("XIC", "B")]], [el("o1", "OTE", "Q")]),
      rung("r2", [[el("c", "XIC", "A")]], [el("o2", "CTU", "C1", { preset: 5 })]),
    ]);
    const run = new Run(p);
    const first = Object.keys(run.scan().elementPower).sort();
    let pulses = 0;
    for (let i = 0; i < 2000; i++) {
      run.set({ A: i % 10 < 5 ? 1 : 0 }).scan();
      pulses += run.value("Q");
    }
    expect(Object.keys(run.last!.elementPower).sort()).toEqual(first);
    expect(Object.keys(run.edges)).toHaveLength(2);
    expect(pulses).toBe(200);
    expect(run.tag("C1").acc).toBe(200);
  });
});
