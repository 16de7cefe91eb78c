// The editor's exports, filed with the document's kind under its base name.
import { markdownToHtml } from "@kirv/documents";
import { saveIntoProject } from "../../api/commands";
import type { ProjectFolder } from "../../api/types";
import { bytesToBase64 } from "./base64";
import { documentTitle, pdfLabel, type DocumentEntry } from "./documentEntries";

export type ExportFormat = "pdf" | "html" | "md";

export const EXPORT_FORMATS: readonly ExportFormat[] = ["pdf", "html", "md"];

/** Writes the export and answers the path the back end chose. */
export async function exportDocument(
  format: ExportFormat,
  entry: DocumentEntry,
  text: string,
  folder: ProjectFolder,
): Promise<string> {
  const base = documentTitle(entry.filename);
  const file = { project: folder.path, kind: entry.kind };
  if (format === "md") return saveIntoProject({ ...file, filename: `${base}.md`, contents: text });
  if (format === "html") return saveIntoProject({ ...file, filename: `${base}.html`, contents: markdownToHtml(text) });
  const { renderPdf } = await import("@kirv/documents/pdf");
  const client = folder.client ? { name: folder.client } : undefined;
  const bytes = renderPdf(base, pdfLabel(entry.kind), text, { name: folder.name, code: folder.code }, client);
  return saveIntoProject({ ...file, filename: `${base}.pdf`, contents: bytesToBase64(bytes), base64: true });
}
