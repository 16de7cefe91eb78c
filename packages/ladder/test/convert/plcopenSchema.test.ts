import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { convertProgram, instructionCatalogue, isReaderError, readPlcopen, workedExamples } from "../../src/index";
import { el, program, rung, tag } from "../support/build";
import { fixturePath } from "../support/fixtures";
import { xmlParser } from "../support/xml";

const schema = fixturePath("plcopen", "tc6_xml_v201.xsd");
const dir = mkdtempSync(join(tmpdir(), "kirv-plcopen-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** Every instruction type on both sides, two routines, and names and comments XML must escape or cannot carry. */
const everything = program(
  [
    tag("Run & Go", "BOOL", { comment: 'quotes " <tags> & \u0001 control \u000B chars', address: "I0.0" }),
    tag("Level", "INT", { comment: "Füllstand ✓" }),
    tag("T1", "TIMER"),
    tag("C1", "COUNTER"),
    tag("Spare", "TIMER"),
  ],
  [],
  {
    name: 'Line <2> & "B"\u0002',
    routines: [
      {
        id: "m",
        name: "Main",
        rungs: instructionCatalogue.map((def, i) =>
          rung(
            `r${i}`,
            [
              [el(`c${i}`, def.type, "Level", { operand: "3", dest: "Level", preset: 100 })],
              [el(`d${i}`, "XIC", "Run & Go")],
            ],
            [el(`o${i}`, def.type, def.type === "JSR" ? "Sub" : "T1", { operand: "2", dest: "Level", preset: 1500 })],
            { comment: `rung ${def.type} *) & <b>` },
          ),
        ),
      },
      { id: "s", name: "Sub 2", rungs: [rung("s1", [], [])] },
    ],
  },
);

describe("PLCopen output against the TC6 2.01 schema", () => {
  const cases = [...workedExamples.map((e) => [e.key, e.program] as const), ["every instruction", everything] as const];

  it.each(cases)("%s validates with xmllint", (key, p) => {
    const file = join(dir, `${key.replace(/\W/g, "_")}.xml`);
    writeFileSync(file, convertProgram(p, "plcopen", { now: new Date(Date.UTC(2024, 0, 2, 3, 4, 5)) }).text);
    const run = spawnSync("xmllint", ["--noout", "--schema", schema, file], { encoding: "utf8" });
    expect(run.error).toBeUndefined();
    expect(run.stderr).toContain("validates");
    expect(run.status).toBe(0);
  });

  it("reads back with the same tags and one Structured Text body per routine", () => {
    const result = readPlcopen(convertProgram(everything, "plcopen").text, xmlParser);
    if (isReaderError(result)) throw new Error(result.error);
    expect(result.program.tags.map((t) => [t.name, t.type])).toEqual([
      ["Run_Go", "BOOL"],
      ["Level", "INT"],
      ["T1", "INT"],
      ["C1", "INT"],
      ["Spare", "INT"],
    ]);
    expect(result.program.rungs).toEqual([]);
    expect(result.notes.some((n) => n.message.startsWith("2 Structured Text bodies were found"))).toBe(true);
  });
});
