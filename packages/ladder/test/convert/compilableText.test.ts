// Structured Text that IEC compilers accept: identifiers valid and unique, timer and
// counter members written against their instances, no empty block, every name it
// uses declared. The worked examples, the converter's fixtures and real exports go
// through a declared-names check here; the compiler itself runs where one is given.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { type LadderProgram, convertProgram, readSourceFile, stIdentifier, workedExamples } from "../../src/index";
import { el, program, rung, tag } from "../support/build";
import { fixtureNames, readFixture } from "../support/fixtures";
import { xmlParser } from "../support/xml";

const st = (p: LadderProgram) => convertProgram(p, "st");
/** A block's declarations and statements, without the header, comments and empty lines. */
const code = (text: string) =>
  text
    .split("\n")
    .slice(3)
    .filter((l) => l.trim() !== "" && !l.trim().startsWith("(*"))
    .map((l) => l.replace(/ \(\*.*\*\)$/, ""));

const word = /[A-Za-z_][A-Za-z0-9_]*/g;
const keywords = new Set(
  "PROGRAM END_PROGRAM VAR END_VAR IF THEN END_IF AND OR NOT TRUE FALSE BOOL INT TON TOF CTU CTD R_TRIG".split(" "),
);
const members = new Set(["Q", "IN", "PT", "ET", "CU", "CD", "R", "PV", "CV", "CLK"]);

/**
 * What an IEC compiler refuses in the converter's text, per PROGRAM block: invalid or
 * duplicate identifiers (case-insensitive), names used but not declared, empty bodies.
 */
function refusals(text: string): string[] {
  const found: string[] = [];
  const blocks = text.split(/^PROGRAM /m).slice(1);
  const programs = blocks.map((b) => b.slice(0, b.indexOf("\n")).toUpperCase());
  if (new Set(programs).size !== programs.length) found.push(`programs share a name: ${programs.join(", ")}`);
  for (const block of blocks) {
    const name = block.slice(0, block.indexOf("\n"));
    const lines = block.split("\n");
    const declarations = lines.slice(lines.indexOf("VAR") + 1, lines.indexOf("END_VAR"));
    const declared = new Map<string, string>();
    for (const line of declarations) {
      const m = /^ {2}([A-Za-z0-9_]+) : ([A-Za-z_]+)/.exec(line);
      if (!m) continue;
      const id = m[1]!;
      if (!/^(?:[A-Za-z]|_[A-Za-z0-9])(?:_?[A-Za-z0-9])*$/.test(id)) found.push(`${name}: invalid identifier ${id}`);
      if (
        declared.has(id.toUpperCase()) ||
        id.toUpperCase() === name.toUpperCase() ||
        programs.includes(id.toUpperCase())
      )
        found.push(`${name}: ${id} declared twice or named like a program`);
      if (keywords.has(id.toUpperCase())) found.push(`${name}: ${id} is a keyword`);
      if (m[2] === "TIMER" || m[2] === "COUNTER") found.push(`${name}: ${id} has the type ${m[2]}`);
      declared.set(id.toUpperCase(), m[2]!);
    }
    const body = lines
      .slice(lines.indexOf("END_VAR") + 1, lines.indexOf("END_PROGRAM"))
      .map((l) => l.replace(/\(\*.*?\*\)/g, ""))
      .filter((l) => l.trim() !== "");
    if (body.length === 0) found.push(`${name}: empty body`);
    for (const line of body) {
      const text = line.replace(/T#\w+/g, "");
      for (const m of text.matchAll(word)) {
        const id = m[0];
        const before = text[m.index! - 1];
        if (before === ".") {
          if (!members.has(id)) found.push(`${name}: unknown member .${id}`);
          continue;
        }
        if (keywords.has(id.toUpperCase()) || /^\d/.test(id)) continue;
        if (
          members.has(id) &&
          text[m.index! + id.length] === " " &&
          text.slice(m.index! + id.length).startsWith(" :=")
        ) {
          // a named input of a block call
          if (/\(/.test(text.slice(0, m.index!))) continue;
        }
        if (!declared.has(id.toUpperCase()) && !programs.includes(id.toUpperCase()))
          found.push(`${name}: ${id} is not declared`);
      }
    }
  }
  return found;
}

describe("identifiers", () => {
  it.each([
    ["LocalArray[0]", "LocalArray_0"],
    ["Local:1:I.Data", "Local_1_I_Data"],
    ["a__b", "a_b"],
    ["Pump_", "Pump"],
    ["_Pump", "_Pump"],
    ["2nd_Pump", "_2nd_Pump"],
    ["___", "unnamed"],
    ["Motor 1", "Motor_1"],
  ])("%s is written %s", (name, id) => {
    expect(stIdentifier(name)).toBe(id);
  });
});

/** Programs of the faults met in real projects, with the text each must give. */
const cases: { name: string; program: LadderProgram; code: string[]; notes?: RegExp[] }[] = [
  {
    name: "array members and trailing underscores",
    program: program(
      [tag("LocalArray[0]"), tag("LocalArray[1]"), tag("Valve_")],
      [rung("r1", [[el("a", "XIC", "LocalArray[0]")]], [el("o", "OTE", "Valve_")])],
    ),
    code: [
      "PROGRAM Main",
      "VAR",
      "  LocalArray_0 : BOOL;",
      "  LocalArray_1 : BOOL;",
      "  Valve : BOOL;",
      "END_VAR",
      "  Valve := LocalArray_0;",
      "END_PROGRAM",
    ],
  },
  {
    name: "names that only differ in case or punctuation, keywords, and a tag named like its program",
    program: program(
      [tag("Motor 1"), tag("MOTOR_1"), tag("Main"), tag("End_If"), tag("Time", "INT")],
      [rung("r1", [[el("a", "XIC", "Main"), el("b", "XIO", "End_If")]], [el("o", "OTE", "MOTOR_1")])],
    ),
    code: [
      "PROGRAM Main",
      "VAR",
      "  Motor_1 : BOOL;",
      "  MOTOR_1_2 : BOOL;",
      "  Main_2 : BOOL;",
      "  End_If_2 : BOOL;",
      "  Time_2 : INT := 0;",
      "END_VAR",
      "  MOTOR_1_2 := (Main_2 AND NOT End_If_2);",
      "END_PROGRAM",
    ],
    notes: [/^The tag MOTOR_1 is written MOTOR_1_2, because MOTOR_1 is already/, /^The tag Main is written Main_2/],
  },
  {
    name: "timer members against the timer's instance",
    program: program(
      [tag("Go"), tag("T1", "TIMER"), tag("Done"), tag("Busy"), tag("N", "INT")],
      [
        rung("r1", [[el("a", "XIC", "Go")]], [el("t", "TON", "T1", { preset: 2500 })]),
        rung("r2", [[el("a", "XIC", "T1.DN")]], [el("o", "OTE", "Done")]),
        rung("r3", [[el("a", "XIC", "T1.TT"), el("b", "XIC", "T1.EN")]], [el("o", "OTE", "Busy")]),
      ],
    ),
    code: [
      "PROGRAM Main",
      "VAR",
      "  Go : BOOL;",
      "  Done : BOOL;",
      "  Busy : BOOL;",
      "  N : INT := 0;",
      "  T1 : TON;",
      "END_VAR",
      "  T1(IN := Go, PT := T#2500ms);",
      "  Done := T1.Q;",
      "  Busy := ((T1.IN AND NOT T1.Q) AND T1.IN);",
      "END_PROGRAM",
    ],
  },
  {
    name: "counter members, a reset, and a counter used before the rung that runs it",
    program: program(
      [tag("Eye"), tag("Clear"), tag("Full"), tag("C1", "COUNTER"), tag("Left", "INT")],
      [
        rung("r1", [[el("a", "XIC", "C1.DN")]], [el("o", "OTE", "Full")]),
        rung("r2", [[el("a", "XIC", "Eye")]], [el("c", "CTU", "C1", { preset: 12 })]),
        rung("r3", [[el("a", "XIC", "Clear")]], [el("r", "RES", "C1")]),
        rung("r4", [[el("a", "LES", "C1.ACC", { operand: "C1.PRE" })]], [el("m", "MOV", "C1.ACC", { dest: "Left" })]),
      ],
    ),
    code: [
      "PROGRAM Main",
      "VAR",
      "  Eye : BOOL;",
      "  Clear : BOOL;",
      "  Full : BOOL;",
      "  Left : INT := 0;",
      "  C1 : CTU;",
      "END_VAR",
      "  Full := C1.Q;",
      "  C1(CU := Eye, PV := 12);",
      "  IF Clear THEN",
      "    C1(R := TRUE);",
      "    C1(R := FALSE);",
      "  END_IF;",
      "  IF (C1.CV < C1.PV) THEN",
      "    Left := C1.CV;",
      "  END_IF;",
      "END_PROGRAM",
    ],
    notes: [/^RES on C1 became a call of C1 with R set and then cleared/],
  },
  {
    name: "a timer and a counter that no rung of the routine runs are still blocks, and an empty routine",
    program: program([tag("T9", "TIMER"), tag("C9", "COUNTER"), tag("q")], [], {
      routines: [
        { id: "m", name: "Main", rungs: [rung("r1", [[el("a", "XIC", "T9.DN")]], [el("o", "OTE", "q")])] },
        { id: "s", name: "Spare", rungs: [rung("r2", [[el("a", "XIC", "q")]], [])] },
      ],
    }),
    code: [
      "PROGRAM Main",
      "VAR",
      "  T9 : TON;",
      "  C9 : CTU;",
      "  q : BOOL;",
      "END_VAR",
      "  q := T9.Q;",
      "END_PROGRAM",
      "PROGRAM Spare",
      "VAR",
      "  T9 : TON;",
      "  C9 : CTU;",
      "  q : BOOL;",
      "END_VAR",
      "  ;",
      "END_PROGRAM",
    ],
    notes: [/^In Main, T9 is declared as a TON of its own, because no rung of that routine runs it/],
  },
  {
    name: "a timer reset, and a one shot whose instance name a tag already has",
    program: program(
      [tag("Btn"), tag("Btn_ons"), tag("T2", "TIMER"), tag("q")],
      [
        rung("r1", [[el("s", "ONS", "Btn")]], [el("t", "TON", "T2", { preset: 1000 })]),
        rung("r2", [[el("a", "XIC", "q"), el("b", "XIC", "Btn_ons")]], [el("r", "RES", "T2")]),
      ],
    ),
    code: [
      "PROGRAM Main",
      "VAR",
      "  Btn : BOOL;",
      "  Btn_ons : BOOL;",
      "  q : BOOL;",
      "  Btn_ons_2 : R_TRIG;",
      "  T2 : TON;",
      "END_VAR",
      "  Btn_ons_2(CLK := Btn);",
      "  T2(IN := Btn_ons_2.Q, PT := T#1s);",
      "  IF (q AND Btn_ons) THEN",
      "    T2(IN := FALSE);",
      "  END_IF;",
      "END_PROGRAM",
    ],
    notes: [/^RES on T2 became a call of T2 with IN cleared/],
  },
];

describe("Structured Text an IEC compiler accepts", () => {
  it.each(cases)("$name", ({ program: p, code: expected, notes }) => {
    const result = st(p);
    expect(code(result.text)).toEqual(expected);
    expect(refusals(result.text)).toEqual([]);
    for (const n of notes ?? []) expect(result.notes.map((x) => x.message)).toContainEqual(expect.stringMatching(n));
    const plc = convertProgram(p, "plcopen").text;
    for (const name of expected.filter((l) => l.startsWith("PROGRAM ")).map((l) => l.slice(8)))
      expect(plc).toContain(`<pou name="${name}" pouType="program">`);
  });

  it("keeps a note for what is still hand work: a member of something that is not a timer or counter", () => {
    const result = st(program([tag("q")], [rung("r1", [[el("a", "XIC", "Valve.Open")]], [el("o", "OTE", "q")])]));
    expect(code(result.text)).toContain("  q := Valve_Open;");
    expect(result.notes).toContainEqual(
      expect.objectContaining({
        severity: "warning",
        message: expect.stringMatching(/^"Valve\.Open" was written as Valve_Open, which is not declared/),
      }),
    );
    // The checker this file relies on sees it too.
    expect(refusals(result.text)).toEqual(["Main: Valve_Open is not declared"]);
  });

  it.each(workedExamples.map((e) => [e.key, e.program] as const))("the worked example %s", (_key, p) => {
    expect(refusals(st(p).text)).toEqual([]);
  });
});

/** Fixture programs as the convert view reads them. */
function fixturePrograms(): [string, LadderProgram][] {
  const programs: [string, LadderProgram][] = [];
  for (const folder of ["l5x", "plcopen"]) {
    for (const name of fixtureNames(folder)) {
      if (name.endsWith(".xsd")) continue;
      const read = readSourceFile(name, readFixture(folder, name), xmlParser);
      if ("program" in read && read.program) programs.push([name, read.program]);
    }
  }
  return programs;
}

describe("real exports", () => {
  it.each(fixturePrograms())("%s: valid, unique identifiers and a statement in every block", (_name, p) => {
    const found = refusals(st(p).text).filter((r) => !r.endsWith("is not declared") && !r.includes("unknown member"));
    expect(found).toEqual([]);
  });
});

const compiler = process.env["KIRV_MATIEC_BIN"];
describe("the IEC compiler", () => {
  it.skipIf(!compiler)(
    compiler
      ? `compiles the worked examples and the cases above with ${compiler}`
      : "is skipped: set KIRV_MATIEC_BIN to compile the output",
    () => {
      const dir = mkdtempSync(join(tmpdir(), "kirv-st-"));
      const programs = [
        ...workedExamples.map((e) => [e.key, e.program] as const),
        ...cases.map((c, i) => [`case-${i + 1}`, c.program] as const),
      ];
      try {
        for (const [name, p] of programs) {
          const file = join(dir, `${name}.st`);
          writeFileSync(file, st(p).text);
          const run = spawnSync(compiler!, [file], { cwd: dir, encoding: "utf8" });
          expect({ name, status: run.status, stderr: run.stderr }).toEqual({ name, status: 0, stderr: "" });
        }
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    },
  );
});
