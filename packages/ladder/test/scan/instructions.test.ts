import { describe, expect, it } from "vitest";
import { type LadderTag, runScan } from "../../src/index";
import { deepFreeze, el, program, rung, tag } from "../support/build";
import { Run } from "../support/run";

/** A one-rung program: one input bit driving one output element. */
function driven(output: ReturnType<typeof el>, tags: LadderTag[]) {
  return new Run(
    program([tag("In", "BOOL", { isInput: true }), ...tags], [rung("r1", [[el("c1", "XIC", "In")]], [output])]),
  );
}

describe("contacts and coils", () => {
  const p = program(
    [tag("A", "BOOL", { isInput: true }), tag("B", "BOOL", { isInput: true }), tag("Q1"), tag("Q2"), tag("L")],
    [
      rung("r1", [[el("a", "XIC", "A"), el("b", "XIO", "B")]], [el("o1", "OTE", "Q1")]),
      rung("r2", [[el("c", "XIC", "A")], [el("d", "XIC", "B")]], [el("o2", "OTE", "Q2")]),
      rung("r3", [[el("e", "XIC", "A")]], [el("o3", "OTL", "L")]),
      rung("r4", [[el("f", "XIC", "B")]], [el("o4", "OTU", "L")]),
    ],
  );

  it.each([
    [0, 0, { Q1: 0, Q2: 0, L: 0 }],
    [1, 0, { Q1: 1, Q2: 1, L: 1 }],
    [0, 1, { Q1: 0, Q2: 1, L: 0 }],
  ])("A=%d B=%d gives %o", (a, b, expected) => {
    const run = new Run(p).set({ A: a, B: b });
    run.scan();
    expect({ Q1: run.value("Q1"), Q2: run.value("Q2"), L: run.value("L") }).toEqual(expected);
  });

  it("a latch holds after its rung goes false until the unlatch rung is true", () => {
    const run = new Run(p).set({ A: 1 });
    run.scan();
    run.set({ A: 0 }).scan();
    expect(run.value("L")).toBe(1);
    run.set({ B: 1 }).scan();
    expect(run.value("L")).toBe(0);
  });

  it("records the power of every node and output, and of the rung", () => {
    const run = new Run(p).set({ A: 1, B: 1 });
    const result = run.scan();
    expect(Object.fromEntries(result.elementPower)).toMatchObject({
      a: true,
      b: false,
      o1: false,
      c: true,
      d: true,
      o2: true,
    });
    expect(Object.fromEntries(result.rungPower)).toEqual({ r1: false, r2: true, r3: true, r4: true });
    // The containers: one series per one-leg rung, and a series, a branch and two legs for r2.
    expect([...result.elementPower.keys()].filter((id) => !/^[a-f]$|^o\d$/.test(id))).toHaveLength(7);
  });

  it("lets the lower of two coils on one tag win", () => {
    const run = new Run(
      program(
        [tag("A", "BOOL", { value: 1, isInput: true }), tag("Q")],
        [
          rung("r1", [[el("a", "XIC", "A")]], [el("o1", "OTE", "Q")]),
          rung("r2", [[el("b", "XIO", "A")]], [el("o2", "OTE", "Q")]),
        ],
      ),
    );
    run.scan();
    expect(run.value("Q")).toBe(0);
  });
});

describe("one shots", () => {
  it("passes power for the one scan in which its input rises", () => {
    const run = driven(el("o", "OTE", "Pulse"), [tag("Pulse")]);
    const p = program(run.program.tags, [
      rung("r1", [[el("c1", "XIC", "In"), el("s", "ONS", "Mem")]], [el("o", "OTE", "Pulse")]),
    ]);
    const r = new Run(p);
    const seen = [0, 1, 1, 1, 0, 1].map((input) => {
      r.set({ In: input }).scan();
      return r.value("Pulse");
    });
    expect(seen).toEqual([0, 1, 0, 0, 0, 1]);
  });

  it("fires on both calls of a routine called twice in the scan its rung rises", () => {
    const p = program([tag("In", "BOOL", { isInput: true }), tag("Hits", "INT")], [], {
      routines: [
        {
          id: "m",
          name: "Main",
          rungs: [rung("r1", [], [el("j1", "JSR", "Sub")]), rung("r2", [], [el("j2", "JSR", "Sub")])],
        },
        {
          id: "s",
          name: "Sub",
          rungs: [
            rung(
              "r3",
              [[el("c", "XIC", "In"), el("s", "ONS", "")]],
              [el("add", "ADD", "Hits", { operand: "1", dest: "Hits" })],
            ),
          ],
        },
      ],
    });
    const run = new Run(p);
    run.scan();
    run.set({ In: 1 }).scan();
    expect(run.value("Hits")).toBe(2);
    run.scan();
    expect(run.value("Hits")).toBe(2);
  });
});

describe("timers", () => {
  it("TON times while powered, sets DN at the preset and clears when power drops", () => {
    const run = driven(el("t", "TON", "T1", { preset: 1000 }), [tag("T1", "TIMER")]);
    run.set({ In: 1 });
    const states = [300, 300, 300, 300, 5].map((dt) => {
      const t = (run.scan(dt), run.tag("T1"));
      return [t.acc, t.dn, t.tt, t.en];
    });
    expect(states).toEqual([
      [300, false, true, true],
      [600, false, true, true],
      [900, false, true, true],
      [1000, true, false, true],
      [1000, true, false, true],
    ]);
    run.set({ In: 0 }).scan(300);
    expect(run.tag("T1")).toMatchObject({ acc: 0, dn: false, tt: false, en: false });
  });

  it("TON with preset 0 never sets DN and shows TT while powered", () => {
    const run = driven(el("t", "TON", "T1", { preset: 0 }), [tag("T1", "TIMER")]);
    run.set({ In: 1 }).scans(5);
    expect(run.tag("T1")).toMatchObject({ acc: 0, dn: false, tt: true });
  });

  it("takes the tag's preset before the element's", () => {
    const run = driven(el("t", "TON", "T1", { preset: 100 }), [tag("T1", "TIMER")]);
    run.tags = run.tags.map((t) => (t.name === "T1" ? { ...t, preset: 500 } : t));
    run.set({ In: 1 }).scans(2, 200);
    expect(run.tag("T1")).toMatchObject({ acc: 400, dn: false });
  });

  it("TOF after a reset times at once while unpowered, then drops DN and TT together", () => {
    const run = driven(el("t", "TOF", "T1", { preset: 250 }), [tag("T1", "TIMER")]);
    const states = [100, 100, 100].map((dt) => {
      const t = (run.scan(dt), run.tag("T1"));
      return [t.acc, t.dn, t.tt];
    });
    expect(states).toEqual([
      [100, true, true],
      [200, true, true],
      [250, false, false],
    ]);
    run.set({ In: 1 }).scan();
    expect(run.tag("T1")).toMatchObject({ acc: 0, dn: true, tt: false, en: true });
  });

  it("keeps a fractional accumulator", () => {
    const run = driven(el("t", "TON", "T1", { preset: 1000 }), [tag("T1", "TIMER")]);
    run.set({ In: 1 }).scans(3, 16.5);
    expect(run.tag("T1").acc).toBeCloseTo(49.5);
  });
});

describe("counters", () => {
  it("CTU counts each rising edge once, past its preset", () => {
    const run = driven(el("c", "CTU", "C1", { preset: 2 }), [tag("C1", "COUNTER")]);
    const counts = [1, 1, 0, 1, 0, 1, 1].map((input) => {
      run.set({ In: input }).scan();
      return [run.tag("C1").acc, run.tag("C1").dn];
    });
    expect(counts).toEqual([
      [1, false],
      [1, false],
      [1, false],
      [2, true],
      [2, true],
      [3, true],
      [3, true],
    ]);
  });

  it("CTU with preset 0 never sets DN; RES clears the count but not EN", () => {
    const p = program(
      [tag("In", "BOOL", { isInput: true }), tag("Clr", "BOOL", { isInput: true }), tag("C1", "COUNTER")],
      [
        rung("r1", [[el("a", "XIC", "In")]], [el("c", "CTU", "C1", { preset: 0 })]),
        rung("r2", [[el("b", "XIC", "Clr")]], [el("x", "RES", "C1")]),
      ],
    );
    const run = new Run(p).set({ In: 1 });
    run.scan();
    expect(run.tag("C1")).toMatchObject({ acc: 1, dn: false, en: true });
    run.set({ Clr: 1 }).scan();
    expect(run.tag("C1")).toMatchObject({ acc: 0, dn: false, en: true });
  });

  it("CTD from zero is done at once and goes below zero on each rising edge", () => {
    const run = driven(el("c", "CTD", "C1", { preset: 5 }), [tag("C1", "COUNTER")]);
    run.scan();
    expect(run.tag("C1")).toMatchObject({ acc: 0, dn: true });
    for (const input of [1, 0, 1]) run.set({ In: input }).scan();
    expect(run.tag("C1")).toMatchObject({ acc: -2, dn: true });
  });
});

describe("presets found by the scan itself", () => {
  // Tags not prepared for a run, so the preset comes from the tag, else the element, else 0;
  // a timer or counter ignores any operand or destination text its element carries.
  it.each([
    ["TON", { preset: 300, operand: "9", dest: "N" }, {}, 300, true],
    ["TON", { preset: 300 }, { preset: 1000 }, 400, false],
    ["TON", {}, {}, 0, false],
    ["TON", { preset: "300" as unknown as number }, {}, 0, false],
    ["CTU", { preset: 1, operand: "9", dest: "N" }, {}, 1, true],
    ["CTU", { preset: 1 }, { preset: 5 }, 1, false],
    ["CTU", {}, {}, 1, false],
  ] as const)("%s element %o on tag %o: acc %d, DN %s", (type, extra, own, acc, dn) => {
    const name = type === "TON" ? "T1" : "C1";
    const p = program(
      [tag("In", "BOOL", { value: 1 }), tag(name, type === "TON" ? "TIMER" : "COUNTER", own), tag("N", "INT")],
      [rung("r1", [[el("c1", "XIC", "In")]], [el("o", type, name, extra)])],
    );
    let state = runScan(p, p.tags, new Map(), 200);
    state = runScan(p, state.tags, state.edges, 200);
    const t = state.tags.find((x) => x.name === name);
    expect([t?.acc, t?.dn]).toEqual([acc, dn]);
    expect(state.tags.find((x) => x.name === "N")?.value).toBe(0);
    expect(state.errors).toEqual([]);
  });
});

describe("compares", () => {
  it.each([
    ["EQU", 5, 5, true],
    ["EQU", 5, 6, false],
    ["NEQ", 5, 6, true],
    ["GRT", 6, 5, true],
    ["GRT", 5, 5, false],
    ["LES", 4, 5, true],
    ["GEQ", 5, 5, true],
    ["LEQ", 6, 5, false],
  ])("%s %d %d is %s", (type, a, b, expected) => {
    const run = new Run(
      program(
        [tag("A", "INT", { value: a, isInput: true }), tag("Q")],
        [rung("r1", [[el("k", type, "A", { operand: String(b) })]], [el("o", "OTE", "Q")])],
      ),
    );
    expect(run.scan().elementPower.get("k")).toBe(expected);
    expect(run.value("Q")).toBe(expected ? 1 : 0);
  });
});

describe("moves and maths", () => {
  const tags = () => [
    tag("In", "BOOL", { isInput: true, value: 1 }),
    tag("T1", "TIMER"),
    tag("N", "INT", { value: 9, isInput: true }),
  ];
  const once = (output: ReturnType<typeof el>, input = 1) => {
    const run = new Run(program(tags(), [rung("r1", [[el("c", "XIC", "In")]], [output])])).set({ In: input });
    const result = run.scan();
    return { run, errors: result.errors };
  };

  it.each([
    [el("m", "MOV", "7.6", { dest: "T1.PRE" }), "T1", "preset", 8],
    [el("m", "MOV", "7.5", { dest: "T1.PRE" }), "T1", "preset", 8],
    [el("m", "MOV", "-3", { dest: "T1.ACC" }), "T1", "acc", 0],
    [el("m", "MOV", "-7.9", { dest: "N" }), "N", "value", -7],
    [el("d", "DIV", "7", { operand: "2", dest: "N" }), "N", "value", 3],
    [el("d", "DIV", "-7", { operand: "2", dest: "N" }), "N", "value", -3],
    [el("a", "ADD", "N", { operand: "1", dest: "N" }), "N", "value", 10],
    [el("s", "SUB", "N", { operand: "10", dest: "N" }), "N", "value", -1],
    [el("x", "MUL", "N", { operand: "0.5", dest: "N" }), "N", "value", 4],
  ] as const)("%o writes %s.%s = %d", (output, name, field, expected) => {
    const { run, errors } = once(output);
    expect(errors).toEqual([]);
    expect(run.tag(name)[field]).toBe(expected);
  });

  it("writes nothing while the rung is false", () => {
    const { run } = once(el("m", "MOV", "5", { dest: "N" }), 0);
    expect(run.value("N")).toBe(9);
  });

  it("reports a divide by zero only while powered, naming the dividend, and keeps the destination", () => {
    expect(once(el("d", "DIV", "7", { operand: "0", dest: "N" }), 0).errors).toEqual([]);
    const { run, errors } = once(el("d", "DIV", "7", { operand: "N.ACC", dest: "T1" }));
    expect(errors).toEqual(["Divide: cannot divide 7 by zero."]);
    expect(run.value("N")).toBe(9);
  });

  it.each([
    [
      el("m", "MOV", "1", { dest: "T1.DN" }),
      'Move: "T1.DN" is a status bit the controller owns, it cannot be written to. Use an OTE on a normal tag instead.',
    ],
    [el("m", "MOV", "1"), "Move has no destination."],
    [el("m", "MOV", "1", { dest: "" }), "Move has no destination."],
    [el("a", "ADD", "1", { operand: "2" }), "ADD has no destination."],
    [
      el("a", "SUB", "1", { operand: "2", dest: "T1" }),
      'SUB: "T1" is a timer. Say which part you mean: "T1.PRE" for the preset, or "T1.ACC" for the accumulator.',
    ],
    [el("a", "MUL", "1", { operand: "2", dest: "Ghost" }), 'MUL: Destination "Ghost" is not declared.'],
  ])("reports %o in every scan, powered or not", (output, message) => {
    expect(once(output, 1).errors).toEqual([message]);
    expect(once(output, 0).errors).toEqual([message]);
  });
});

describe("unknown tags", () => {
  it.each([
    ["OTE", 'Coil references unknown tag "Ghost".'],
    ["OTL", 'Latch references unknown tag "Ghost".'],
    ["OTU", 'Unlatch references unknown tag "Ghost".'],
    ["TON", 'Timer "Ghost" is not declared.'],
    ["TOF", 'Timer "Ghost" is not declared.'],
    ["CTU", 'Counter "Ghost" is not declared.'],
    ["CTD", 'Counter "Ghost" is not declared.'],
    ["RES", 'Reset references unknown tag "Ghost".'],
  ])("%s on an unknown tag is reported even with the rung false", (type, message) => {
    const run = new Run(program([tag("In", "BOOL")], [rung("r1", [[el("c", "XIC", "In")]], [el("o", type, "Ghost")])]));
    expect(run.scan().errors).toEqual([message]);
  });

  it("reads unknown tags as 0 and false, and lists each fault once", () => {
    const p = program(
      [tag("Q")],
      [
        rung(
          "r1",
          [[el("c", "XIO", "Ghost"), el("k", "EQU", "Ghost", { operand: "0" })]],
          [el("o", "OTE", "Q"), el("x", "OTE", "Nope"), el("y", "OTE", "Nope")],
        ),
      ],
    );
    const result = new Run(p).scan();
    expect(result.tags).toEqual([{ ...tag("Q"), value: 1, acc: 0, dn: false, tt: false, en: false, lastRung: false }]);
    expect(result.errors).toEqual(['Coil references unknown tag "Nope".']);
  });
});

describe("routines", () => {
  const routine = (name: string, rungs: ReturnType<typeof rung>[]) => ({ id: name, name, rungs });

  it("runs a called routine inline: it sees what was written above, the rungs below see its writes", () => {
    const p = program([tag("A"), tag("B"), tag("C")], [], {
      routines: [
        routine("Main", [
          rung("m1", [], [el("o1", "OTE", "A"), el("j", "JSR", "sub")]),
          rung("m2", [[el("x", "XIC", "B")]], [el("o2", "OTE", "C")]),
        ]),
        routine("Sub", [rung("s1", [[el("y", "XIC", "A")]], [el("o3", "OTE", "B")])]),
      ],
    });
    const result = new Run(p).scan();
    expect(result.tags.map((t) => t.value)).toEqual([1, 1, 1]);
    expect(Object.fromEntries(result.rungPower)).toEqual({ m1: true, s1: true, m2: true });
  });

  it("reports an unknown routine only when the JSR is powered", () => {
    const p = program([tag("In")], [rung("r1", [[el("c", "XIC", "In")]], [el("j", "JSR", "Nowhere")])]);
    const run = new Run(p);
    expect(run.scan().errors).toEqual([]);
    expect(run.set({ In: 1 }).scan().errors).toEqual(['JSR refers to "Nowhere", which is not a routine.']);
  });

  it("cuts recursion once per scan with the call chain, and carries on after the JSR", () => {
    const p = program([tag("After")], [], {
      routines: [
        routine("A", [rung("a1", [], [el("ja", "JSR", "B")])]),
        routine("B", [rung("b1", [], [el("jb", "JSR", "a")]), rung("b2", [], [el("o", "OTE", "After")])]),
      ],
    });
    const run = new Run(p);
    const result = run.scan();
    expect(result.errors).toEqual(['Routine "A" calls itself (A -> B -> A). The call was skipped.']);
    expect(run.value("After")).toBe(1);
  });

  it("stops a routine fan-out that would make one scan exponential", () => {
    const routines = Array.from({ length: 24 }, (_, i) =>
      routine(
        `R${i}`,
        i < 23
          ? [rung(`r${i}`, [], [el(`a${i}`, "JSR", `R${i + 1}`), el(`b${i}`, "JSR", `R${i + 1}`)])]
          : [rung("last", [], [el("inc", "ADD", "N", { operand: "1", dest: "N" })])],
      ),
    );
    const run = new Run(program([tag("N", "INT")], [], { routines }));
    const result = run.scan();
    expect(result.errors).toEqual([
      "Routines were called more than 1000 times in one scan. The calls after that were skipped.",
    ]);
    expect(run.value("N")).toBeGreaterThan(0);
    expect(run.value("N")).toBeLessThanOrEqual(1000);
  });
});

describe("the scan as a function", () => {
  it("changes none of its arguments and lists a repeated tag once with its last copy", () => {
    const p = deepFreeze(
      program(
        [tag("X", "INT", { value: 1 }), tag("Q"), tag("X", "INT", { value: 5 })],
        [rung("r1", [[el("k", "GRT", "X", { operand: "3" }), el("s", "ONS", "")]], [el("o", "OTE", "Q")])],
      ),
    );
    const tags = deepFreeze([...p.tags]);
    const edges = new Map([
      ["s", false],
      ["gone", true],
    ]);
    const result = runScan(p, tags, edges, 100);
    expect(result.tags.map((t) => [t.name, t.value])).toEqual([
      ["X", 5],
      ["Q", 1],
    ]);
    expect(Object.fromEntries(result.edges)).toEqual({ s: true, gone: true });
    expect([...edges]).toEqual([
      ["s", false],
      ["gone", true],
    ]);
  });

  it("reads edge memory from the scan before, not from earlier in the same scan", () => {
    const p = program(
      [tag("Q", "INT")],
      [rung("r1", [[el("s", "ONS", "")]], [el("a", "ADD", "Q", { operand: "1", dest: "Q" })])],
    );
    const result = runScan(p, p.tags, new Map([["s", false]]), 0);
    expect(result.edges.get("s")).toBe(true);
    expect(runScan(p, result.tags, result.edges, 0).tags[0]?.value).toBe(1);
  });
});
