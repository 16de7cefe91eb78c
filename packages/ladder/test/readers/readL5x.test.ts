import { describe, expect, it } from "vitest";
import {
  type ConversionNote,
  type LadderProgram,
  type ReaderResult,
  type XmlElementLike,
  type XmlParser,
  isReaderError,
  readL5x,
} from "../../src/index";
import { l5x, l5xOfRungs } from "../support/l5x";
import { xmlParser } from "../support/xml";

function read(
  text: string,
  parser: XmlParser = xmlParser,
): { program: LadderProgram; notes: readonly ConversionNote[] } {
  const result: ReaderResult = readL5x(text, parser);
  if (isReaderError(result)) throw new Error(result.error);
  return result;
}

const legs = (p: LadderProgram, i = 0) => p.rungs[i]!.branches.map((leg) => leg.map((e) => `${e.type} ${e.tag}`));
const outs = (p: LadderProgram, i = 0) => p.rungs[i]!.outputs.map((e) => `${e.type} ${e.tag}`);
const manual = (notes: readonly ConversionNote[]) => notes.filter((n) => n.severity === "manual").map((n) => n.message);

describe("readL5x refusals", () => {
  it.each([
    [
      "a tag left open",
      "<RSLogix5000Content><Oops></RSLogix5000Content>",
      "That file is not valid XML. Export it again from Studio 5000.",
    ],
    ["plain text", "not xml at all", "That file is not valid XML. Export it again from Studio 5000."],
    [
      "PLCopen",
      "<project><pou/></project>",
      "That is not an L5X export. In Studio 5000, right click the program or the controller and choose Export, which writes a .L5X file.",
    ],
    [
      "a document type with entities",
      '<?xml version="1.0"?><!DOCTYPE x [<!ENTITY a "aaaa">]><RSLogix5000Content>&a;</RSLogix5000Content>',
      "That file declares a document type, which controller exports never do, so it was not read.",
    ],
    [
      "only Structured Text and blank rungs",
      l5x({
        routines: [
          { name: "Calc", type: "ST" },
          { name: "Empty", type: "RLL", rungs: ["  ", ""] },
        ],
      }),
      "No ladder rungs were found in that export. If the project is Structured Text or Function Block, KIRV cannot read it yet.",
    ],
  ])("%s", (_, text, error) => {
    expect(readL5x(text, xmlParser)).toEqual({ error });
  });

  it("treats a parser that throws like one that returns an error document", () => {
    const throwing: XmlParser = {
      parseFromString() {
        throw new Error("fatal");
      },
    };
    expect(readL5x(l5xOfRungs(["OTE(a)"]), throwing)).toEqual({
      error: "That file is not valid XML. Export it again from Studio 5000.",
    });
  });

  it("finds an error element a browser parser puts inside a partly read document", () => {
    const element = (nodeName: string, children: XmlElementLike[] = []): XmlElementLike => ({
      nodeType: 1,
      nodeName,
      localName: nodeName,
      namespaceURI: null,
      textContent: "",
      childNodes: children,
      getAttribute: () => null,
    });
    const partial: XmlParser = {
      parseFromString: () => ({
        documentElement: element("RSLogix5000Content", [element("Controller", [element("parsererror")])]),
      }),
    };
    expect(readL5x(l5xOfRungs(["OTE(a)"]), partial)).toEqual({
      error: "That file is not valid XML. Export it again from Studio 5000.",
    });
  });
});

describe("readL5x", () => {
  it("reads tags it knows, leaves out the rest with a warning, and notes where it read from", () => {
    const { program, notes } = read(
      l5x({
        target: "Press",
        revision: "1.0",
        tags: [
          { name: "Start", type: "bool", description: "  Start button  " },
          { name: "Count", type: "DINT" },
          { name: "Small", type: "SINT" },
          { name: "T1", type: "TIMER" },
          { name: "C1", type: "Counter" },
          { name: "Speed", type: "REAL" },
          { name: "Alias" },
          { type: "BOOL" },
          { name: "Start", type: "DINT" },
        ],
        routines: [{ name: "Main", rungs: ["XIC(Start)OTE(Count)"] }],
      }),
    );
    expect(program.name).toBe("Press");
    expect(program.scanMs).toBe(100);
    expect(program.routines).toBeUndefined();
    expect(program.tags).toEqual([
      { name: "Start", type: "BOOL", value: 0, comment: "Start button" },
      { name: "Count", type: "INT", value: 0 },
      { name: "Small", type: "INT", value: 0 },
      { name: "T1", type: "TIMER", value: 0 },
      { name: "C1", type: "COUNTER", value: 0 },
    ]);
    expect(notes).toEqual([
      {
        severity: "info",
        where: "Press",
        message:
          "Read from an L5X export, schema revision 1.0. Ladder came across as logic; rung layout, cross references and the controller's hardware tree are not part of what KIRV models.",
      },
      {
        severity: "warning",
        where: "Tags",
        message: "Speed is a REAL and was left out rather than converted to something close.",
      },
      {
        severity: "warning",
        where: "Tags",
        message: "Alias is a type KIRV does not have and was left out rather than converted to something close.",
      },
    ]);
  });

  it("reads every ladder routine into one rung list, numbering rungs within each and skipping other languages", () => {
    const { program, notes } = read(
      l5x({
        routines: [
          { name: "Main", type: "RLL", rungs: ["XIC(a)OTE(b);", " ", { text: "XIC(c)OTE(d)", comment: " Seal in " }] },
          { name: "Calc", type: "ST" },
          { type: "rll", rungs: ["NOP()"] },
        ],
      }),
    );
    expect(program.name).toBe("Imported program");
    expect(program.rungs.map((r) => [r.id, r.comment])).toEqual([
      ["r3", "Main"],
      ["r6", "Main: Seal in"],
      ["r7", "Routine"],
    ]);
    expect(notes.map((n) => `${n.severity} ${n.where}: ${n.message}`)).toEqual([
      expect.stringMatching(/^info Project: Read from an L5X export\. Ladder/),
      "warning Project: The export has 3 routines. They were read in order into one program, because KIRV has a single rung list; the routine each rung came from is in its comment.",
      "manual Calc: Calc is ST, not ladder, and was skipped. KIRV reads ladder routines only.",
      "manual Routine, rung 1: NOP has no KIRV equivalent and was left out. The rung around it was kept, so what it did has to be put back by hand.",
      "manual Routine, rung 1: Nothing in this rung could be read, so it came across empty.",
      "warning Tags: 4 tags were used by the logic but not declared in the export, so they were created as BOOL: a, b, c, d. Exporting the whole controller rather than one routine avoids this.",
    ]);
  });

  it("gives the shared contacts of a branch to every leg, after the leg's own, with ids unique across the program", () => {
    const { program, notes } = read(l5xOfRungs(["XIC(a)[XIC(b),XIC(c)]OTE(d)"], ["a", "b", "c", "d"]));
    expect(legs(program)).toEqual([
      ["XIC b", "XIC a"],
      ["XIC c", "XIC a"],
    ]);
    expect(outs(program)).toEqual(["OTE d"]);
    const r = program.rungs[0]!;
    expect([r.id, r.outputs[0]!.id, r.branches[0]![0]!.id, r.branches[0]![1]!.id, r.branches[1]![0]!.id]).toEqual([
      "r5",
      "el2",
      "el3",
      "el1",
      "el4",
    ]);
    expect(r.branches[1]![1]!.id).not.toBe("el1");
    expect(manual(notes)).toEqual([]);
  });

  it("reads outputs in parallel legs as outputs of the whole rung", () => {
    const { program, notes } = read(l5xOfRungs(["XIC(a)[OTE(b),OTE(c)]"], ["a", "b", "c"]));
    expect(legs(program)).toEqual([["XIC a"], ["XIC a"]]);
    expect(outs(program)).toEqual(["OTE b", "OTE c"]);
    expect(manual(notes)).toEqual([]);
  });

  it("reads a rung text across lines, and a TON preset only when it is a number", () => {
    const { program } = read(
      l5xOfRungs(["XIC(a)\n  TON(T1,?,0)\n  TON(T2,,0)\n  MOV(5000,T1.PRE);"], ["a", "T1", "T2"]),
    );
    expect(program.rungs[0]!.outputs.map(({ id: _id, ...rest }) => rest)).toEqual([
      { type: "TON", tag: "T1" },
      { type: "TON", tag: "T2", preset: 0 },
      { type: "MOV", tag: "5000", operand: "5000", dest: "T1.PRE" },
    ]);
    expect(program.tags.map((t) => t.name)).toEqual(["a", "T1", "T2", "5000"]);
  });

  it("lists at most eight undeclared names, then an ellipsis, and never makes a tag without a name", () => {
    const names = ["n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"];
    const { program, notes } = read(l5xOfRungs([`${names.map((n) => `XIC(${n}.DN)`).join("")}OTE(q)JSR()`]));
    expect(program.tags.map((t) => t.name)).toEqual([...names, "q"]);
    expect(notes.at(-1)?.message).toBe(
      "10 tags were used by the logic but not declared in the export, so they were created as BOOL: n1, n2, n3, n4, n5, n6, n7, n8…. Exporting the whole controller rather than one routine avoids this.",
    );
    const one = read(l5xOfRungs(["XIC(a)OTE(b)"], ["a"]));
    expect(one.notes.at(-1)?.message).toMatch(
      /^1 tag was used by the logic but not declared in the export, so it was created as BOOL: b\./,
    );
  });
});

describe("readL5x never changes logic silently", () => {
  const outputEarly =
    "This rung has an output before the end of its logic. KIRV gives every output the power of the whole rung, so that output now depends on conditions it did not see before. The rung needs checking.";
  const twoGroups =
    "This rung has 2 branch groups one after another. They were read as one set of parallel legs, which is not the same logic, so the rung needs checking.";
  const oneShot =
    "This rung has a one shot beside a branch. The contacts the legs share were moved to the end of each leg, which changes the power the one shot sees, so the rung needs checking.";
  const nested =
    "This rung has a branch inside a branch. It was read as a flat set of parallel legs, which is not the same logic, so the rung needs checking.";

  it.each([
    ["XIC(a)[OTE(b),XIC(c)OTE(d)]", [outputEarly]],
    ["XIC(a)OTE(b)XIC(c)OTE(d)", [outputEarly]],
    ["XIC(a)[XIC(b)OTE(c),OTE(d)]", [outputEarly]],
    ["XIC(a)OTE(b)[XIC(c),XIC(d)]OTE(e)", [outputEarly]],
    ["[XIC(a),XIC(b)][XIC(c),XIC(d)]OTE(e)", [twoGroups]],
    ["ONS(s)[XIC(a),XIC(b)]OTE(e)", [oneShot]],
    ["XIC(a)[ONS(s),XIC(b)]OTE(e)", [oneShot]],
    ["XIC(a)[XIC(b),XIC(c)[XIC(d),XIC(e)]]OTE(f)", [nested]],
    ["XIC(a)[XIC(b),XIC(c)]XIC(d)OTE(e)", []],
    ["XIC(a)OTE(b)[OTE(c),OTE(d)]", []],
    ["[ONS(s),XIC(b)]XIC(a)OTE(e)", []],
    ["ONS(s)XIC(a)OTE(e)", []],
  ])("%s", (text, expected) => {
    expect(manual(read(l5xOfRungs([text], ["a", "b", "c", "d", "e", "f", "s"])).notes)).toEqual(expected);
  });
});
