import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  type LadderProgram,
  convertProgram,
  exportProjectFile,
  importProjectFile,
  isReaderError,
  readL5x,
  resetTags,
} from "../../src/index";
import { inputValues, logicProgram, outputNames } from "../support/arbitraries";
import { l5x } from "../support/l5x";
import { Run } from "../support/run";
import { xmlParser } from "../support/xml";
import { RUN_BUDGET } from "../support/runBudget";

/** Runtime state a running program's tags may carry, which export must clear. */
const runtime = fc.record({
  value: fc.integer({ min: -5, max: 5 }),
  acc: fc.integer({ min: 0, max: 900 }),
  dn: fc.boolean(),
  tt: fc.boolean(),
  en: fc.boolean(),
});

const editedProgram: fc.Arbitrary<LadderProgram> = fc
  .tuple(
    logicProgram,
    fc.array(runtime, { minLength: 9, maxLength: 9 }),
    fc.boolean(),
    fc.string({ maxLength: 12 }),
    fc.option(fc.string({ maxLength: 8 })),
  )
  .map(([p, states, withRoutines, name, comment]) => {
    const tags = p.tags.map((t, i) => ({
      ...t,
      ...states[i],
      ...(comment === null ? {} : { comment }),
      address: `M${i}.0`,
    }));
    if (!withRoutines) return { ...p, name, tags };
    const routines = [
      { id: "main", name: "Main", rungs: p.rungs.slice(0, 1) },
      { id: "sub", name: "Sub", rungs: p.rungs.slice(1) },
    ];
    return { ...p, name, tags, routines, rungs: routines[0]!.rungs };
  });

describe("program files", () => {
  it("export then import gives the program back with its tags reset", RUN_BUDGET, () => {
    fc.assert(
      fc.property(editedProgram, fc.string({ maxLength: 10 }), (program, name) => {
        const result = importProjectFile(exportProjectFile(program, name).text);
        expect(result).toEqual({
          ok: true,
          name: name || "Untitled",
          program: { ...program, name, tags: resetTags(program.tags) },
        });
      }),
      { numRuns: 300 },
    );
  });
});

describe("neutral rung text read back from an L5X export", () => {
  it("scans to the same outputs as the program it came from", RUN_BUDGET, () => {
    fc.assert(
      fc.property(logicProgram, fc.array(inputValues, { minLength: 1, maxLength: 8 }), (program, inputs) => {
        const lines = convertProgram(program, "neutral")
          .text.split("\n")
          .filter((line) => line !== "" && !line.startsWith("(*"));
        const text = l5x({
          target: "Random",
          tags: program.tags.map((t) => ({ name: t.name, type: t.type === "INT" ? "DINT" : "BOOL" })),
          routines: [{ name: "Main", type: "RLL", rungs: lines }],
        });
        const read = readL5x(text, xmlParser);
        if (isReaderError(read)) throw new Error(read.error);
        expect(read.notes.filter((n) => n.severity !== "info")).toEqual([]);
        const original = new Run(program);
        const copy = new Run({ ...read.program, tags: program.tags });
        for (const values of inputs) {
          original.set(values).scan();
          copy.set(values).scan();
          for (const name of outputNames) expect(copy.value(name)).toBe(original.value(name));
        }
      }),
      { numRuns: 300 },
    );
  });
});
