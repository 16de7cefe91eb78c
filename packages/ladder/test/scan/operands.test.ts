import { describe, expect, it } from "vitest";
import { bitOf, destinationProblem, parseMember, valueOf } from "../../src/index";
import { tag } from "../support/build";

const tags = [
  tag("Run", "BOOL", { value: 1 }),
  tag("Off", "BOOL"),
  tag("Level", "INT", { value: 42 }),
  tag("T1", "TIMER", { preset: 5000, acc: 1200, tt: true, en: true }),
  tag("C1", "COUNTER", { preset: 3, acc: 0, dn: true }),
  tag("Bare", "TIMER"),
  tag("5000", "BOOL", { value: 1 }),
];

describe("parseMember", () => {
  it.each([
    ["T1.dn", { tag: "T1", member: "DN" }],
    ["T1.acc.x", { tag: "T1", member: "ACC.X" }],
    ["T1.", { tag: "T1", member: "" }],
    [".DN", { tag: ".DN" }],
    ["Motor", { tag: "Motor" }],
  ])("%j", (text, ref) => {
    expect(parseMember(text)).toEqual(ref);
  });
});

describe("valueOf", () => {
  it.each<[string | undefined, number]>([
    [undefined, 0],
    ["", 0],
    ["  ", 0],
    [" 12.5 ", 12.5],
    ["-3e2", -300],
    ["0x1F", 31],
    ["0b101", 5],
    ["0o17", 15],
    ["Infinity", Infinity],
    ["5000", 5000],
    ["Level", 42],
    ["Run", 1],
    ["T1", 1200],
    ["Bare", 0],
    ["T1.PRE", 5000],
    ["t1.pre", 0],
    ["T1.acc", 1200],
    ["T1.TT", 1],
    ["T1.DN", 0],
    ["C1.DN", 1],
    ["T1.XYZ", 0],
    ["Bare.PRE", 0],
    ["Ghost", 0],
    ["Ghost.ACC", 0],
  ])("%j reads %d", (text, expected) => {
    expect(valueOf(text, tags)).toBe(expected);
  });

  it("reads the same from a table by name as from the list, the last copy winning", () => {
    const list = [tag("X", "INT", { value: 1 }), tag("X", "INT", { value: 2 })];
    expect(valueOf("X", list)).toBe(2);
    expect(valueOf("X", new Map(list.map((t) => [t.name, t])))).toBe(2);
  });
});

describe("bitOf", () => {
  it.each<[string, boolean]>([
    ["", false],
    ["Run", true],
    ["Off", false],
    ["Level", true],
    ["T1", false],
    ["C1", true],
    ["T1.TT", true],
    ["T1.EN", true],
    ["T1.DN", false],
    ["T1.ACC", true],
    ["C1.ACC", false],
    ["T1.PRE", false],
    ["Ghost", false],
    ["Ghost.DN", false],
    ["5000", true],
  ])("%j is %s", (text, expected) => {
    expect(bitOf(text, tags)).toBe(expected);
  });
});

describe("destinationProblem", () => {
  it.each<[string, string | undefined]>([
    ["Level", undefined],
    ["T1.PRE", undefined],
    ["Level.ACC", undefined],
    [
      "T1.DN",
      '"T1.DN" is a status bit the controller owns, it cannot be written to. Use an OTE on a normal tag instead.',
    ],
    [
      "C1.en",
      '"C1.en" is a status bit the controller owns, it cannot be written to. Use an OTE on a normal tag instead.',
    ],
    ["T1.Q", '"T1.Q" is not a member this simulator knows. Use .PRE or .ACC.'],
    ["Ghost", 'Destination "Ghost" is not declared.'],
    ["Ghost.PRE", 'Destination "Ghost.PRE" is not declared.'],
    ["T1", '"T1" is a timer. Say which part you mean: "T1.PRE" for the preset, or "T1.ACC" for the accumulator.'],
    ["C1", '"C1" is a counter. Say which part you mean: "C1.PRE" for the preset, or "C1.ACC" for the accumulator.'],
  ])("%j", (dest, problem) => {
    expect(destinationProblem(dest, tags)).toBe(problem);
  });
});
