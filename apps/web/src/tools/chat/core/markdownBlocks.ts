// Light markdown of model replies, read into plain data: rules, headings, quotes,
// bullet and numbered lists, paragraphs, and inside their texts inline code, links,
// bold and italic. Nothing here is HTML: the renderer turns these into elements, so a
// reply can never bring markup, scripts or images of its own.

export type Inline =
  | { readonly kind: "text"; readonly text: string }
  | { readonly kind: "code"; readonly text: string }
  | { readonly kind: "link"; readonly text: string; readonly href: string }
  | { readonly kind: "bold"; readonly text: string }
  | { readonly kind: "italic"; readonly text: string };

export type MarkdownBlock =
  | { readonly kind: "rule" }
  | { readonly kind: "heading"; readonly level: number; readonly text: Inline[] }
  | { readonly kind: "quote"; readonly text: Inline[] }
  | { readonly kind: "bullets"; readonly items: Inline[][] }
  | { readonly kind: "numbers"; readonly items: Inline[][] }
  | { readonly kind: "paragraph"; readonly text: Inline[] };

const RULE = /^([-*_])\1{2,}$/;
const HEADING = /^(#{1,6})\s+(.+)$/;
const QUOTE = /^> (.*)$/;
const BULLET = /^[-*+]\s+(.*)$/;
const NUMBERED = /^\d+[.)]\s+(.*)$/;

/** Link targets kept: http and https addresses, mail addresses and paths inside the studio. */
const SAFE_TARGET = /^(https?:\/\/|mailto:|\/)/i;

/** The link's target when it may be followed, else null (the link shows as its text). */
export function safeLinkTarget(target: string): string | null {
  const trimmed = target.trim();
  return SAFE_TARGET.test(trimmed) ? trimmed : null;
}

function startsBlock(line: string): boolean {
  return RULE.test(line) || HEADING.test(line) || line.startsWith("> ") || BULLET.test(line) || NUMBERED.test(line);
}

/** Reads prose into blocks: line breaks normalised, lines trimmed, empty lines end a block. */
export function parseMarkdownBlocks(prose: string): MarkdownBlock[] {
  const lines = prose
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((line) => line.trim());
  const blocks: MarkdownBlock[] = [];
  let i = 0;
  // The run of non-empty lines from i on that the test accepts, mapped to their texts.
  const run = (pattern: RegExp): string[] => {
    const texts: string[] = [];
    for (let match; i < lines.length && (match = pattern.exec(lines[i]!)); i++) texts.push(match[1]!);
    return texts;
  };
  while (i < lines.length) {
    const line = lines[i]!;
    if (line === "") {
      i++;
    } else if (RULE.test(line)) {
      blocks.push({ kind: "rule" });
      i++;
    } else if (HEADING.test(line)) {
      const [, hashes, text] = HEADING.exec(line)!;
      blocks.push({ kind: "heading", level: hashes!.length, text: parseInline(text!) });
      i++;
    } else if (QUOTE.test(line)) {
      blocks.push({ kind: "quote", text: parseInline(run(QUOTE).join(" ")) });
    } else if (BULLET.test(line)) {
      blocks.push({ kind: "bullets", items: run(BULLET).map(parseInline) });
    } else if (NUMBERED.test(line)) {
      blocks.push({ kind: "numbers", items: run(NUMBERED).map(parseInline) });
    } else {
      const texts = [line];
      for (i++; i < lines.length && lines[i] !== "" && !startsBlock(lines[i]!); i++) texts.push(lines[i]!);
      blocks.push({ kind: "paragraph", text: parseInline(texts.join(" ")) });
    }
  }
  return blocks;
}

const LINK = /^\[([^\]]*)\]\((\S*?)\)/;
const WORD_CHAR = /[\p{L}\p{N}]/u;

/** Where the span opened at `at` by `mark` closes, or -1. */
function closing(text: string, at: number, mark: string): number {
  const close = text.indexOf(mark, at + mark.length);
  return close > at + mark.length ? close : -1;
}

// An underscore inside a word (Start_PB, MOTOR_1_RUN) is part of the name, not italic.
function underscoreCloses(text: string, at: number): number {
  if (at > 0 && WORD_CHAR.test(text[at - 1]!)) return -1;
  for (let close = closing(text, at, "_"); close > 0; close = text.indexOf("_", close + 1)) {
    const next = text[close + 1];
    if (next === undefined || !WORD_CHAR.test(next)) return close;
  }
  return -1;
}

/** One left-to-right scan; at each position the first of code, link, bold, italic wins. */
export function parseInline(text: string): Inline[] {
  const out: Inline[] = [];
  let plain = "";
  const flush = () => {
    if (plain) out.push({ kind: "text", text: plain });
    plain = "";
  };
  const span = (inline: Inline, next: number) => {
    flush();
    out.push(inline);
    return next;
  };
  for (let i = 0; i < text.length;) {
    const c = text[i]!;
    let close: number;
    let link: RegExpExecArray | null;
    if (c === "`" && (close = closing(text, i, "`")) > 0) {
      i = span({ kind: "code", text: text.slice(i + 1, close) }, close + 1);
    } else if (c === "[" && (link = LINK.exec(text.slice(i)))) {
      const href = safeLinkTarget(link[2]!);
      const inline: Inline = href ? { kind: "link", text: link[1]!, href } : { kind: "text", text: link[1]! };
      i = span(inline, i + link[0].length);
    } else if (text.startsWith("**", i) && (close = closing(text, i, "**")) > 0) {
      i = span({ kind: "bold", text: text.slice(i + 2, close) }, close + 2);
    } else if (c === "*" && (close = closing(text, i, "*")) > 0) {
      i = span({ kind: "italic", text: text.slice(i + 1, close) }, close + 1);
    } else if (c === "_" && (close = underscoreCloses(text, i)) > 0) {
      i = span({ kind: "italic", text: text.slice(i + 1, close) }, close + 1);
    } else {
      plain += c;
      i++;
    }
  }
  flush();
  return out;
}
