// The block reader of the PDF writer: one pass over the lines, each judged trimmed.
import {
  BULLET,
  HEADING,
  NUMBERED,
  QUOTE_MARK,
  RULE,
  fitCells,
  isTableSeparator,
  markdownLines,
  tableCells,
} from "./lines";
import { parseSpans, type Span } from "./spans";

export type Block =
  | { kind: "table"; header: Span[][]; rows: Span[][][] }
  | { kind: "rule" }
  | { kind: "heading"; level: number; spans: Span[] }
  | { kind: "quote"; spans: Span[] }
  | { kind: "bullets"; items: Span[][] }
  | { kind: "numbered"; items: Span[][] }
  | { kind: "paragraph"; spans: Span[] };

/** The document's blocks; consecutive paragraph lines stay separate paragraphs. */
export function parseMarkdownBlocks(text: string): Block[] {
  const lines = markdownLines(text).map((line) => line.trim());
  const blocks: Block[] = [];
  let i = 0;
  // Takes the run of lines from `i` that match `marker`, each without it.
  const run = (marker: RegExp): Span[][] => {
    const items: Span[][] = [];
    while (i < lines.length && marker.test(lines[i] as string)) {
      items.push(parseSpans((lines[i] as string).replace(marker, "")));
      i += 1;
    }
    return items;
  };

  while (i < lines.length) {
    const line = lines[i] as string;
    if (line.startsWith("|") && isTableSeparator(lines[i + 1])) {
      const header = tableCells(line).map(parseSpans);
      const rows: Span[][][] = [];
      i += 2;
      while (i < lines.length && (lines[i] as string).startsWith("|")) {
        rows.push(fitCells(tableCells(lines[i] as string).map(parseSpans), header.length, [{ text: "" }]));
        i += 1;
      }
      blocks.push({ kind: "table", header, rows });
      continue;
    }
    const heading = HEADING.exec(line);
    if (line === "") i += 1;
    else if (line === RULE) {
      blocks.push({ kind: "rule" });
      i += 1;
    } else if (heading) {
      blocks.push({ kind: "heading", level: (heading[1] as string).length, spans: parseSpans(heading[2] as string) });
      i += 1;
    } else if (line.startsWith(QUOTE_MARK)) {
      blocks.push({ kind: "quote", spans: parseSpans(line.slice(QUOTE_MARK.length)) });
      i += 1;
    } else if (BULLET.test(line)) blocks.push({ kind: "bullets", items: run(BULLET) });
    else if (NUMBERED.test(line)) blocks.push({ kind: "numbered", items: run(NUMBERED) });
    else {
      blocks.push({ kind: "paragraph", spans: parseSpans(line) });
      i += 1;
    }
  }
  return blocks;
}
