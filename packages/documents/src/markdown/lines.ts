// The line rules both readers share: lines, table separators and table cells.

/** The text's lines: CRLF pairs become LF, then split at LF. */
export function markdownLines(text: string): string[] {
  return text.replace(/\r\n/g, "\n").split("\n");
}

const SEPARATOR = /^\|?\s*:?-{2,}:?\s*(\|\s*:?-{2,}:?\s*)*\|?$/;

/** A table's separator line ("|---|:--:|"), judged on the line as given. */
export function isTableSeparator(line: string | undefined): boolean {
  return line !== undefined && SEPARATOR.test(line);
}

/** The cells of a table line: one leading and one trailing "|" dropped, split at "|", trimmed. */
export function tableCells(line: string): string[] {
  let inner = line.trim();
  if (inner.startsWith("|")) inner = inner.slice(1);
  if (inner.endsWith("|")) inner = inner.slice(0, -1);
  return inner.split("|").map((cell) => cell.trim());
}

/** `cells` cut or padded with empty cells to `count`. */
export function fitCells<T>(cells: readonly T[], count: number, empty: T): T[] {
  return Array.from({ length: count }, (_, i) => (i < cells.length ? (cells[i] as T) : empty));
}

export const HEADING = /^(#{1,6})\s+(.*)$/;
export const BULLET = /^[-*]\s+/;
export const NUMBERED = /^\d+\.\s+/;
export const QUOTE_MARK = "> ";
export const RULE = "---";
