import { describe, expect, it } from "vitest";
import {
  type ConversionNote,
  convertProgram,
  elementNode,
  neutralRung,
  neutralText,
  parallelNode,
  seriesNode,
} from "../../src/index";
import { deepFreeze, el, program, rung, tag } from "../support/build";

const st = (p: Parameters<typeof convertProgram>[0]) => convertProgram(p, "st");
/** The statements of the first PROGRAM block, without its declarations and comment lines. */
const bodyOf = (text: string) => {
  const lines = text.split("\n");
  return lines
    .slice(lines.indexOf("END_VAR") + 1, lines.indexOf("END_PROGRAM"))
    .filter((l) => l !== "" && !l.startsWith("  (*"));
};
const messages = (notes: readonly ConversionNote[]) => notes.map((n) => n.message);

describe("program structure", () => {
  it("writes one PROGRAM per routine, each declaring every tag, and one pou per routine", () => {
    const p = program([tag("A"), tag("B")], [], {
      routines: [
        { id: "m", name: "Main", rungs: [rung("r1", [], [el("o", "OTE", "A")])] },
        { id: "s", name: "Fill Tank", rungs: [rung("r2", [], [el("o2", "OTE", "B")])] },
      ],
    });
    const text = st(p).text;
    expect(text.match(/^PROGRAM .*/gm)).toEqual(["PROGRAM Main", "PROGRAM Fill_Tank"]);
    expect(text.match(/^ {2}A : BOOL;$/gm)).toHaveLength(2);
    expect(text.match(/^ {2}B : BOOL;$/gm)).toHaveLength(2);
    expect(text.endsWith("END_PROGRAM\n")).toBe(true);
    const xml = convertProgram(p, "plcopen").text;
    expect(xml.match(/<pou name="[^"]*"/g)).toEqual(['<pou name="Main"', '<pou name="Fill_Tank"']);
    expect(xml.match(/PROGRAM Fill_Tank/g)).toHaveLength(1);
    // A block needs a statement: an empty routine gets the empty one.
    expect(convertProgram(program([], []), "st").text).toContain("PROGRAM Main\nVAR\nEND_VAR\n\n  ;\n\nEND_PROGRAM\n");
  });

  it("a rung with no conditions drives its coil with TRUE", () => {
    const p = program([tag("Lamp")], [rung("r1", [], [el("o", "OTE", "Lamp")])]);
    expect(bodyOf(st(p).text)).toEqual(["  Lamp := TRUE;"]);
    expect(convertProgram(p, "neutral").text).toBe("(* Routine: Main *)\nOTE(Lamp);\n");
  });

  it.each([
    [1500, "T#1500ms"],
    [5000, "T#5s"],
    [0, "T#0s"],
    [undefined, "T#0s"],
  ])("a TON with preset %s times with %s", (preset, time) => {
    const p = program(
      [tag("T1", "TIMER")],
      [rung("r1", [], [el("t", "TON", "T1", preset === undefined ? {} : { preset })])],
    );
    expect(bodyOf(st(p).text)).toEqual([`  T1(IN := TRUE, PT := ${time});`]);
  });

  it("a bypass wire beside a contact is TRUE in ST; neutral text drops it and warns", () => {
    const logic = seriesNode([parallelNode([seriesNode([elementNode("XIC", "a")]), seriesNode()])]);
    const p = program([tag("a"), tag("q")], [rung("r1", [], [el("o", "OTE", "q")], { logic })]);
    expect(bodyOf(st(p).text)).toEqual(["  q := (a OR TRUE);"]);
    const neutral = convertProgram(p, "neutral");
    expect(neutral.text.split("\n")[1]).toBe("[XIC(a)]OTE(q);");
    expect(neutral.notes[1]).toMatchObject({ severity: "warning", where: "Main, rung 1" });
    expect(neutral.notes[1]?.message).toMatch(/empty leg/);
  });

  it("two one shots on one tag share one R_TRIG declaration and note each use", () => {
    const p = program(
      [tag("Btn"), tag("A"), tag("B")],
      [
        rung("r1", [[el("s1", "ONS", "Btn")]], [el("o1", "OTE", "A")]),
        rung("r2", [[el("s2", "ONS", "Btn")]], [el("o2", "OTE", "B")]),
      ],
    );
    const result = st(p);
    expect(result.text.match(/Btn_ons : R_TRIG;/g)).toHaveLength(1);
    expect(bodyOf(result.text)).toEqual([
      "  Btn_ons(CLK := Btn);",
      "  A := Btn_ons.Q;",
      "  Btn_ons(CLK := Btn);",
      "  B := Btn_ons.Q;",
    ]);
    expect(result.notes.filter((n) => n.severity === "info" && n.message.startsWith("One shot on Btn"))).toHaveLength(
      2,
    );
  });

  it("writes identifiers in ST and PLCopen, tags as written in neutral text, and files by the program name", () => {
    const p = program([tag("Motor 1")], [rung("r1", [], [el("o", "OTE", "Motor 1")])], { name: "3 axis" });
    expect(st(p).text).toContain("  Motor_1 := TRUE;");
    expect(convertProgram(p, "plcopen").text).toContain('<variable name="Motor_1">');
    expect(convertProgram(p, "neutral").text).toContain("OTE(Motor 1);");
    expect(["st", "scl", "neutral", "plcopen"].map((t) => convertProgram(p, t as "st").filename)).toEqual([
      "_3_axis.st",
      "_3_axis.scl",
      "_3_axis.L5X.txt",
      "_3_axis.xml",
    ]);
    expect(convertProgram({ ...p, name: "" }, "neutral").filename).toBe("unnamed.L5X.txt");
  });

  it("never changes the program and gives the same texts each time, apart from the PLCopen time", () => {
    const p = deepFreeze(
      program(
        [tag("a"), tag("T1", "TIMER", { comment: "c" })],
        [
          rung(
            "r1",
            [[el("x", "XIC", "a"), { type: "ONS", tag: "a" } as never]],
            [el("t", "TON", "T1", { preset: 5 })],
            { comment: "x" },
          ),
        ],
      ),
    );
    for (const target of ["st", "scl", "neutral"] as const)
      expect(convertProgram(p, target)).toEqual(convertProgram(p, target));
    const a = convertProgram(p, "plcopen", { now: new Date(0) });
    const b = convertProgram(p, "plcopen", { now: new Date(86_400_000) });
    expect(a.text.replace(/1970-01-0[12]T00:00:00/g, "")).toBe(b.text.replace(/1970-01-0[12]T00:00:00/g, ""));
  });
});

describe("instructions in the wrong place, and instructions without a form", () => {
  it("keeps a rung without outputs as a comment with a warning", () => {
    const result = st(program([tag("a")], [rung("r1", [[el("x", "XIC", "a")]], [])]));
    expect(result.text).toContain("  (* rung 1 has no output. Condition was: a *)");
    expect(result.notes[1]).toEqual({
      severity: "warning",
      where: "Main, rung 1",
      message: "Rung has no output instruction. Its condition was kept as a comment.",
    });
  });

  it("leaves a coil on the condition side as a comment with a manual note", () => {
    const result = st(program([tag("a"), tag("q")], [rung("r1", [[el("x", "OTE", "a")]], [el("o", "OTE", "q")])]));
    expect(bodyOf(result.text)).toEqual(["  q := (* OTE a needs review *) TRUE;"]);
    expect(messages(result.notes)).toContain(
      "OTE on a appeared on the condition side, where it is not a condition. Left as a comment and needs rewriting by hand.",
    );
  });

  it("flags a contact on the output side twice: as misplaced, and as having no equivalent", () => {
    const result = st(program([tag("a")], [rung("r1", [], [el("o", "XIC", "a")])]));
    expect(result.text).toContain("  (* XIC a needs review *)");
    expect(messages(result.notes)).toEqual([
      expect.any(String),
      "XIC is a condition instruction but sits on the output side. Review this rung.",
      "XIC on a has no automatic equivalent and was left as a comment.",
    ]);
  });

  it.each([
    ["MOV", { tag: "5", dest: "N" }, ["  IF TRUE THEN", "    N := 5;", "  END_IF;"], "MOV(5,N)"],
    ["MOV", { tag: "A", operand: "B", dest: "N" }, ["  IF TRUE THEN", "    N := B;", "  END_IF;"], "MOV(B,N)"],
    ["MOV", { tag: "A" }, ["  IF TRUE THEN", "    A := A;", "  END_IF;"], "MOV(A,A)"],
    ["ADD", { tag: "N", operand: "1", dest: "M" }, ["  IF TRUE THEN", "    M := N + 1;", "  END_IF;"], "ADD(N,1,M)"],
    ["SUB", { tag: "N" }, ["  IF TRUE THEN", "    N := N - 0;", "  END_IF;"], "SUB(N,0,N)"],
    ["DIV", { tag: "N", operand: "D", dest: "M" }, ["  IF TRUE THEN", "    M := N / D;", "  END_IF;"], "DIV(N,D,M)"],
    ["CTD", { tag: "C1", preset: 3 }, ["  C1(CD := TRUE, PV := 3);"], "CTD(C1,3,0)"],
    ["TOF", { tag: "T1" }, ["  T1(IN := TRUE, PT := T#0s);"], "TOF(T1,0,0)"],
    ["JSR", { tag: "Fill" }, ["  IF TRUE THEN", "    Fill();", "  END_IF;"], "JSR(Fill,0)"],
    ["OTU", { tag: "L" }, ["  IF TRUE THEN", "    L := FALSE;", "  END_IF;"], "OTU(L)"],
  ] as const)("%s %o", (type, fields, lines, neutral) => {
    const p = program([], [rung("r1", [], [{ id: "o", ...fields, type } as never])]);
    expect(bodyOf(st(p).text)).toEqual(lines);
    expect(convertProgram(p, "neutral").text.split("\n")[1]).toBe(`${neutral};`);
  });

  it("neutral text of compares and one shots, and notes an instruction it cannot write", () => {
    const notes: ConversionNote[] = [];
    const tree = seriesNode([
      elementNode("EQU", "a"),
      elementNode("ONS", "m"),
      elementNode("NOP", "x"),
      elementNode("LEQ", "b", { operand: "c" }),
    ]);
    expect(neutralText(tree, notes, "Main, rung 4")).toBe("EQU(a,0)ONS(m)LEQ(b,c)");
    expect(notes).toEqual([
      { severity: "manual", where: "Main, rung 4", message: "NOP has no neutral text form and was omitted." },
    ]);
    expect(neutralText(parallelNode([seriesNode(), seriesNode()]))).toBe("");
    expect(neutralRung(rung("r", [[el("a", "XIC", "a")], [el("b", "XIO", "b")]], [el("o", "OTE", "q")]))).toBe(
      "[XIC(a),XIO(b)]OTE(q);",
    );
  });

  it("a contact in series with a branch keeps its place before the bracket", () => {
    const logic = seriesNode([
      elementNode("XIC", "a"),
      parallelNode([seriesNode([elementNode("XIO", "b")]), seriesNode([elementNode("XIC", "c")])]),
    ]);
    expect(neutralRung(rung("r", [], [el("o", "OTE", "d")], { logic }))).toBe("XIC(a)[XIO(b),XIC(c)]OTE(d);");
  });
});

describe("text from outside can never become code", () => {
  const hostile = "x *) Hacked := 1; (* y";
  /** Outside text in every comment the writers make: rung, tag, address, routine, and review comments. */
  const p = program([tag("Motor", "BOOL", { comment: hostile, address: `Q0.0 ${hostile}` }), tag("a")], [], {
    name: `evil "*) </xhtml>`,
    routines: [
      {
        id: "m",
        name: hostile,
        rungs: [
          rung("r1", [[el("x", "XIC", "a")]], [el("o", "OTL", "Motor")], { comment: hostile }),
          rung("r2", [[el("y", "XIC", "a")]], []),
        ],
      },
    ],
  });
  /** The same with outside text as tags of instructions the ST writer can only leave in comments. */
  const misplaced = program(p.tags, [
    rung("r1", [[el("x", "OTE", hostile)]], [el("n", "NOP", hostile)]),
    rung("r2", [[el("y", "TON", hostile)]], []),
  ]);

  /** The text with every comment removed, as a compiler sees it. */
  const code = (text: string) => text.replace(/\(\*[\s\S]*?\*\)/g, "").replace(/\/\/.*$/gm, "");

  it.each(["st", "scl", "neutral"] as const)(
    "in %s output every comment stays closed around the outside text",
    (target) => {
      const text = convertProgram(p, target).text;
      expect(text).toContain("Hacked");
      expect(code(text)).not.toContain("Hacked := 1");
      expect(code(text)).not.toMatch(/\(\*|\*\)/);
    },
  );

  it.each(["st", "scl"] as const)(
    "in %s output an instruction left for review cannot turn its tag into code",
    (target) => {
      const text = convertProgram(misplaced, target).text;
      expect(text.match(/needs review/g)).toHaveLength(2);
      expect(code(text)).not.toContain("Hacked := 1");
    },
  );

  it("in PLCopen output, inside the escaped body as well", () => {
    const xml = convertProgram(p, "plcopen").text;
    const body = (xml.match(/<ST><xhtml[^>]*>([\s\S]*?)<\/xhtml><\/ST>/)?.[1] ?? "")
      .replace(/&quot;/g, '"')
      .replace(/&lt;/g, "<")
      .replace(/&gt;/g, ">")
      .replace(/&amp;/g, "&");
    expect(body).toContain("Hacked");
    expect(code(body)).not.toContain("Hacked := 1");
    expect(xml).toContain('<contentHeader name="evil &quot;*) &lt;/xhtml&gt;"');
  });
});

describe("warnings where an IEC toolchain would refuse the text", () => {
  const warnings = (p: Parameters<typeof st>[0]) =>
    st(p)
      .notes.filter((n) => n.severity === "warning")
      .map((n) => `${n.where}: ${n.message}`);

  it("writes members and resets against the instance, and warns on JSR and timers or counters no rung runs", () => {
    const p = program([tag("T1", "TIMER"), tag("C9", "COUNTER"), tag("N", "INT"), tag("q")], [], {
      routines: [
        {
          id: "m",
          name: "Main",
          rungs: [
            rung("r1", [[el("a", "XIC", "T1.DN")]], [el("o", "OTE", "q"), el("r", "RES", "T1")]),
            rung("r2", [[el("b", "GRT", "N", { operand: "T1.ACC" })]], [el("j", "JSR", "Sub")]),
            rung("r3", [], [el("t", "TON", "T1", { preset: 100 })]),
          ],
        },
        { id: "s", name: "Sub", rungs: [] },
      ],
    });
    expect(bodyOf(st(p).text).slice(0, 8)).toEqual([
      "  q := T1.Q;",
      "  IF T1.Q THEN",
      "    T1(IN := FALSE);",
      "  END_IF;",
      "  IF (N > T1.ET) THEN",
      "    Sub();",
      "  END_IF;",
      "  T1(IN := TRUE, PT := T#100ms);",
    ]);
    expect(warnings(p)).toEqual([
      expect.stringMatching(/^Main, rung 1: RES on T1 became a call of T1 with IN cleared/),
      "Main, rung 2: T1.ACC was written as T1.ET, which is a TIME in IEC where ladder counts milliseconds. Check what it is compared with or given.",
      expect.stringMatching(
        /^Main, rung 2: JSR Sub was written as the call Sub\(\), but an IEC program cannot call another program/,
      ),
      "Test: In Main, C9 is declared as a CTU of its own, because no rung of that routine runs it. If another routine runs it, share one instance (VAR_GLOBAL) by hand.",
      expect.stringMatching(/^Test: In Sub, T1 is declared as a TON of its own/),
      expect.stringMatching(/^Test: In Sub, C9 is declared as a CTU of its own/),
    ]);
  });

  it("gives names that clash as identifiers, or with an instance, identifiers of their own", () => {
    const p = program(
      [tag("Motor 1"), tag("Motor_1"), tag("Btn"), tag("Btn_ons")],
      [rung("r1", [[el("s", "ONS", "Btn")]], [el("o", "OTE", "Motor 1")])],
    );
    expect(warnings(p)).toEqual([
      "Test: The tag Motor_1 is written Motor_1_2, because Motor_1 is already a keyword, a program or another tag of the Structured Text. Use that name on the target.",
    ]);
    expect(bodyOf(st(p).text)).toEqual(["  Btn_ons_2(CLK := Btn);", "  Motor_1 := Btn_ons_2.Q;"]);
    expect(messages(st(p).notes)).toContain(
      "One shot on Btn became an R_TRIG instance named Btn_ons_2. Check the instance is declared once and not shared between rungs.",
    );
  });

  it("leaves a clean program without warnings", () => {
    const p = program(
      [tag("a"), tag("T1", "TIMER"), tag("N", "INT")],
      [
        rung(
          "r1",
          [[el("x", "XIC", "a"), el("k", "GEQ", "N", { operand: "-2.5" })]],
          [el("t", "TON", "T1", { preset: 100 }), el("m", "MOV", "7", { dest: "N" })],
        ),
      ],
    );
    expect(warnings(p)).toEqual([]);
  });
});

describe("programs read from files that are only as complete as the shape check asks", () => {
  it("convert a rung without outputs and a routine without rungs without failing", () => {
    const p = {
      name: "p",
      tags: [tag("a")],
      rungs: [],
      routines: [
        { id: "m", name: "Main" },
        { id: "s", name: "S", rungs: [{ id: "r", logic: seriesNode([elementNode("XIC", "a")]) }] },
      ],
    } as never;
    for (const target of ["st", "scl", "neutral", "plcopen"] as const)
      expect(() => convertProgram(p, target)).not.toThrow();
    expect(st(p).text).toContain("(* rung 1 has no output. Condition was: a *)");
  });
});
