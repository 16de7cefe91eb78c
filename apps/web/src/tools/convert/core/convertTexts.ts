// Texts and choices of the convert view that depend only on the results.
import {
  type ConversionNote,
  type ConversionResult,
  type ConversionTarget,
  type LadderProgram,
  type NoteCounts,
  type NoteSeverity,
  noteCounts,
} from "@kirv/ladder";

export const severityLabels: Readonly<Record<NoteSeverity, string>> = {
  info: "Note",
  warning: "Check",
  manual: "By hand",
};

/** The badge of a target's tab. */
export function badgeText(counts: NoteCounts): string {
  const parts = [];
  if (counts.manual > 0) parts.push(`${counts.manual} by hand`);
  if (counts.warning > 0) parts.push(`${counts.warning} check`);
  return parts.length > 0 ? parts.join(", ") : "clean";
}

export function reportHeader(notes: readonly ConversionNote[]): string {
  if (notes.length === 0) return "Nothing to report for this target.";
  return `${notes.length} item${notes.length === 1 ? "" : "s"}. Read them before this reaches a controller.`;
}

/** The summary of the notes of the last file read. */
export function readSummary(format: string | null, notes: readonly ConversionNote[]): string {
  const counts = noteCounts(notes);
  return `${format ? `Read from ${format}` : "Read"}: ${counts.manual} to do by hand, ${counts.warning} to check`;
}

/** The kind a file is filed under in the project folder. */
export function exportKind(filename: string): "plcopen" | "export" {
  return filename.toLowerCase().endsWith(".xml") ? "plcopen" : "export";
}

export function lineCount(text: string): number {
  return text.split("\n").length;
}

export const contextOutputLimit = 12000;

/** The assistant's context: the source, the target, its notes and the output's first 12000 characters. */
export function conversionContext(
  name: string,
  program: LadderProgram,
  target: ConversionTarget,
  result: ConversionResult,
): string {
  const count = (list: unknown) => (Array.isArray(list) ? list.length : 0);
  return [
    `Source program: ${name}, ${count(program.rungs)} rungs, ${count(program.tags)} tags`,
    `Target: ${target.name}`,
    "",
    "Notes the conversion produced:",
    ...result.notes.map((n) => `  [${n.severity}] ${n.where}: ${n.message}`),
    "",
    "The converted output:",
    result.text.slice(0, contextOutputLimit),
  ].join("\n");
}
