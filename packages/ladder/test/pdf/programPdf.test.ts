import { describe, expect, it } from "vitest";
import {
  elementNode,
  neutralRung,
  openExample,
  parallelNode,
  seriesNode,
  workedExamples,
  type LogicNode,
  type Rung,
} from "../../src/index";
import { ioSchedule, programPdf, programPdfFileName, rungDrawing } from "../../src/pdf/index";
import { el, program, rung, tag } from "../support/build";

const withLogic = (logic: LogicNode, outputs = [el("o", "OTE", "Motor")]): Rung => ({
  id: "r",
  branches: [],
  logic,
  outputs,
});
const x = (tagName: string) => elementNode("XIC", tagName);
const cells = (d: ReturnType<typeof rungDrawing>) => d.elements.map((e) => `${e.tag}@${e.col},${e.row}`);
const wires = (d: ReturnType<typeof rungDrawing>) => d.wires.map((w) => `${w.col},${w.row}-${w.col2},${w.row2}`);

describe("rung drawing", () => {
  it.each([
    {
      name: "a seal-in branch before a stop contact",
      logic: seriesNode([parallelNode([x("Start"), x("Motor")]), x("Stop")]),
      size: [2, 2],
      cells: ["Start@0,0", "Motor@0,1", "Stop@1,0"],
      wires: ["0,0-0,1", "1,0-1,1"],
    },
    {
      name: "a short leg beside a long one is wired on to the branch's right side",
      logic: seriesNode([parallelNode([seriesNode([x("A"), x("B")]), x("C")])]),
      size: [2, 2],
      cells: ["A@0,0", "B@1,0", "C@0,1"],
      wires: ["1,1-2,1", "0,0-0,1", "2,0-2,1"],
    },
    {
      name: "a branch nested in a leg stacks its legs below",
      logic: seriesNode([parallelNode([x("A"), seriesNode([parallelNode([x("B"), x("C")]), x("D")])])]),
      size: [2, 3],
      cells: ["A@0,0", "B@0,1", "C@0,2", "D@1,1"],
      wires: ["1,0-2,0", "0,1-0,2", "1,1-1,2", "0,0-0,1", "2,0-2,1"],
    },
    {
      name: "an empty rung is one wire from rail to outputs",
      logic: seriesNode([]),
      size: [1, 1],
      cells: [],
      wires: ["0,0-1,0"],
    },
  ])("$name", ({ logic, size, cells: expectedCells, wires: expectedWires }) => {
    const drawing = rungDrawing(withLogic(logic));
    expect([drawing.cols, drawing.rows]).toEqual(size);
    expect(cells(drawing)).toEqual(expectedCells);
    expect(wires(drawing)).toEqual(expectedWires);
  });

  it("stacks several outputs in the column after the conditions", () => {
    const drawing = rungDrawing(withLogic(seriesNode([x("A")]), [el("o1", "OTE", "Q1"), el("o2", "OTL", "Q2")]));
    expect(drawing.outputs.map((o) => `${o.type} ${o.tag}@${o.col},${o.row}`)).toEqual(["OTE Q1@1,0", "OTL Q2@1,1"]);
    expect(drawing.rows).toBe(2);
    expect(wires(drawing)).toEqual([]);
  });

  it("draws a rung stored as plain legs", () => {
    const drawing = rungDrawing(
      rung("r", [[el("a", "XIC", "Start")], [el("b", "XIC", "Motor")]], [el("o", "OTE", "Motor")]),
    );
    expect(cells(drawing)).toEqual(["Start@0,0", "Motor@0,1"]);
  });
});

/** The PDF's text as the library wrote it: strings in (…) with ( and ) escaped. */
const pdfText = (bytes: Uint8Array) => new TextDecoder("latin1").decode(bytes);
const shown = (text: string) => `(${text.replace(/([()\\])/g, "\\$1")})`;
const pageCount = (source: string) => source.match(/\/Type \/Page\b(?!s)/g)?.length ?? 0;

describe("program printout", () => {
  const example = openExample(workedExamples[0]!);

  it("holds a cover, the I/O schedule and every rung as neutral text", () => {
    const source = pdfText(programPdf(example, "2026-12-17"));
    expect(source.startsWith("%PDF-")).toBe(true);
    expect(source).toContain(shown(example.name));
    expect(source).toContain(shown("Printed 2026-12-17"));
    expect(source).toContain(shown("I/O schedule"));
    for (const t of example.tags) expect(source).toContain(shown(t.name));
    for (const r of example.rungs) expect(source).toContain(shown(neutralRung(r)));
    // Cover, schedule, one routine.
    expect(pageCount(source)).toBe(3);
  });

  it("breaks a long routine over pages and says so when there is nothing to list", () => {
    const rungs = Array.from({ length: 40 }, (_, i) =>
      rung(`r${i}`, [[el(`a${i}`, "XIC", `In${i}`)]], [el(`o${i}`, "OTE", `Out${i}`)]),
    );
    const source = pdfText(programPdf(program([], rungs), "today"));
    expect(pageCount(source)).toBeGreaterThan(4);
    expect(source).toContain(shown("Network 40"));
    expect(source).toContain(shown("XIC(In39)OTE(Out39);"));
    expect(source).toContain(shown("No tags."));
  });

  it("lists each tag's address, use and device in the schedule", () => {
    const rows = ioSchedule(
      program(
        [
          tag("Start", "BOOL", { address: "I0.0", isInput: true, device: "PUSHBUTTON_NO" }),
          tag("Motor", "BOOL", { address: "Q0.0", isOutput: true, device: "MOTOR", comment: "Pump" }),
          tag("Delay", "TIMER"),
        ],
        [],
      ),
    );
    expect(rows).toEqual([
      ["Start", "I0.0", "BOOL", "input", "Pushbutton (NO)", ""],
      ["Motor", "Q0.0", "BOOL", "output", "Motor / contactor", "Pump"],
      ["Delay", "-", "TIMER", "internal", "-", ""],
    ]);
  });
});

describe("printout file name", () => {
  it.each([
    ["Motor start/stop", "Motor-start-stop.pdf"],
    ["Pumpe Füllstand", "Pumpe-Füllstand.pdf"],
    ["../../etc/passwd", "..-..-etc-passwd.pdf"],
    ["   ", "kirv-program.pdf"],
  ])("%s gives %s", (name, file) => {
    expect(programPdfFileName(name)).toBe(file);
  });
});
