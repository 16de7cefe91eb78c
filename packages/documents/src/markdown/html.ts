// Markdown to an HTML fragment, for the editor's preview and the HTML export.
// Every piece of the user's text passes through `inlineHtml`, which escapes it
// before any tag is added: no raw HTML gets through.
import { BULLET, HEADING, NUMBERED, QUOTE_MARK, RULE, isTableSeparator, markdownLines, tableCells } from "./lines";

const ENTITIES: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

/** Escaped text with bold and then code parts turned into tags. */
export function inlineHtml(text: string): string {
  return text
    .replace(/[&<>"]/g, (char) => ENTITIES[char] as string)
    .replace(/\*\*([^*]+)\*\*/g, "<strong>$1</strong>")
    .replace(/`([^`]+)`/g, "<code>$1</code>");
}

function tableHtml(header: string[], rows: string[][]): string[] {
  const cells = (tag: string, row: string[]) =>
    header.map((_, c) => `<${tag}>${inlineHtml(row[c] ?? "")}</${tag}>`).join("");
  const out = ['<div class="table-wrap"><table>'];
  if (header.some((cell) => cell !== "")) out.push(`<thead><tr>${cells("th", header)}</tr></thead>`);
  out.push("<tbody>", ...rows.map((row) => `<tr>${cells("td", row)}</tr>`), "</tbody>", "</table></div>");
  return out;
}

/**
 * The HTML fragment cut into its top-level blocks (a table, a whole list, or one element),
 * each a fragment of its own: the preview redraws only the blocks an edit changed.
 */
export function markdownHtmlBlocks(text: string): string[] {
  const raw = markdownLines(text);
  const blocks: string[] = [];
  let list: string[] | null = null;
  const closeList = () => {
    if (list) blocks.push([...list, "</ul>"].join("\n"));
    list = null;
  };

  for (let i = 0; i < raw.length; i += 1) {
    const line = (raw[i] as string).trim();
    if (line.startsWith("|") && isTableSeparator(raw[i + 1])) {
      closeList();
      const rows: string[][] = [];
      for (i += 2; i < raw.length && (raw[i] as string).trim().startsWith("|"); i += 1)
        rows.push(tableCells(raw[i] as string));
      i -= 1;
      blocks.push(tableHtml(tableCells(line), rows).join("\n"));
      continue;
    }
    const heading = HEADING.exec(line);
    if (line === "") closeList();
    else if (line === RULE) {
      closeList();
      blocks.push("<hr />");
    } else if (heading) {
      closeList();
      const level = (heading[1] as string).length;
      blocks.push(`<h${level}>${inlineHtml(heading[2] as string)}</h${level}>`);
    } else if (line.startsWith(QUOTE_MARK)) {
      closeList();
      blocks.push(`<blockquote>${inlineHtml(line.slice(QUOTE_MARK.length))}</blockquote>`);
    } else if (BULLET.test(line)) {
      list ??= ["<ul>"];
      list.push(`<li>${inlineHtml(line.replace(BULLET, ""))}</li>`);
    } else if (NUMBERED.test(line)) {
      closeList();
      blocks.push(`<p class="numbered">${inlineHtml(line.replace(NUMBERED, ""))}</p>`);
    } else {
      closeList();
      blocks.push(`<p>${inlineHtml(line)}</p>`);
    }
  }
  closeList();
  return blocks;
}

/** The HTML fragment of the text, elements joined by LF. */
export function markdownToHtml(text: string): string {
  return markdownHtmlBlocks(text).join("\n");
}

/**
 * `markdownHtmlBlocks` for a text that changes a little at a time: the text is read in runs
 * of lines between empty lines (an empty line closes every block, so each run reads alone
 * as it does in the whole), and a run seen on the previous call is not read again.
 */
export function blockReader(): (text: string) => string[] {
  let kept = new Map<string, string[]>();
  return (text) => {
    const next = new Map<string, string[]>();
    const blocks: string[] = [];
    const lines = markdownLines(text);
    let start = 0;
    for (let i = 0; i <= lines.length; i += 1) {
      if (i < lines.length && (lines[i] as string).trim() !== "") continue;
      if (i > start) {
        const run = lines.slice(start, i).join("\n");
        const read = next.get(run) ?? kept.get(run) ?? markdownHtmlBlocks(run);
        next.set(run, read);
        blocks.push(...read);
      }
      start = i + 1;
    }
    kept = next;
    return blocks;
  };
}
