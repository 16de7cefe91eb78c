// The message log: newest first, a repeat of any entry still in the log raises its
// count and brings it to the top instead of adding a row, so faults that come back
// every scan stay one row each; the list keeps at most `logCap` entries.

import type { LogLine } from "@kirv/ladder";

export interface LogEntry extends LogLine {
  /** "m" and a counter shared by the page. */
  readonly id: string;
  /** Time of the last occurrence, milliseconds since the epoch. */
  readonly at: number;
  readonly count: number;
}

export const logCap = 200;

let counter = 0;

/** The log with a line added at `now`. */
export function logMessage(log: readonly LogEntry[], line: LogLine, now: number): LogEntry[] {
  const at = log.findIndex((e) => e.text === line.text && e.source === line.source && e.level === line.level);
  const repeated = log[at];
  if (repeated !== undefined)
    return [{ ...repeated, at: now, count: repeated.count + 1 }, ...log.slice(0, at), ...log.slice(at + 1)];
  counter += 1;
  const entry: LogEntry = {
    id: `m${counter}`,
    at: now,
    level: line.level,
    source: line.source,
    text: line.text,
    count: 1,
  };
  return [entry, ...log.slice(0, logCap - 1)];
}

/** The log with several lines added in order, all at `now`. */
export function logMessages(log: readonly LogEntry[], lines: readonly LogLine[], now: number): LogEntry[] {
  let next = log as LogEntry[];
  for (const line of lines) next = logMessage(next, line, now);
  return next;
}
