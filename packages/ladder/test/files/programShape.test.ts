import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  type LadderProgram,
  applyPresets,
  checkProgram,
  checkProgramShape,
  convertProgram,
  importProjectFile,
  resetTags,
  routinesOf,
  runScan,
  toLogicTree,
  workedExamples,
} from "../../src/index";
import { RUN_BUDGET } from "../support/runBudget";

const ok = { rungs: [], tags: [] };
const withRung = (r: unknown) => ({ rungs: [r], tags: [] });
const contents = "One of the networks in that file has contents KIRV cannot read.";

describe("checkProgramShape", () => {
  it.each<[string, unknown, string | undefined]>([
    ["not an object", "x", "The program in that file is not readable."],
    ["no rungs and no routines", { tags: [] }, "That file has no networks in it."],
    ["empty routines and no rungs", { routines: [], tags: [] }, "That file has no networks in it."],
    ["no tags", { rungs: [] }, "That file has no tag table in it."],
    ["a missing tag", { rungs: [], tags: [null] }, "One of the tags in that file has no name."],
    ["a missing rung", withRung(null), "One of the networks in that file is missing its contents."],
    ["a rung of nothing", withRung({ id: "r" }), "One of the networks in that file is missing its contents."],
    [
      "a routine's rung of nothing",
      { routines: [{ name: "M", rungs: [{}] }], tags: [] },
      "One of the networks in that file is missing its contents.",
    ],
    ["a rung of branches only", withRung({ branches: [] }), undefined],
    ["a rung of logic only", withRung({ logic: { kind: "series", children: [] } }), undefined],
    ["a routine without rungs", { routines: [{ name: "M" }], tags: [] }, undefined],
    ["the smallest program", ok, undefined],
    ["a name that is not text", { ...ok, name: 3 }, "The program in that file is not readable."],
    ["a scan time of zero", { ...ok, scanMs: 0 }, "The program in that file is not readable."],
    [
      "routines that are not a list",
      { ...ok, routines: { a: 1 } },
      "One of the routines in that file is not readable.",
    ],
    [
      "a routine without a name",
      { routines: [{ rungs: [] }], tags: [] },
      "One of the routines in that file is not readable.",
    ],
    [
      "a tag with a text value",
      { rungs: [], tags: [{ name: "a", value: "1" }] },
      'The tag "a" in that file is not readable.',
    ],
    [
      "a tag with a text preset",
      { rungs: [], tags: [{ name: "a", preset: "5" }] },
      'The tag "a" in that file is not readable.',
    ],
    ["outputs that are not a list", withRung({ branches: [], outputs: {} }), contents],
    ["an output without a type", withRung({ outputs: [{ tag: "a" }] }), contents],
    ["an operand that is a number", withRung({ outputs: [{ type: "ADD", tag: "a", operand: 1 }] }), contents],
    ["a leg that is not a list", withRung({ outputs: [], branches: [{}] }), contents],
    ["a tree node of unknown kind", withRung({ outputs: [], logic: { kind: "loop" } }), contents],
    ["a tree container without children", withRung({ outputs: [], logic: { kind: "series" } }), contents],
    [
      "a tree too deep to draw",
      withRung({ outputs: [], logic: JSON.parse('{"kind":"series","children":['.repeat(80) + "]}".repeat(80)) }),
      contents,
    ],
  ])("%s", (_, program, error) => {
    expect(checkProgramShape(program)).toBe(error);
  });

  it("passes every worked example and every program the editor writes", () => {
    for (const e of workedExamples) expect(checkProgramShape(e.program)).toBeUndefined();
    const edited = { ...workedExamples[0]!.program, routines: routinesOf(workedExamples[0]!.program) };
    expect(checkProgramShape(JSON.parse(JSON.stringify(edited)))).toBeUndefined();
  });
});

/** Values that a hand-edited or hostile file might hold where a program expects something else. */
const junk = fc.oneof(
  fc.constant(null),
  fc.constant(undefined),
  fc.boolean(),
  fc.integer(),
  fc.string({ maxLength: 4 }),
  fc.constant([]),
  fc.constant({}),
  fc.constant([null]),
  fc.constant([[{}]]),
);
const maybe = <T>(arb: fc.Arbitrary<T>) => fc.oneof({ weight: 30, arbitrary: arb }, { weight: 1, arbitrary: junk });
const element = fc.record(
  {
    id: maybe(fc.constantFrom("a", "b", "c")),
    type: maybe(fc.constantFrom("XIC", "ONS", "OTE", "TON", "CTU", "MOV", "DIV", "JSR", "RES", "GRT", "NOP")),
    tag: maybe(fc.constantFrom("A", "T1", "Main", "T1.DN", "", "Sub")),
    preset: maybe(fc.integer({ min: -5, max: 2000 })),
    operand: maybe(fc.constantFrom("0", "A", "T1.ACC", "3.5")),
    dest: maybe(fc.constantFrom("A", "T1.PRE", "T1.DN", "T1")),
  },
  { requiredKeys: ["type"] },
);
const node: fc.Arbitrary<unknown> = fc.letrec((tie) => ({
  node: fc.oneof(
    { depthSize: "small" },
    element.map((e) => ({ ...e, kind: "el" })),
    fc.record({
      kind: fc.constantFrom("series", "parallel", "other"),
      id: maybe(fc.constant("n")),
      children: maybe(fc.array(tie("node"), { maxLength: 3 })),
    }),
    junk,
  ),
})).node;
const rungArb = fc.record(
  {
    id: maybe(fc.constantFrom("r1", "r2")),
    comment: maybe(fc.string({ maxLength: 5 })),
    branches: maybe(fc.array(maybe(fc.array(maybe(element), { maxLength: 3 })), { maxLength: 3 })),
    logic: maybe(node),
    outputs: maybe(fc.array(maybe(element), { maxLength: 3 })),
  },
  { requiredKeys: [] },
);
const tagArb = fc.record(
  {
    name: maybe(fc.constantFrom("A", "T1", "C1")),
    type: maybe(fc.constantFrom("BOOL", "INT", "TIMER", "COUNTER", "REAL")),
    value: maybe(fc.integer()),
    preset: maybe(fc.integer()),
    acc: maybe(fc.integer()),
    isInput: maybe(fc.boolean()),
    comment: maybe(fc.string({ maxLength: 4 })),
  },
  { requiredKeys: ["name"] },
);
const programArb = fc.record(
  {
    name: maybe(fc.string({ maxLength: 4 })),
    scanMs: maybe(fc.integer({ min: -10, max: 500 })),
    tags: maybe(fc.array(maybe(tagArb), { maxLength: 4 })),
    rungs: maybe(fc.array(maybe(rungArb), { maxLength: 4 })),
    routines: maybe(
      fc.array(
        maybe(
          fc.record(
            {
              id: maybe(fc.constant("m")),
              name: maybe(fc.constantFrom("Main", "Sub")),
              rungs: maybe(fc.array(maybe(rungArb), { maxLength: 3 })),
            },
            { requiredKeys: [] },
          ),
        ),
        {
          maxLength: 3,
        },
      ),
    ),
  },
  { requiredKeys: ["tags"] },
);

function useEverywhere(program: LadderProgram): void {
  const tags = applyPresets(program, resetTags(program.tags));
  const first = runScan(program, tags, new Map(), 100);
  runScan(program, first.tags, first.edges, 100);
  checkProgram(program);
  for (const routine of routinesOf(program)) for (const r of routine.rungs ?? []) toLogicTree(r);
  for (const target of ["st", "scl", "neutral", "plcopen"] as const) convertProgram(program, target);
}

describe("a program that passes the shape check", () => {
  it("can be scanned, checked, drawn and converted whether or not the import completed it", RUN_BUDGET, () => {
    let passed = 0;
    fc.assert(
      fc.property(programArb, (raw) => {
        const text = JSON.stringify(raw);
        if (text === undefined) return;
        const parsed = JSON.parse(text) as unknown;
        if (checkProgramShape(parsed) !== undefined) return;
        passed++;
        useEverywhere(parsed as LadderProgram);
        const imported = importProjectFile(`{"format":"kirv-project","version":1,"name":"x","program":${text}}`);
        expect(imported.ok).toBe(true);
        if (imported.ok) useEverywhere(imported.program);
      }),
      { numRuns: 5000 },
    );
    expect(passed).toBeGreaterThan(200);
  });
});
