import { describe, expect, it } from "vitest";
import type { LadderTag } from "@kirv/ladder";
import {
  bindingNumber,
  bindingTruth,
  buildTagSpace,
  createTagContext,
  evaluateBinding,
  ExpressionError,
  parseCacheSize,
  parseExpression,
  plcValues,
  TagSlots,
  writeTag,
  type TagContext,
} from "../../src/index";

const ladderTags: LadderTag[] = [
  { name: "Level", type: "INT", value: 85 },
  { name: "Run", type: "BOOL", value: 1 },
  { name: "T1", type: "TIMER", value: 0, preset: 5000, acc: 1200, tt: true, dn: false, en: true },
  { name: "C1", type: "COUNTER", value: 0, preset: 3, dn: true },
];
const hmiTags = [
  { name: "Level", value: 10 },
  { name: "Setpoint", value: 42 },
  { name: "Mode", value: "2" },
];
const ctx: TagContext = createTagContext(buildTagSpace(ladderTags, hmiTags), ladderTags);

const run = (source: string) => evaluateBinding({ kind: "expr", source }, ctx);

describe("expression values", () => {
  it.each<[string, unknown]>([
    ["{Level} > 80", true],
    ["{Level}", 85],
    ["{hmi:Level}", 10],
    ["{Setpoint}", 42],
    ["{plc:T1.DN}", 0],
    ["{T1.ACC}", 1200],
    ["{T1.pre}", 5000],
    ["{T1.TT} + {T1.EN}", 2],
    ["{T1}", 0],
    ["{C1}", 1],
    ["{ PLC : Level }", 85],
    ["1 === 1", true],
    ["10 / 0", 0],
    ["10 % 0", 0],
    ["-7 % 3", -1],
    ["'a' + 1", "a1"],
    ["'x' + true", "xtrue"],
    ["1.5 + 'm'", "1.5m"],
    ["'5' == 5", true],
    ["'5.0' == 5", false],
    ["'5' > 4", true],
    ["5 != 6", true],
    ["Max(1, 2)", 2],
    ["min(4, 2, 9)", 2],
    ["round(2.5)", 3],
    ["round(-2.5)", -2],
    ["round(3.14159, 2)", 3.14],
    ["round(1234, -2)", 1200],
    ["scale(5, 0, 0, 4, 20)", 4],
    ["scale(5, 0, 10, 4, 20)", 12],
    ["clamp(15, 0, 10)", 10],
    ["abs(-3) + floor(2.7) + ceil(0.2)", 6],
    [".5 + 1", 1.5],
    ["false && {Missing}", false],
    ["true || {Missing}", true],
    ["0 || 'x'", true],
    ["{Run} ? 'on' : 'off'", "on"],
    ["0 ? 1 : 0 ? 2 : 3", 3],
    ["!{Run}", false],
    ["-{Level} + 100", 15],
    ["2 + 3 * 4", 14],
    ["(2 + 3) * 4", 20],
    ["10 - 4 - 3", 3],
    ["1 < 2 == true", true],
    ["{Mode} * 2", 4],
    ["'' == 0", false],
    ['"it\'s"', "it's"],
  ])("%s gives %o", (source, value) => {
    expect(run(source)).toEqual({ value, error: null });
  });
});

describe("expression errors", () => {
  it.each([
    ["{hmi:T1.DN}", 'No tag called "T1.DN".'],
    ["{T1.XX}", 'No tag called "T1.XX".'],
    ["{opc:Level}", 'Unknown tag source "opc". Use plc: or hmi:, or leave it off.'],
    ["{OPC:Level}", 'Unknown tag source "opc". Use plc: or hmi:, or leave it off.'],
    ["{Level", "A tag reference is missing its closing brace."],
    ["{  }", "An empty tag reference: {}."],
    ["{plc: }", "A tag reference with a source but no name."],
    ["'abc", "A string is missing its closing quote."],
    ["1 !== 2", 'I do not understand "=" here.'],
    ["1 & 2", 'I do not understand "&" here.'],
    ["1 # 2", 'I do not understand "#" here.'],
    ["max()", "max() takes 1 to 8 arguments, not 0."],
    ["max(1,2,3,4,5,6,7,8,9)", "max() takes 1 to 8 arguments, not 9."],
    ["clamp(1, 2)", "clamp() takes 3 arguments, not 2."],
    ["Level > 80", '"Level" is not a value. Tags go in braces: {Level}.'],
    ["1.5.2", '"1.5.2" is not a number.'],
    ["1e3", "Unexpected text after the expression."],
    ["(1 + 2", 'Expected ")".'],
    ["1 ? 2", 'Expected ":".'],
    ["+5", "Expected a value."],
    ["", "Expected a value."],
    ["1 +", "Expected a value."],
    ["true && {Missing}", 'No tag called "Missing".'],
    ["nope(1)", 'There is no function called "nope".'],
    ["Constructor(1)", 'There is no function called "constructor".'],
    ["__proto__(1)", 'There is no function called "__proto__".'],
    ["{constructor}", 'No tag called "constructor".'],
    ["{__proto__}", 'No tag called "__proto__".'],
    ["{toString} + 1", 'No tag called "toString".'],
    ["toString", '"toString" is not a value. Tags go in braces: {toString}.'],
  ])("%s fails with %s", (source, error) => {
    expect(run(source)).toEqual({ value: null, error });
  });

  it("parseExpression throws an ExpressionError that carries the message", () => {
    expect(() => parseExpression("1 +")).toThrow(ExpressionError);
    expect(() => parseExpression("1 +")).toThrow("Expected a value.");
  });
});

describe("evaluateBinding by kind", () => {
  it.each([
    ["no binding", undefined, { value: null, error: null }],
    ["a constant", { kind: "const", value: "hello" }, { value: "hello", error: null }],
    ["a controller tag", { kind: "plc", tag: "Level" }, { value: 85, error: null }],
    ["a controller member", { kind: "plc", tag: "C1.PRE" }, { value: 3, error: null }],
    ["a missing controller tag", { kind: "plc", tag: "Nope" }, { value: null, error: 'No PLC tag "Nope".' }],
    ["an HMI tag", { kind: "hmi", tag: "Setpoint" }, { value: 42, error: null }],
    ["an HMI member", { kind: "hmi", tag: "T1.DN" }, { value: null, error: 'No HMI tag "T1.DN".' }],
    [
      "an HMI tag called __proto__",
      { kind: "hmi", tag: "__proto__" },
      { value: null, error: 'No HMI tag "__proto__".' },
    ],
    ["an unknown kind", { kind: "opc", tag: "x" }, { value: null, error: "Unknown binding." }],
  ])("%s", (_, binding, result) => {
    expect(evaluateBinding(binding as never, ctx)).toEqual(result);
  });

  it("reads the HMI tag through auto only when the controller has no tag of that name", () => {
    const only = createTagContext(buildTagSpace([], hmiTags));
    expect(evaluateBinding({ kind: "expr", source: "{Level} > 80" }, only).value).toBe(false);
    expect(run("{Level} > 80").value).toBe(true);
  });
});

describe("bindingNumber and bindingTruth", () => {
  it.each<[unknown, number | null, boolean]>([
    [{ kind: "const", value: 3 }, 3, true],
    [{ kind: "const", value: 0 }, 0, false],
    [{ kind: "const", value: true }, 1, true],
    [{ kind: "const", value: " 12 " }, 12, true],
    [{ kind: "const", value: "abc" }, null, true],
    [{ kind: "const", value: "" }, 0, false],
    [{ kind: "expr", source: "sqrt(-1)" }, null, true],
    [{ kind: "expr", source: "1 +" }, null, false],
    [undefined, null, false],
  ])("%o reads as %o and %o", (binding, number, truth) => {
    expect(bindingNumber(binding as never, ctx)).toBe(number);
    expect(bindingTruth(binding as never, ctx)).toBe(truth);
  });
});

describe("tag space", () => {
  it("reads tag numbers from values of every kind", () => {
    const space = buildTagSpace(
      [
        { name: "A", type: "INT", value: Number.NaN },
        { name: "B", type: "BOOL", value: true as unknown as number },
        { name: "T", type: "TIMER", value: 99, dn: true },
      ],
      [
        { name: "X", value: " 7 " },
        { name: "Y", value: "" },
        { name: "Z", value: "seven" },
        { name: "W", value: Number.POSITIVE_INFINITY },
      ],
    );
    expect([...space.plc]).toEqual([
      ["A", 0],
      ["B", 1],
      ["T", 1],
    ]);
    expect([...space.hmi]).toEqual([
      ["X", 7],
      ["Y", 0],
      ["Z", 0],
      ["W", 0],
    ]);
  });

  it("writeTag copies only the written map and refuses unknown tags", () => {
    const space = buildTagSpace(ladderTags, hmiTags);
    const a = writeTag(space, { source: "hmi", tag: "Setpoint" }, 50);
    expect(a.error).toBeNull();
    expect(a.space.hmi.get("Setpoint")).toBe(50);
    expect(space.hmi.get("Setpoint")).toBe(42);
    expect(a.space.plc).toBe(space.plc);

    expect(writeTag(space, { source: "plc", tag: "Nope" }, 1)).toEqual({
      space,
      error: 'No PLC tag "Nope" to write to.',
    });
    expect(writeTag(space, { source: "hmi", tag: "__proto__" }, 1).error).toBe('No HMI tag "__proto__" to write to.');
    expect(writeTag(space, { source: "plc", tag: "T1.ACC" }, 1).error).toBe('No PLC tag "T1.ACC" to write to.');
  });

  it("stores a non-finite write as null, which reads as no number", () => {
    const { space } = writeTag(buildTagSpace(ladderTags, hmiTags), { source: "plc", tag: "Level" }, Number.NaN);
    expect(space.plc.get("Level")).toBeNull();
    expect(bindingNumber({ kind: "plc", tag: "Level" }, createTagContext(space, ladderTags))).toBeNull();
  });
});

describe("controller values by slot", () => {
  // A repeated name reads its last place; an entry without a name is no tag.
  const list = [
    { name: "A", type: "INT", value: 1 },
    { name: "B", type: "BOOL", value: 0 },
    { name: "A", type: "INT", value: 2 },
    { type: "INT", value: 9 },
    { name: "T", type: "TIMER", value: 0, dn: true },
  ] as LadderTag[];

  it("reads like a map of the tags: last place wins, first place orders, nameless left out", () => {
    const plc = plcValues(list);
    expect([...plc]).toEqual([
      ["A", 2],
      ["B", 0],
      ["T", 1],
    ]);
    expect([...plc.keys()]).toEqual(["A", "B", "T"]);
    expect([...plc.values()]).toEqual([2, 0, 1]);
    expect(plc.size).toBe(3);
    expect([plc.has("A"), plc.has("Nope"), plc.get("Nope")]).toEqual([true, false, undefined]);
    const seen: [string, number | null][] = [];
    plc.forEach((v, k) => seen.push([k, v]));
    expect(seen).toEqual([...plc]);
    expect(new Map(plc)).toEqual(new Map([...buildTagSpace(list, []).plc]));
  });

  it("a write copies the values: the old map keeps its value and the other map is shared", () => {
    const space = buildTagSpace(list, hmiTags);
    const a = writeTag(space, { source: "plc", tag: "A" }, 7);
    expect([a.space.plc.get("A"), space.plc.get("A")]).toEqual([7, 2]);
    expect(a.space.hmi).toBe(space.hmi);
    expect(writeTag(a.space, { source: "plc", tag: "B" }, Number.POSITIVE_INFINITY).space.plc.get("B")).toBeNull();
  });

  it("reuses the slots while the names stay in place, and makes new ones when they move", () => {
    const slots = new TagSlots(list);
    const renamed = list.map((t) => ({ ...t, value: 5 }));
    expect(TagSlots.of(renamed, slots)).toBe(slots);
    const moved = [list[1], list[0], ...list.slice(2)] as LadderTag[];
    const fresh = TagSlots.of(moved, slots);
    expect(fresh).not.toBe(slots);
    expect(plcValues(moved, slots).get("B")).toBe(0);
    expect(TagSlots.of(list.slice(1), slots)).not.toBe(slots);
  });

  it("takes over earlier values only for the same tag objects, never written ones", () => {
    const first = plcValues(list);
    const changed = list.map((t, i) => (i === 1 ? { ...t, value: 1 } : t));
    const second = plcValues(changed, first.slots, first);
    expect([second.get("A"), second.get("B"), second.get("T")]).toEqual([2, 1, 1]);

    // A written copy is not what the tags hold: every value is read again.
    const written = writeTag({ plc: first, hmi: new Map() }, { source: "plc", tag: "A" }, 99).space.plc;
    const third = plcValues(list, first.slots, written as typeof first);
    expect(third.get("A")).toBe(2);
  });
});

describe("parse cache", () => {
  it("returns the same tree for the same source and does not cache failures", () => {
    expect(parseExpression("{Level} + 1")).toBe(parseExpression("{Level} + 1"));
    const before = parseCacheSize();
    expect(() => parseExpression("(((")).toThrow();
    expect(parseCacheSize()).toBe(before);
  });

  it("empties itself past 500 entries and still evaluates every source", () => {
    let i = 0;
    while (parseCacheSize() < 501 && i < 2000) parseExpression(`${i++} + 0.5`);
    expect(parseCacheSize()).toBe(501);
    parseExpression("1000000 + 1");
    expect(parseCacheSize()).toBe(1);
    expect(run("3 + 0.5").value).toBe(3.5);
  });
});
