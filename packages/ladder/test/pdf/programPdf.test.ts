import { describe, expect, it } from "vitest";
import {
  elementNode,
  ioSchedule,
  neutralRung,
  openExample,
  parallelNode,
  programPdf,
  programPdfFileName,
  rungDrawing,
  seriesNode,
  workedExamples,
  type LogicNode,
  type PdfWriter,
  type Rung,
} from "../../src/index";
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

/** A writer that keeps each page's texts and counts what else was drawn, all inside the page. */
function recordingWriter() {
  const pages: string[][] = [[]];
  const outside: string[] = [];
  let shapes = 0;
  const width = 297;
  const height = 210;
  const inside = (what: string, ...xy: number[]) => {
    for (let i = 0; i < xy.length; i += 2) {
      if (xy[i]! < 0 || xy[i]! > width || xy[i + 1]! < 0 || xy[i + 1]! > height) outside.push(what);
    }
  };
  const writer: PdfWriter = {
    width,
    height,
    font: () => undefined,
    text: (text, x, y) => {
      inside(text, x, y);
      pages.at(-1)!.push(text);
    },
    line: (x1, y1, x2, y2) => {
      inside("line", x1, y1, x2, y2);
      shapes += 1;
    },
    rect: (x, y, w, h) => {
      inside("rect", x, y, x + w, y + h);
      shapes += 1;
    },
    circle: (x, y, r) => {
      inside("circle", x - r, y - r, x + r, y + r);
      shapes += 1;
    },
    wrap: (text, w) => text.match(new RegExp(`.{1,${Math.floor(w / 1.7)}}`, "g")) ?? [""],
    addPage: () => void pages.push([]),
  };
  return { writer, pages, outside, shapes: () => shapes };
}

describe("program printout", () => {
  const example = openExample(workedExamples[0]!);

  it("holds a cover, the I/O schedule and every rung as neutral text and a drawing", () => {
    const out = recordingWriter();
    programPdf(example, "2026-12-17", out.writer);
    const [cover, schedule, ...routines] = out.pages;
    expect(cover).toEqual(expect.arrayContaining([example.name, "Printed 2026-12-17"]));
    expect(schedule![0]).toBe("I/O schedule");
    for (const t of example.tags) expect(schedule).toContain(t.name);
    expect(routines).toHaveLength(1);
    for (const r of example.rungs) expect(routines[0]!.join("")).toContain(neutralRung(r));
    expect(out.shapes()).toBeGreaterThan(example.rungs.length * 4);
    expect(out.outside).toEqual([]);
  });

  it("breaks a long routine over pages, shrinks a wide rung to fit, and says when there is nothing to list", () => {
    const rungs = Array.from({ length: 40 }, (_, i) =>
      rung(`r${i}`, [[el(`a${i}`, "XIC", `In${i}`)]], [el(`o${i}`, "OTE", `Out${i}`)]),
    );
    const wide = rung("wide", [Array.from({ length: 14 }, (_, i) => el(`w${i}`, "XIC", `W${i}`))], []);
    const out = recordingWriter();
    programPdf(program([], [...rungs, wide]), "today", out.writer);
    expect(out.pages.length).toBeGreaterThan(4);
    const texts = out.pages.flat();
    expect(texts).toContain("Network 41");
    expect(texts).toContain("XIC(In39)OTE(Out39);");
    expect(texts).toContain("No tags.");
    expect(out.outside).toEqual([]);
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
