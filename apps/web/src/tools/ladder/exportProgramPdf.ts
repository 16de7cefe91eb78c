// "Export as PDF": the program printed on this machine and handed over as a download.
import type { LadderProgram } from "@kirv/ladder";
import { programPdf, programPdfFileName } from "@kirv/ladder/pdf";
import { downloadFile } from "./downloadFile";

/** Writes the printout and answers its file name. */
export function exportProgramPdf(program: LadderProgram, name: string, now: Date = new Date()): string {
  const filename = programPdfFileName(name);
  const bytes = programPdf({ ...program, name }, now.toISOString().slice(0, 10));
  downloadFile(new Uint8Array(bytes), filename, "application/pdf");
  return filename;
}
