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

/** The HTML fragment of the text, elements joined by LF. */
export function markdownToHtml(text: string): string {
  const raw = markdownLines(text);
  const out: string[] = [];
  let listOpen = false;
  const closeList = () => {
    if (listOpen) out.push("</ul>");
    listOpen = false;
  };

  for (let i = 0; i < raw.length; i += 1) {
    const line = (raw[i] as string).trim();
    if (line.startsWith("|") && isTableSeparator(raw[i + 1])) {
      closeList();
      const rows: string[][] = [];
      for (i += 2; i < raw.length && (raw[i] as string).trim().startsWith("|"); i += 1)
        rows.push(tableCells(raw[i] as string));
      i -= 1;
      out.push(...tableHtml(tableCells(line), rows));
      continue;
    }
    const heading = HEADING.exec(line);
    if (line === "") closeList();
    else if (line === RULE) {
      closeList();
      out.push("<hr />");
    } else if (heading) {
      closeList();
      const level = (heading[1] as string).length;
      out.push(`<h${level}>${inlineHtml(heading[2] as string)}</h${level}>`);
    } else if (line.startsWith(QUOTE_MARK)) {
      closeList();
      out.push(`<blockquote>${inlineHtml(line.slice(QUOTE_MARK.length))}</blockquote>`);
    } else if (BULLET.test(line)) {
      if (!listOpen) out.push("<ul>");
      listOpen = true;
      out.push(`<li>${inlineHtml(line.replace(BULLET, ""))}</li>`);
    } else if (NUMBERED.test(line)) {
      closeList();
      out.push(`<p class="numbered">${inlineHtml(line.replace(NUMBERED, ""))}</p>`);
    } else {
      closeList();
      out.push(`<p>${inlineHtml(line)}</p>`);
    }
  }
  closeList();
  return out.join("\n");
}
