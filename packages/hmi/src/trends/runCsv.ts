// The recorded run of a trend as CSV text: buckets then live samples, one row each.

import type { TrendRecorder } from "./trendRecorder";

export const RUN_CSV_TYPE = "text/csv;charset=utf-8";

/** The trend's name made file-safe, followed by "-run.csv". */
export function runCsvFileName(trendName: string): string {
  return `${trendName.replace(/[^A-Za-z0-9_.-]+/g, "-")}-run.csv`;
}

function field(text: string): string {
  return /[",\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

const num = (v: number | null | undefined): string => (typeof v === "number" && Number.isFinite(v) ? String(v) : "");

/** Lines separated by a line feed, none after the last. */
export function runCsv(recorder: TrendRecorder): string {
  const header = ["timestamp_utc", "epoch_ms", "span_ms", ...recorder.pens.flatMap((p) => [`${p}_lo`, `${p}_hi`])];
  const rows = recorder.entries().map((e) => {
    const cells = [new Date(e.t).toISOString(), String(e.t), String(e.span)];
    for (let p = 0; p < recorder.pens.length; p++) cells.push(num(e.lo[p]), num(e.hi[p]));
    return cells;
  });
  return [header, ...rows].map((cells) => cells.map(field).join(",")).join("\n");
}
