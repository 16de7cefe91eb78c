import { describe, expect, it } from "vitest";
import { applyPresets, elementNode, resetTags, seriesNode } from "../../src/index";
import { deepFreeze, el, program, rung, tag } from "../support/build";

describe("resetTags", () => {
  it("keeps inputs' values and presets, clears everything else that runs", () => {
    const tags = deepFreeze([
      tag("In", "BOOL", { value: 1, isInput: true }),
      tag("Out", "BOOL", { value: 1, isOutput: true, address: "Q0.0" }),
      tag("T1", "TIMER", { preset: 500, acc: 320, dn: true, tt: true, en: true }),
    ]);
    expect(resetTags(tags)).toEqual([
      { ...tags[0], acc: 0, dn: false, tt: false, en: false, lastRung: false },
      { ...tags[1], value: 0, acc: 0, dn: false, tt: false, en: false, lastRung: false },
      { ...tags[2], acc: 0, dn: false, tt: false, en: false, lastRung: false },
    ]);
  });
});

describe("applyPresets", () => {
  it("gives timers and counters the preset of the first element naming them, condition side first", () => {
    const p = program([], [], {
      routines: [
        {
          id: "m",
          name: "Main",
          rungs: [
            rung("r1", [], [el("o1", "TON", "T1", { preset: 100 })], {
              logic: seriesNode([elementNode("TON", "T1", { preset: 50 })]),
            }),
            rung("r2", [], [el("o2", "TON", "T1", { preset: 999 }), el("o3", "CTU", "C1", { preset: 12 })]),
          ],
        },
        {
          id: "s",
          name: "Sub",
          rungs: [rung("r3", [], [el("o4", "CTU", "C1", { preset: 3 }), el("o5", "MOV", "X", { preset: 7 })])],
        },
      ],
    });
    const tags = deepFreeze([
      tag("T1", "TIMER"),
      tag("C1", "COUNTER", { preset: 1 }),
      tag("X", "INT"),
      tag("T2", "TIMER", { preset: 4 }),
    ]);
    const out = applyPresets(p, tags);
    expect(out.map((t) => t.preset)).toEqual([50, 12, undefined, 4]);
    expect(out[2]).toBe(tags[2]);
    expect(out[3]).toBe(tags[3]);
  });
});
