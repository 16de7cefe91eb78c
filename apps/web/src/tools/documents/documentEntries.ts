// The documents of a project folder as the page lists them, and the names and
// kinds they are read, saved and exported under.
import { fileNameWithin } from "@kirv/documents";
import type { ProjectFile } from "../../api/types";

export interface DocumentEntry {
  /** The folder label from the listing; empty for a document just created. */
  folder: string;
  filename: string;
  kind: string;
  bytes: number;
}

// Each folder label maps to a kind the back end files into that same folder, so
// a document is read and saved where it was found.
const FOLDER_KINDS: Record<string, string> = {
  "01 Specification": "spec",
  "02 Drawings": "drawing",
  "02 Drawings/DXF": "dxf",
  "02 Drawings/PDF": "pdf-drawing",
  "03 Programs": "program",
  "03 Programs/Exports": "export",
  "04 HMI": "hmi",
  "04 HMI/Panels": "panel",
  "05 Testing": "test",
  "06 Commissioning": "commissioning",
  "07 Handover": "handover",
};

/** A word the kind table does not hold, which files into "99 Working". */
const WORKING_KIND = "working";

export function kindOfFolder(folder: string): string {
  return FOLDER_KINDS[folder] ?? WORKING_KIND;
}

/** The markdown files of the listing (".md" in any case), sorted by folder and then name. */
export function documentEntries(files: readonly ProjectFile[]): DocumentEntry[] {
  return files
    .filter((file) => /\.md$/i.test(file.name))
    .map((file) => ({ folder: file.folder, filename: file.name, kind: kindOfFolder(file.folder), bytes: file.bytes }))
    .sort((a, b) => a.folder.localeCompare(b.folder) || a.filename.localeCompare(b.filename));
}

/** The file name without a final ".md" in any case: the editor's title and the exports' base. */
export function documentTitle(filename: string): string {
  return filename.replace(/\.md$/i, "");
}

/** The file name a title is saved under: ".md" added, the title cut to keep it within the name limit. */
export function saveName(title: string): string {
  return fileNameWithin(title.endsWith(".md") ? title.slice(0, -3) : title, ".md");
}

/** The last part of a path the back end answered. */
export function baseName(path: string): string {
  return path.slice(path.lastIndexOf("/") + 1);
}

/** The label a PDF's head and footer carry for a kind. */
export function pdfLabel(kind: string): string {
  if (kind === "test") return "TEST";
  if (kind === "handover") return "HO";
  return "DOC";
}
