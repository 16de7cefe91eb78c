// Inline markup: bold parts (**text**) and code parts (`text`), in the order they occur.

export interface Span {
  text: string;
  bold?: boolean;
  code?: boolean;
}

const INLINE = /\*\*([^*]+)\*\*|`([^`]+)`/g;

/** The text cut into plain, bold and code spans; the markers are removed. */
export function parseSpans(text: string): Span[] {
  const spans: Span[] = [];
  let last = 0;
  for (const match of text.matchAll(INLINE)) {
    if (match.index > last) spans.push({ text: text.slice(last, match.index) });
    spans.push(match[1] !== undefined ? { text: match[1], bold: true } : { text: match[2] ?? "", code: true });
    last = match.index + match[0].length;
  }
  if (last < text.length) spans.push({ text: text.slice(last) });
  return spans.length > 0 ? spans : [{ text }];
}

/** The spans' text without markup. */
export function spansText(spans: readonly Span[]): string {
  return spans.map((span) => span.text).join("");
}
