// "Export as PDF": the program printed on this machine and handed over as a download.
import { type LadderProgram, programPdf, programPdfFileName } from "@kirv/ladder";
import { downloadFile } from "./downloadFile";
import { createLadderPdfWriter } from "./ladderPdfWriter";

/** The printout's bytes: a cover dated `now`, the I/O schedule and every rung. */
export function programPdfBytes(program: LadderProgram, name: string, now: Date): Uint8Array<ArrayBuffer> {
  const pdf = createLadderPdfWriter();
  programPdf({ ...program, name }, now.toISOString().slice(0, 10), pdf);
  return pdf.bytes();
}

/** Writes the printout and answers its file name. */
export function exportProgramPdf(program: LadderProgram, name: string, now: Date = new Date()): string {
  const filename = programPdfFileName(name);
  downloadFile(programPdfBytes(program, name, now), filename, "application/pdf");
  return filename;
}
