// Random programs for property tests.

import fc from "fast-check";
import type { LogicNode } from "../../src/model/logicNode";
import type { LadderElement, LadderProgram, LadderTag, Rung } from "../../src/model/program";

export const inputNames = ["a", "b", "c", "d", "e"] as const;
export const outputNames = ["q1", "q2", "q3"] as const;

/** A condition-side contact or compare on the inputs and outputs (outputs are read back as bits). */
const contact = fc.oneof(
  fc.record({ type: fc.constantFrom("XIC", "XIO"), tag: fc.constantFrom(...inputNames, ...outputNames) }),
  fc.record({
    type: fc.constantFrom("GRT", "LEQ", "EQU"),
    tag: fc.constant("n"),
    operand: fc.constantFrom("0", "1", "2"),
  }),
);

const output = fc.record({ type: fc.constantFrom("OTE", "OTL", "OTU"), tag: fc.constantFrom(...outputNames) });

type Draft = { readonly type: string; readonly tag: string; readonly operand?: string };

interface RungShape {
  readonly before: Draft[];
  readonly legs: Draft[][];
  readonly after: Draft[];
  readonly outputs: Draft[];
  readonly asTree: boolean;
}

/** A rung as neutral text can carry it to an L5X reader unchanged: contacts, at most one branch of non-empty legs, outputs at the end. */
const rungShape: fc.Arbitrary<RungShape> = fc.record({
  before: fc.array(contact, { maxLength: 3 }),
  legs: fc.oneof(
    fc.constant([] as Draft[][]),
    fc.array(fc.array(contact, { minLength: 1, maxLength: 3 }), { minLength: 2, maxLength: 3 }),
  ),
  after: fc.array(contact, { maxLength: 2 }),
  outputs: fc.array(output, { minLength: 1, maxLength: 2 }),
  asTree: fc.boolean(),
});

let serial = 0;
const id = (prefix: string) => `${prefix}${++serial}`;
const element = (d: Draft, prefix: string): LadderElement => ({ id: id(prefix), ...d });
const node = (d: Draft): LogicNode => ({ kind: "el", id: id("e"), ...d });

function buildRung(shape: RungShape): Rung {
  const outputs = shape.outputs.map((o) => element(o, "o"));
  if (shape.asTree) {
    const branch: LogicNode[] =
      shape.legs.length > 0
        ? [
            {
              kind: "parallel",
              id: id("p"),
              children: shape.legs.map((leg) => ({ kind: "series", id: id("s"), children: leg.map(node) })),
            },
          ]
        : [];
    const logic: LogicNode = {
      kind: "series",
      id: id("s"),
      children: [...shape.before.map(node), ...branch, ...shape.after.map(node)],
    };
    return { id: id("r"), branches: [], logic, outputs };
  }
  const shared = [...shape.before, ...shape.after];
  const legs =
    shape.legs.length > 0
      ? shape.legs.map((leg) => [...leg, ...shared].map((d) => element(d, "e")))
      : [shared.map((d) => element(d, "e"))];
  return { id: id("r"), branches: legs, outputs };
}

const tags: LadderTag[] = [
  ...inputNames.map((name) => ({ name, type: "BOOL" as const, value: 0, isInput: true })),
  { name: "n", type: "INT", value: 0, isInput: true },
  ...outputNames.map((name) => ({ name, type: "BOOL" as const, value: 0, isOutput: true })),
];

/** Programs of contacts, compares, one-level branches and coils. */
export const logicProgram: fc.Arbitrary<LadderProgram> = fc
  .array(rungShape, { minLength: 1, maxLength: 6 })
  .map((shapes) => ({ name: "Random", scanMs: 100, tags, rungs: shapes.map(buildRung) }));

/** Input values for one scan. */
export const inputValues = fc.record({
  a: fc.integer({ min: 0, max: 1 }),
  b: fc.integer({ min: 0, max: 1 }),
  c: fc.integer({ min: 0, max: 1 }),
  d: fc.integer({ min: 0, max: 1 }),
  e: fc.integer({ min: 0, max: 1 }),
  n: fc.integer({ min: 0, max: 3 }),
});
