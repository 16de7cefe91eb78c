import { describe, expect, it } from "vitest";
import { checkProgram } from "../../src/index";
import { el, program, rung, tag } from "../support/build";

const tags = [tag("A"), tag("Q"), tag("T1", "TIMER"), tag("C1", "COUNTER"), tag("N", "INT")];

describe("checkProgram", () => {
  it.each([
    [el("o", "JSR", "Nowhere"), 'Rung 1: JSR calls "Nowhere", which is not a routine.'],
    [el("o", "JSR", ""), "Rung 1: a JSR has no routine chosen."],
    [el("o", "OTE", "Ghost"), 'Rung 1: "Ghost" is not in the tag table.'],
    [el("o", "MOV", "5", { dest: "N" }), 'Rung 1: "5" is not in the tag table.'],
    [el("o", "ADD", "N", { operand: "Ghost", dest: "N" }), 'Rung 1: "Ghost" is neither a number nor a tag.'],
    [el("o", "MOV", "N", { dest: "Ghost.PRE" }), 'Rung 1: destination "Ghost.PRE" is not in the tag table.'],
    [
      el("o", "MOV", "N", { dest: "T1.DN" }),
      'Rung 1: "T1.DN" is a status bit the controller sets. Drive a normal tag with an OTE instead.',
    ],
    [el("o", "MOV", "N", { dest: "T1.Q" }), 'Rung 1: "T1.Q" is not a member this simulator knows. Use .PRE or .ACC.'],
    [el("o", "MOV", "N", { dest: "C1" }), 'Rung 1: "C1" is a counter. Say which part you mean: "C1.PRE" or "C1.ACC".'],
  ])("%o", (output, message) => {
    expect(checkProgram(program(tags, [rung("r1", [[el("c", "XIC", "A")]], [output])]))).toEqual([message]);
  });

  it("finds nothing to say about a sound program, with members, numbers and timers used properly", () => {
    const p = program(tags, [
      rung(
        "r1",
        [[el("c", "XIC", "T1.DN"), el("k", "GRT", "N", { operand: "0x10" })]],
        [el("o", "TON", "T1", { preset: 5 })],
      ),
      rung("r2", [[el("d", "XIC", "A")]], [el("m", "MOV", "N", { dest: "T1.PRE" }), el("q", "OTE", "Q")]),
    ]);
    expect(checkProgram(p)).toEqual([]);
  });

  it("checks the condition side before the outputs, reports each text once and the duplicate coils last", () => {
    const p = program(tags, [
      rung("r1", [[el("c", "XIC", "Ghost")]], [el("o1", "OTE", "Q"), el("o2", "OTE", "Ghost")]),
      rung("r2", [[el("d", "XIO", "Ghost")]], [el("o3", "OTE", "Q")]),
      rung("r3", [[el("e", "XIC", "A")]], []),
      rung("r4", [], [el("o4", "OTE", "Q")]),
    ]);
    expect(checkProgram(p)).toEqual([
      'Rung 1: "Ghost" is not in the tag table.',
      'Rung 2: "Ghost" is not in the tag table.',
      "Rung 3 has no output, it will do nothing.",
      '"Q" is driven by 3 coils. The last rung wins every scan, this is a duplicate output.',
    ]);
  });

  it.each([
    ["an input and an output both named Start", [tag("Start"), tag("Start", "BOOL", { isOutput: true })], 2],
    ["three timers named T1", [tag("T1", "TIMER"), tag("T1", "TIMER"), tag("T1", "TIMER")], 3],
  ])("reports a table holding %s, before the rungs", (_, list, n) => {
    const name = list[0]!.name;
    const p = program([...list, tag("Q")], [rung("r1", [[el("c", "XIC", "Ghost")]], [el("o", "OTE", "Q")])]);
    expect(checkProgram(p)).toEqual([
      `The tag table holds ${n} tags named "${name}". The program reads only the last; give each its own name.`,
      'Rung 1: "Ghost" is not in the tag table.',
    ]);
  });

  it("labels rungs by routine once a program has a second routine", () => {
    const main = { id: "m", name: "Main", rungs: [rung("r1", [], [el("j", "JSR", "sub")])] };
    expect(checkProgram(program(tags, [], { routines: [main] }))).toEqual([
      'Rung 1: JSR calls "sub", which is not a routine.',
    ]);
    const sub = { id: "s", name: "Sub", rungs: [rung("r2", [], [])] };
    expect(checkProgram(program(tags, [], { routines: [main, sub] }))).toEqual([
      "Sub rung 1 has no output, it will do nothing.",
    ]);
    const twin = { id: "t", name: "MAIN", rungs: [rung("r3", [], [])] };
    expect(checkProgram(program(tags, [], { routines: [main, twin] }))).toContain(
      "Rung 1 has no output, it will do nothing.",
    );
  });
});
