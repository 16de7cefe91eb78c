import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { type LadderProgram, neutralRung, openExample, workedExamples } from "@kirv/ladder";
import { occurrences, pdfText, scripts } from "../../../../../packages/pdf/test/readPdf";
import { printProgram } from "./exportProgramPdf";

const now = new Date("2026-12-17T10:00:00Z");

describe("program printout file", () => {
  it("is an A4 landscape PDF of three pages with the editor's name, the date and every rung's text", () => {
    const example = openExample(workedExamples[0]!);
    const { bytes, unprinted } = printProgram(example, "Line 3 motor", now);
    const file = join(mkdtempSync(join(tmpdir(), "kirv-ladder-")), "printout.pdf");
    writeFileSync(file, bytes);
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    expect(info).toMatch(/^Pages:\s+3$/m);
    expect(info).toMatch(/^Page size:\s+841\.89 x 595\.28 pts \(A4\)/m);
    const text = pdfText(bytes);
    expect(text).toContain("Line 3 motor");
    expect(text).toContain("Printed 2026-12-17");
    for (const rung of example.rungs) expect(text).toContain(neutralRung(rung));
    expect(unprinted).toEqual([]);
  });

  it.each(scripts.map((sample) => [sample.script, sample] as const))(
    "prints %s names, comments and rung text as written",
    (_script, sample) => {
      // A tag named by the text's first two letters.
      const tag = `${[...sample.text].slice(0, 2).join("")}_1`;
      const program: LadderProgram = {
        name: "",
        scanMs: 100,
        tags: [
          { name: tag, type: "BOOL", value: 0, isInput: true, comment: sample.text },
          { name: "Motor", type: "BOOL", value: 0, isOutput: true },
        ],
        rungs: [
          {
            id: "r1",
            comment: sample.text,
            branches: [[{ id: "e1", type: "XIC", tag }]],
            outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
          },
        ],
      };
      const { bytes, unprinted } = printProgram(program, sample.text, now);
      const text = pdfText(bytes);
      // The cover's title, the tag's comment in the I/O schedule and the network's comment.
      expect(occurrences(text, sample.printed)).toBe(3);
      // The rung's text, in the monospace face.
      expect(text).toContain(`XIC(${[...sample.printed].slice(0, 2).join("")}_1)OTE(Motor);`);
      expect(unprinted).toEqual(sample.unprinted);
    },
  );
});
