import { describe, expect, it } from "vitest";
import { neutralRung, openExample, workedExamples } from "@kirv/ladder";
import { programPdfBytes } from "./exportProgramPdf";

/** The PDF's source as the library wrote it: strings in (…) with ( and ) escaped. */
const source = (bytes: Uint8Array) => new TextDecoder("latin1").decode(bytes);
const shown = (text: string) => `(${text.replace(/([()\\])/g, "\\$1")})`;
const pageCount = (pdf: string) => pdf.match(/\/Type \/Page\b(?!s)/g)?.length ?? 0;

describe("program printout file", () => {
  it("is an A4 landscape PDF of three pages with the editor's name, the date and every rung's text", () => {
    const example = openExample(workedExamples[0]!);
    const pdf = source(programPdfBytes(example, "Line 3 motor", new Date("2026-12-17T10:00:00Z")));
    expect(pdf.startsWith("%PDF-")).toBe(true);
    expect(pageCount(pdf)).toBe(3);
    expect(pdf).toMatch(/\/MediaBox \[0 0 841\.8[89]\d* 595\.2[78]\d*\]/);
    expect(pdf).toContain(shown("Line 3 motor"));
    expect(pdf).toContain(shown("Printed 2026-12-17"));
    for (const rung of example.rungs) expect(pdf).toContain(shown(neutralRung(rung)));
  });
});
