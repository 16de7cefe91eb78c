// The designer's files: the running panel, the application file in and out,
// and a trend's recorded run. Plain functions, so any menu or button can call them.
import {
  buildPanelHtml,
  hmiJsonFileName,
  hmiJsonText,
  HMI_JSON_TYPE,
  importedMessage,
  panelFileName,
  parseImportedApplication,
  repairMessage,
  runCsv,
  runCsvFileName,
  RUN_CSV_TYPE,
  type HmiApplication,
  type ImportedApplication,
  type TrendRecorder,
} from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { downloadFile } from "../ladder/downloadFile";

/** Where a panel is filed while a project folder is open: answers the saved path. */
export interface PanelTarget {
  readonly label: string;
  readonly save: (text: string, filename: string) => Promise<string>;
}

export const PANEL_TYPE = "text/html;charset=utf-8";
export const RUNTIME_NOT_LOADED = "The panel runtime could not be loaded, so nothing was exported.";

export async function fetchPanelRuntime(): Promise<string> {
  const response = await fetch("/panel/runtime.js", { cache: "force-cache" });
  if (!response.ok) throw new Error(`runtime.js: ${response.status}`);
  return response.text();
}

const messageOf = (e: unknown): string => (e instanceof Error ? e.message : String(e));

export interface PanelExport {
  readonly doc: HmiApplication;
  readonly program: LadderProgram | null;
  readonly name: string;
}

/** Builds the panel and files or downloads it; answers the sentence to show, or null after a download. */
export async function exportPanel(
  { doc, program, name }: PanelExport,
  target: PanelTarget | null,
  loadRuntime: () => Promise<string> = fetchPanelRuntime,
): Promise<string | null> {
  let html: string;
  let filename: string;
  try {
    const runtime = await loadRuntime();
    html = buildPanelHtml({ doc, program, name, runtime, exportedAt: new Date() });
    filename = panelFileName(name);
  } catch {
    return RUNTIME_NOT_LOADED;
  }
  if (target === null) {
    downloadFile(html, filename, PANEL_TYPE);
    return null;
  }
  try {
    return `Panel saved to ${(await target.save(html, filename)) || filename}`;
  } catch (e) {
    return `The panel was built but could not be saved: ${messageOf(e)}`;
  }
}

/** The application file, always a download. */
export function exportApplicationFile(name: string, doc: HmiApplication): void {
  downloadFile(hmiJsonText(name, doc), hmiJsonFileName(name), HMI_JSON_TYPE);
}

/** A file the engineer picked: its name and its text. */
export type PickedFile = Pick<File, "name" | "text">;

export type ImportOutcome = ImportedApplication & { readonly message: string };

/** Reads a picked application file: the cleaned document and the message to show, or the refusal. */
export async function importApplicationFile(file: PickedFile, currentName: string): Promise<ImportOutcome> {
  const read = parseImportedApplication(await file.text(), currentName);
  if (!read.ok) return { ...read, message: read.error };
  const repaired = repairMessage(read.notes);
  const message = importedMessage(file.name, read.doc.screens.length);
  return { ...read, message: repaired === null ? message : `${message} ${repaired}` };
}

/** A trend's recorded run as CSV, always a download. */
export function exportTrendRun(trendName: string, recorder: TrendRecorder): void {
  downloadFile(runCsv(recorder), runCsvFileName(trendName), RUN_CSV_TYPE);
}
