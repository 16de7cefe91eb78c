import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { type ConversionNote, buildElement, splitTopLevel, tokenizeRung } from "../../src/index";
import { RUN_BUDGET } from "../support/runBudget";

describe("splitTopLevel", () => {
  it.each([
    ["a,b,c", ["a", "b", "c"]],
    ["XIC(a,b),[x,y],z", ["XIC(a,b)", "[x,y]", "z"]],
    ["", [""]],
    [",", ["", ""]],
    ["a],b", ["a]", "b"]],
    ["MOV(Arr[1,2],x),y", ["MOV(Arr[1,2],x)", "y"]],
  ])("%j", (text, parts) => {
    expect(splitTopLevel(text, "[", "]", ",")).toEqual(parts);
  });
});

describe("tokenizeRung", () => {
  it("finds calls outside brackets and the legs of each bracket group", () => {
    expect(tokenizeRung("xic(a)[XIO(b),XIC(c)[XIC(d),XIC(e)]]OTE( q ) ; junk")).toEqual({
      calls: [
        { name: "XIC", args: ["a"] },
        { name: "OTE", args: ["q"] },
      ],
      branches: [["XIO(b)", "XIC(c)[XIC(d),XIC(e)]"]],
    });
  });

  it.each([
    ["TON(T1,,0)", [{ name: "TON", args: ["T1", "", "0"] }]],
    ["NOP()", [{ name: "NOP", args: [] }]],
    ["MOV( Arr[1,2] , x )", [{ name: "MOV", args: ["Arr[1,2]", "x"] }]],
    ["_x1(y)", [{ name: "_X1", args: ["y"] }]],
    ["OTE", []],
    ["XIC(a", [{ name: "XIC", args: ["a"] }]],
    [
      "XIC(a))OTE(b)",
      [
        { name: "XIC", args: ["a"] },
        { name: "OTE", args: ["b"] },
      ],
    ],
  ])("%j gives %j", (text, calls) => {
    expect(tokenizeRung(text).calls).toEqual(calls);
  });

  it("ends on any text, whatever brackets it leaves open or closes twice", RUN_BUDGET, () => {
    fc.assert(
      fc.property(
        fc.string({ unit: fc.constantFrom("[", "]", "(", ")", ",", "X", "I", "C", "a", " ", ";") }),
        (text) => {
          const { calls, branches } = tokenizeRung(text);
          expect(calls.length + branches.length).toBeLessThanOrEqual(text.length);
        },
      ),
      { numRuns: 1000 },
    );
  });
});

describe("buildElement", () => {
  const build = (name: string, args: string[]) => {
    const notes: ConversionNote[] = [];
    let n = 0;
    const el = buildElement({ name, args }, "R, rung 1", notes, () => `el${++n}`);
    return { el, notes, used: n };
  };

  it.each([
    ["XIC", ["a"], { type: "XIC", tag: "a" }],
    ["OSR", ["s", "o"], { type: "ONS", tag: "s" }],
    ["RTO", ["T1", "500", "0"], { type: "TON", tag: "T1", preset: 500 }],
    ["TON", ["T1", "?", "0"], { type: "TON", tag: "T1" }],
    ["TON", ["T1", "", "0"], { type: "TON", tag: "T1", preset: 0 }],
    ["CTD", ["C1", "1e2"], { type: "CTD", tag: "C1", preset: 100 }],
    ["MOV", ["5000", "T1.PRE"], { type: "MOV", tag: "5000", operand: "5000", dest: "T1.PRE" }],
    ["DIV", ["a", "b", "c"], { type: "DIV", tag: "a", operand: "b", dest: "c" }],
    ["LEQ", ["a", "10"], { type: "LEQ", tag: "a", operand: "10" }],
    ["JSR", ["Fill", "0"], { type: "JSR", tag: "Fill" }],
    ["OTE", [], { type: "OTE", tag: "" }],
  ])("%s(%j)", (name, args, expected) => {
    expect(build(name, args).el).toEqual({ id: "el1", ...expected });
  });

  it("warns that OSR and RTO were read as something close", () => {
    expect(build("OSR", ["s", "o"]).notes.map((n) => [n.severity, n.message.slice(0, 40)])).toEqual([
      ["warning", "OSR was read as a one shot (ONS). Rockwe"],
    ]);
    expect(build("RTO", ["t"]).notes[0]?.message).toBe(
      "RTO was read as TON. A retentive timer keeps its accumulated value when the rung goes false and TON does not, so any rung relying on that needs a look.",
    );
  });

  it("leaves out what it does not know, with a note, and takes no id for it", () => {
    const { el, notes, used } = build("CPT", ["x", "a+b"]);
    expect(el).toBeUndefined();
    expect(used).toBe(0);
    expect(notes).toEqual([
      {
        severity: "manual",
        where: "R, rung 1",
        message:
          "CPT has no KIRV equivalent and was left out. The rung around it was kept, so what it did has to be put back by hand.",
      },
    ]);
  });
});
