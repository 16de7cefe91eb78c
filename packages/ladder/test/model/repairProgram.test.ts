import { describe, expect, it } from "vitest";
import {
  checkProgramShape,
  maxLogicDepth,
  normaliseLoaded,
  normaliseWithNotes,
  repairProgram,
  routinesOf,
  runScan,
  type LadderProgram,
} from "../../src/index";
import { deepFreeze } from "../support/build";

type Json = Record<string, unknown>;

/** A sound stored program with two routines, a tree rung and a branch rung. */
function sound(): Json {
  const main = [
    {
      id: "r1",
      comment: "seal-in",
      branches: [],
      logic: {
        kind: "series",
        id: "s1",
        children: [
          { kind: "el", id: "e1", type: "XIC", tag: "Start" },
          { kind: "el", id: "e2", type: "XIO", tag: "Stop" },
        ],
      },
      outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
    },
    {
      id: "r2",
      branches: [[{ id: "e3", type: "XIC", tag: "Motor" }]],
      outputs: [{ id: "o2", type: "OTE", tag: "Lamp" }],
    },
  ];
  return {
    name: "Line",
    scanMs: 100,
    tags: [
      { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" },
      { name: "Stop", type: "BOOL", value: 0, isInput: true, address: "I0.1" },
      { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
      { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.1" },
    ],
    rungs: main,
    routines: [
      { id: "main", name: "Main", rungs: main },
      { id: "sub", name: "Fill", rungs: [{ id: "r3", branches: [], outputs: [] }] },
    ],
  };
}

/** Marks where a tree of parallels and series `depth` levels deep goes in the stored text. */
const deepTree = (depth: number): string => `@@deep:${depth}@@`;

function deepText(depth: number): string {
  let text = '{"kind":"el","id":"leaf","type":"XIC","tag":"Start"}';
  for (let i = 0; i < depth; i++)
    text = `{"kind":"${i % 2 ? "series" : "parallel"}","id":"n${i}","children":[${text}]}`;
  return text;
}

const mainRungs = (p: Json) => ((p.routines as Json[])[0] as Json).rungs as unknown[];
const firstRung = (p: Json) => mainRungs(p)[0] as Json;
const firstTag = (p: Json) => (p.tags as Json[])[0] as Json;

interface Case {
  name: string;
  damage: (p: Json) => void;
  note: RegExp | null;
  check: (p: LadderProgram) => void;
}

const cases: Case[] = [
  { name: "name missing", damage: (p) => delete p.name, note: null, check: (p) => expect(p.name).toBe("Untitled") },
  { name: "name a number", damage: (p) => (p.name = 5), note: /"name"/, check: (p) => expect(p.name).toBe("Untitled") },
  {
    name: "scan time negative",
    damage: (p) => (p.scanMs = -5),
    note: /"scanMs"/,
    check: (p) => expect(p.scanMs).toBe(undefined),
  },
  { name: "tags null", damage: (p) => (p.tags = null), note: /"tags"/, check: (p) => expect(p.tags).toEqual([]) },
  { name: "tags missing", damage: (p) => delete p.tags, note: null, check: (p) => expect(p.tags).toEqual([]) },
  {
    name: "tags: [null]",
    damage: (p) => (p.tags = [null, ...(p.tags as unknown[])]),
    note: /Left out 1 tag without a name/,
    check: (p) => expect(p.tags.map((t) => t.name)).toEqual(["Start", "Stop", "Motor", "Lamp"]),
  },
  {
    name: "a tag without a name and one a string",
    damage: (p) => (p.tags as unknown[]).push({ type: "BOOL" }, "x"),
    note: /Left out 2 tags without a name/,
    check: (p) => expect(p.tags).toHaveLength(4),
  },
  {
    name: "a tag of an unknown type, value a string",
    damage: (p) => Object.assign(firstTag(p), { type: "REAL", value: "7" }),
    note: /"type", "value"/,
    check: (p) => expect([p.tags[0]?.type, p.tags[0]?.value]).toEqual(["BOOL", 0]),
  },
  {
    name: "a tag's flags and address of the wrong type",
    damage: (p) => Object.assign(firstTag(p), { isInput: "yes", address: 3, preset: "5" }),
    note: /Reset 3 fields/,
    check: (p) => expect([p.tags[0]?.isInput, p.tags[0]?.preset]).toEqual([undefined, undefined]),
  },
  {
    name: "routines: [null]",
    damage: (p) => (p.routines = [null]),
    note: /Left out 1 routine/,
    check: (p) => expect(routinesOf(p).map((r) => [r.name, r.rungs.length])).toEqual([["Main", 2]]),
  },
  {
    name: "routines a string",
    damage: (p) => (p.routines = "Main"),
    note: /"routines"/,
    check: (p) => expect(routinesOf(p)).toHaveLength(1),
  },
  {
    name: "a routine without a name or rungs",
    damage: (p) => ((p.routines as unknown[])[1] = { id: "sub", rungs: 4 }),
    note: /"name", "rungs"/,
    check: (p) => expect(routinesOf(p)[1]).toMatchObject({ name: "Routine 2", rungs: [] }),
  },
  {
    name: "rungs: [null] in the entry routine",
    damage: (p) => mainRungs(p).splice(0, 0, null),
    note: /Left out 1 network that was not readable/,
    check: (p) => expect(p.rungs.map((r) => r.id)).toEqual(["r1", "r2"]),
  },
  {
    name: "rungs: [null] without routines",
    damage: (p) => {
      delete p.routines;
      p.rungs = [null, 3];
    },
    note: /Left out 2 networks that were not readable/,
    check: (p) => expect(p.rungs).toEqual([]),
  },
  {
    name: "a null element among a rung's outputs and legs",
    damage: (p) => {
      (firstRung(p).outputs as unknown[]).push(null);
      ((mainRungs(p)[1] as Json).branches as unknown[][])[0]?.push(null, { tag: "x" });
    },
    note: /Left out 3 instructions without a type/,
    check: (p) => expect([p.rungs[0]?.outputs.length, p.rungs[1]?.branches[0]?.length]).toEqual([1, 1]),
  },
  {
    name: "a leg that is not a list, outputs null",
    damage: (p) => Object.assign(mainRungs(p)[1] as Json, { branches: [5, []], outputs: null }),
    note: /"branches", "outputs"/,
    check: (p) => expect([p.rungs[1]?.branches, p.rungs[1]?.outputs]).toEqual([[[]], []]),
  },
  {
    name: "an instruction whose tag is a number",
    damage: (p) => Object.assign((firstRung(p).outputs as Json[])[0] as Json, { tag: 9, preset: "3" }),
    note: /"preset", "tag"/,
    check: (p) => expect(p.rungs[0]?.outputs[0]).toEqual({ id: "o1", type: "OTE", tag: "" }),
  },
  {
    name: "a logic node of an unknown kind",
    damage: (p) =>
      ((firstRung(p).logic as Json).children as unknown[]).push({ kind: "xor", id: "q", children: [] }, null),
    note: /Left out 2 parts of network logic of an unknown kind/,
    check: (p) => expect((p.rungs[0]?.logic as unknown as { children: unknown[] }).children).toHaveLength(2),
  },
  {
    name: "a series whose children are not a list",
    damage: (p) => ((firstRung(p).logic as Json).children = "x"),
    note: /"children"/,
    check: (p) => expect(p.rungs[0]?.logic).toMatchObject({ kind: "series", children: [] }),
  },
  {
    name: `a tree exactly ${maxLogicDepth} deep`,
    damage: (p) => (firstRung(p).logic = deepTree(maxLogicDepth)),
    note: null,
    check: (p) => expect(p.rungs.map((r) => r.id)).toEqual(["r1", "r2"]),
  },
  {
    name: "a tree one level deeper than the limit",
    damage: (p) => (firstRung(p).logic = deepTree(maxLogicDepth + 1)),
    note: /Left out 1 network whose logic was nested more than 64 deep/,
    check: (p) => expect(p.rungs.map((r) => r.id)).toEqual(["r2"]),
  },
  {
    name: "a tree thousands deep",
    damage: (p) => (firstRung(p).logic = deepTree(5000)),
    note: /nested more than/,
    check: (p) => expect(p.rungs.map((r) => r.id)).toEqual(["r2"]),
  },
];

describe("repairing a stored program", () => {
  it.each(cases)("$name", ({ damage, note, check }) => {
    const stored = sound();
    damage(stored);
    const text = JSON.stringify(stored).replace(/"@@deep:(\d+)@@"/g, (_, depth: string) => deepText(Number(depth)));
    const parsed: unknown = JSON.parse(text);
    // Frozen, so a repair that writes into what it was given fails; a tree thousands deep is too deep to walk here.
    const { program, notes } = normaliseWithNotes(text.length < 100_000 ? deepFreeze(parsed) : parsed);
    if (note === null) expect(notes).toEqual([]);
    else expect(notes.join(" ")).toMatch(note);
    check(program);
    // What comes out is a program every tool can read, draw and run.
    expect(checkProgramShape(program)).toBeUndefined();
    expect(() => runScan(program, program.tags, new Map(), 100)).not.toThrow();
    expect(program.rungs).toBe(routinesOf(program)[0]?.rungs);
  });

  it.each([null, 5, "text", [], [{ name: "x" }]])("refuses %j, which is not a program, with a reason", (value) => {
    const repaired = repairProgram(value);
    expect(repaired).toEqual({ ok: false, reason: expect.stringMatching(/not a ladder program/) });
    const { program, notes, refused } = normaliseWithNotes(value);
    expect([notes, refused]).toEqual([[], (repaired as { reason: string }).reason]);
    expect(program.rungs).toHaveLength(1);
  });

  it("hands a sound program back as the same objects, with nothing to say", () => {
    const stored = deepFreeze(sound());
    const repaired = repairProgram(stored);
    expect(repaired).toMatchObject({ ok: true, notes: [] });
    expect((repaired as { program: unknown }).program).toBe(stored);
  });
});

describe("addresses for tags without one", () => {
  const t = (name: string, extra: Json = {}) => ({ name, type: "BOOL", value: 0, ...extra });
  it.each([
    {
      name: "an input before a later input that holds I0.0",
      tags: [t("A", { isInput: true }), t("B", { isInput: true, address: "I0.0" })],
      want: ["I0.1", "I0.0"],
    },
    {
      name: "several missing among held ones, written in other forms",
      tags: [
        t("A", { isInput: true }),
        t("B", { isInput: true }),
        t("C", { isInput: true, address: "i0.1" }),
        t("D", { isInput: true, address: "I0.0" }),
      ],
      want: ["I0.2", "I0.3", "i0.1", "I0.0"],
    },
    {
      name: "outputs and timers beside later held ones",
      tags: [
        t("Q", { isOutput: true }),
        { name: "T", type: "TIMER", value: 0 },
        t("R", { isOutput: true, address: "Q0.0" }),
        { name: "U", type: "TIMER", value: 0, address: "T0" },
      ],
      want: ["Q0.1", "T1", "Q0.0", "T0"],
    },
  ])("$name", ({ tags, want }) => {
    const loaded = normaliseLoaded({ name: "x", tags, rungs: [] } as unknown as LadderProgram);
    expect(loaded.tags.map((tag) => tag.address)).toEqual(want);
  });
});
