// The editor's exports, filed with the document's kind under its base name.
import { fileNameWithin, markdownToHtml } from "@kirv/documents";
import { unprintedNote } from "@kirv/pdf/note";
import { saveIntoProject } from "../../api/commands";
import type { ProjectFolder } from "../../api/types";
import { bytesToBase64 } from "./base64";
import { documentTitle, pdfLabel, type DocumentEntry } from "./documentEntries";

export type ExportFormat = "pdf" | "html" | "md";

export const EXPORT_FORMATS: readonly ExportFormat[] = ["pdf", "html", "md"];

/** What an export wrote: the path the back end chose, and a note for the message ("" when none). */
export interface ExportResult {
  path: string;
  note: string;
}

/** Writes the export into the project folder. */
export async function exportDocument(
  format: ExportFormat,
  entry: DocumentEntry,
  text: string,
  folder: ProjectFolder,
): Promise<ExportResult> {
  const base = documentTitle(entry.filename);
  const file = { project: folder.path, kind: entry.kind };
  if (format === "md")
    return {
      path: await saveIntoProject({ ...file, filename: fileNameWithin(base, ".md"), contents: text }),
      note: "",
    };
  if (format === "html") {
    const filename = fileNameWithin(base, ".html");
    const path = await saveIntoProject({ ...file, filename, contents: markdownToHtml(text) });
    return { path, note: "" };
  }
  const { renderPdf, createPdfWriter } = await import("@kirv/documents/pdf");
  const client = folder.client ? { name: folder.client } : undefined;
  const writer = createPdfWriter();
  const bytes = renderPdf(
    base,
    pdfLabel(entry.kind),
    text,
    { name: folder.name, code: folder.code },
    client,
    null,
    writer,
  );
  const path = await saveIntoProject({
    ...file,
    filename: fileNameWithin(base, ".pdf"),
    contents: bytesToBase64(bytes),
    base64: true,
  });
  return { path, note: unprintedNote(writer.unprinted()) };
}
