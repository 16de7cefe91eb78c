// A new document from a template: its first file, filled, named and given a kind.
import type { DocumentTemplate, TemplateFile } from "./documentTemplate";
import { fillDocumentTemplate, newDocumentValues, documentNumber, type TemplateFolder } from "./fill";
import { kindOfCategory, newDocumentName } from "./naming";

export interface NewDocument {
  filename: string;
  kind: string;
  text: string;
  /** The first file's kind: a CSV register is saved as ".csv", not as markdown. */
  format: TemplateFile["kind"];
}

/** The document to write, or null for a template without files. */
export function newDocument(template: DocumentTemplate, folder: TemplateFolder, today: Date): NewDocument | null {
  const file = template.files[0];
  if (!file) return null;
  const name = newDocumentName(documentNumber(folder.code, template.abbr), template.title);
  return {
    filename: file.kind === "csv" ? name.replace(/\.md$/, ".csv") : name,
    kind: kindOfCategory(template.category),
    text: fillDocumentTemplate(file.body, newDocumentValues(folder, template.abbr, today)),
    format: file.kind,
  };
}
