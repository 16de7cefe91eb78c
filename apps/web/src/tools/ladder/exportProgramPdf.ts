// "Export as PDF": the program printed on this machine and handed over as a download.
import { type LadderProgram, programPdf, programPdfFileName } from "@kirv/ladder";
import { downloadFile } from "./downloadFile";
import { createLadderPdfWriter } from "./ladderPdfWriter";

/** The printout (a cover dated `now`, the I/O schedule and every rung) and the characters it printed as the replacement mark. */
export function printProgram(
  program: LadderProgram,
  name: string,
  now: Date,
): { bytes: Uint8Array<ArrayBuffer>; unprinted: string[] } {
  const pdf = createLadderPdfWriter();
  programPdf({ ...program, name }, now.toISOString().slice(0, 10), pdf);
  return { bytes: pdf.bytes(), unprinted: pdf.unprinted() };
}

/** Writes the printout and answers its file name and the characters it could not print. */
export function exportProgramPdf(
  program: LadderProgram,
  name: string,
  now: Date = new Date(),
): { filename: string; unprinted: string[] } {
  const filename = programPdfFileName(name);
  const { bytes, unprinted } = printProgram(program, name, now);
  downloadFile(bytes, filename, "application/pdf");
  return { filename, unprinted };
}
