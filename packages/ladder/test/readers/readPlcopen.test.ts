import { describe, expect, it } from "vitest";
import { type ConversionNote, type LadderProgram, isReaderError, readPlcopen } from "../../src/index";
import { ld, plcopen } from "../support/plcopen";
import { xmlParser } from "../support/xml";

function read(text: string): { program: LadderProgram; notes: readonly ConversionNote[] } {
  const result = readPlcopen(text, xmlParser);
  if (isReaderError(result)) throw new Error(result.error);
  return result;
}

const rungText = (p: LadderProgram) =>
  p.rungs.map(
    (r) =>
      `${r.branches.map((leg) => leg.map((e) => `${e.type} ${e.tag}`).join(", ")).join(" | ")} -> ${r.outputs.map((e) => `${e.type} ${e.tag}`).join(", ")}`,
  );
const manual = (notes: readonly ConversionNote[]) => notes.filter((n) => n.severity === "manual").map((n) => n.message);

describe("readPlcopen refusals", () => {
  it.each([
    [
      "broken XML",
      "<project><pou></project>",
      "That file is not valid XML. Export it again from your engineering tool.",
    ],
    [
      "a project without pous",
      plcopen({ pous: [] }),
      "That is not a PLCopen XML file. In CODESYS, TwinCAT or Automation Studio, export the POU as PLCopen XML.",
    ],
    [
      "another root",
      "<RSLogix5000Content><pou/></RSLogix5000Content>",
      "That is not a PLCopen XML file. In CODESYS, TwinCAT or Automation Studio, export the POU as PLCopen XML.",
    ],
    [
      "a document type",
      '<!DOCTYPE project SYSTEM "file:///etc/passwd"><project><pou/></project>',
      "That file declares a document type, which controller exports never do, so it was not read.",
    ],
  ])("%s", (_, text, error) => {
    expect(readPlcopen(text, xmlParser)).toEqual({ error });
  });
});

describe("readPlcopen", () => {
  it("reads an LD body coil by coil, with contacts in series and joins as legs", () => {
    const { program, notes } = read(
      plcopen({
        name: "Mixer",
        product: "CODESYS",
        pous: [
          {
            name: "Main",
            variables: [
              { name: "Start", type: "BOOL", doc: "Start button" },
              { name: "Stop", type: "BOOL" },
              { name: "Motor", type: "BOOL" },
              { name: "Lamp", type: "BOOL" },
            ],
            body: ld([
              { kind: "rail", id: 1 },
              { kind: "contact", id: 2, tag: "Start", from: [1] },
              { kind: "contact", id: 3, tag: "Motor", from: [1] },
              { kind: "contact", id: 4, tag: "Stop", from: [2, 3], negated: true },
              { kind: "coil", id: 5, tag: "Motor", from: [4] },
              { kind: "coil", id: 6, tag: "Lamp", from: [5], storage: "SET" },
              { kind: "coil", id: 7, tag: "Lamp", from: [1], storage: "reset" },
            ]),
          },
        ],
      }),
    );
    expect(program.name).toBe("Mixer");
    expect(rungText(program)).toEqual([
      "XIC Start, XIO Stop | XIC Motor, XIO Stop -> OTE Motor",
      "XIC Start, XIO Stop, OTE Motor | XIC Motor, XIO Stop, OTE Motor -> OTL Lamp",
      " -> OTU Lamp",
    ]);
    expect(program.rungs.map((r) => [r.id, r.comment])).toEqual([
      ["r1", "Main"],
      ["r2", "Main"],
      ["r3", "Main"],
    ]);
    expect(program.tags[0]).toEqual({ name: "Start", type: "BOOL", value: 0, comment: "Start button" });
    expect(notes).toEqual([
      {
        severity: "info",
        where: "Mixer",
        message:
          "Read from PLCopen TC6 XML, written by CODESYS. Declared variables and ladder bodies came across; hardware mapping, task configuration and anything vendor specific did not, because they are not part of the interchange.",
      },
    ]);
    const ids = program.rungs.flatMap((r) => [
      r.id,
      ...r.branches.flat().map((e) => e.id),
      ...r.outputs.map((e) => e.id),
    ]);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("maps declared types, leaving out the rest so that a later pou may still declare the name", () => {
    const { program, notes } = read(
      plcopen({
        pous: [
          {
            name: "A",
            variables: [
              { name: "x", type: "REAL" },
              { name: "n", type: "UDINT" },
              { name: "t", type: "TON" },
              { name: "c", type: "CTUD" },
              { name: "w", type: "TIME" },
            ],
            body: "<ST><xhtml/></ST>",
          },
          {
            variables: [
              { name: "x", type: "WORD" },
              { name: "s", type: "MyStruct" },
              { name: "n", type: "BOOL" },
            ],
            body: "<FBD/>",
          },
        ],
      }),
    );
    expect(program.tags.map((t) => `${t.name}:${t.type}`)).toEqual([
      "n:INT",
      "t:TIMER",
      "c:COUNTER",
      "w:TIMER",
      "x:INT",
    ]);
    expect(program.name).toBe("Imported program");
    expect(notes.slice(1).map((n) => `${n.severity} ${n.where}: ${n.message}`)).toEqual([
      "warning A: x is a REAL that KIRV does not have, and was left out rather than converted to something close.",
      "warning POU: s is a MyStruct that KIRV does not have, and was left out rather than converted to something close.",
      "manual Imported program: 1 Structured Text body was found and not converted to ladder. Turning arbitrary ST back into rungs is a decompiler rather than an importer, and one that got it subtly wrong would be worse than not having it. The variables came across; the logic has to be brought over by hand.",
      "manual Imported program: 1 body is in FBD, IL or SFC, which KIRV does not read. The variables came across.",
    ]);
  });

  it("says so when nothing came across, and warns about vendor blocks", () => {
    const { program, notes } = read(
      plcopen({
        pous: [{ body: "<ST/>" }, { body: "<ST/>" }, { body: "<IL/>" }, { body: "<SFC/>" }],
        extra: "<addData/>",
      }),
    );
    expect(program.rungs).toEqual([]);
    expect(notes.slice(1).map((n) => n.message.slice(0, 48))).toEqual([
      "This file carries vendor specific addData blocks",
      "2 Structured Text bodies were found and not conv",
      "2 bodies are in FBD, IL or SFC, which KIRV does ",
      "Nothing in this file could be brought across. Th",
    ]);
  });

  it("reads files of older TC6 versions by plain element names", () => {
    const text = plcopen({
      namespace: "http://www.plcopen.org/xml/tc6_0200",
      pous: [
        {
          name: "P",
          body: ld([
            { kind: "rail", id: 0 },
            { kind: "contact", id: 1, tag: "a", from: [0] },
            { kind: "coil", id: 2, tag: "b", from: [1] },
          ]),
        },
      ],
    });
    const { program, notes } = read(text);
    expect(rungText(program)).toEqual(["XIC a -> OTE b"]);
    expect(notes.at(-1)?.message).toBe(
      "2 names were used by the ladder but not declared, so they were created as BOOL: a, b.",
    );
  });

  it("reads timer and counter blocks as their instruction, and leaves other blocks out with a note", () => {
    const { program, notes } = read(
      plcopen({
        pous: [
          {
            name: "P",
            body: ld([
              { kind: "rail", id: 0 },
              { kind: "contact", id: 1, tag: "a", from: [0] },
              { kind: "block", id: 2, type: "ton", instance: "T1", from: [1] },
              { kind: "coil", id: 3, tag: "q", from: [2] },
              { kind: "block", id: 4, type: "SR", from: [0] },
              { kind: "coil", id: 5, from: [4], negated: true },
            ]),
          },
        ],
      }),
    );
    expect(rungText(program)).toEqual(["TON T1 -> OTE q", " -> OTE "]);
    expect(manual(notes)).toEqual([
      "The function block SR has no KIRV equivalent and was left out.",
      "A negated coil on an unnamed tag has no KIRV equivalent and was read as a plain coil. The output is inverted from the original.",
      "The TON block T1 sits in the logic feeding the coil on q. It was read as a condition, where it neither times nor counts, and what feeds it was not read, so the rung needs checking.",
    ]);
    expect(program.tags.map((t) => t.name)).toEqual(["T1", "q"]);
  });

  it("notes every reading that is not the same logic", () => {
    const { program, notes } = read(
      plcopen({
        pous: [
          {
            name: "P",
            body: ld([
              { kind: "rail", id: 0 },
              { kind: "contact", id: 1, tag: "a", from: [0], edge: "rising" },
              { kind: "contact", id: 2, tag: "b", from: [0] },
              { kind: "contact", id: 3, tag: "c", from: [0] },
              { kind: "contact", id: 4, tag: "d", from: [2, 3] },
              { kind: "coil", id: 5, tag: "q", from: [1, 4] },
              { kind: "coil", id: 6, tag: "r", from: [0, 1] },
              { kind: "inVariable", id: 7, expression: "x > 3" },
              { kind: "coil", id: 8, tag: "s", from: [7] },
            ]),
          },
        ],
      }),
    );
    expect(rungText(program)).toEqual(["XIC a | XIC d -> OTE q", "XIC a -> OTE r", " -> OTE s"]);
    expect(manual(notes)).toEqual([
      "The contact on a reacts to a rising edge. It was read as a plain contact, which is not the same logic, so the rung needs checking.",
      "A branch inside a branch was read as flat parallel legs, which is not the same logic. This rung needs checking.",
      "A branch feeding the coil on r has a leg with no contacts in it, a wire that always conducts. The leg was left out, so the branch no longer always conducts and the rung needs checking.",
      "Part of the logic feeding the coil on s is not something KIRV reads, so it was left out and the rung needs checking.",
    ]);
  });
});
