// Neutral rung text as L5X rungs carry it: instruction calls, and bracket groups
// whose comma-separated legs run in parallel. The tokenizer always advances: an
// unmatched bracket or parenthesis runs to the end, a stray closing one is skipped.

export interface RungCall {
  /** The mnemonic in upper case. */
  readonly name: string;
  /** The arguments, trimmed. */
  readonly args: readonly string[];
}

/** A top-level piece of a rung: an instruction call or a branch group of leg texts. */
export type RungItem =
  { readonly kind: "call"; readonly call: RungCall } | { readonly kind: "group"; readonly legs: readonly string[] };

export interface TokenizedRung {
  readonly calls: readonly RungCall[];
  readonly branches: readonly (readonly string[])[];
}

/** Index of the character closing the one at `start`, or the text's length when unmatched. */
function matchingClose(text: string, start: number, open: string, close: string): number {
  let depth = 0;
  for (let i = start; i < text.length; i++) {
    const c = text[i];
    if (c === open) depth++;
    else if (c === close) {
      depth--;
      if (depth === 0) return i;
    }
  }
  return text.length;
}

/** Splits at separators that stand outside the given brackets and outside parentheses. */
export function splitTopLevel(text: string, open: string, close: string, separator: string): string[] {
  const parts: string[] = [];
  let brackets = 0;
  let parens = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === open) brackets++;
    else if (c === close) brackets = Math.max(0, brackets - 1);
    else if (c === "(") parens++;
    else if (c === ")") parens = Math.max(0, parens - 1);
    else if (c === separator && brackets === 0 && parens === 0) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts;
}

const wordStart = /[A-Za-z_]/;
const wordChar = /[A-Za-z0-9_]/;

/** The top-level calls and branch groups of a rung text, in the order they stand. */
export function rungItems(text: string): RungItem[] {
  const items: RungItem[] = [];
  let i = 0;
  while (i < text.length) {
    const c = text[i] as string;
    if (c === "[") {
      const end = matchingClose(text, i, "[", "]");
      items.push({ kind: "group", legs: splitTopLevel(text.slice(i + 1, end), "[", "]", ",") });
      i = end + 1;
    } else if (wordStart.test(c)) {
      let end = i + 1;
      while (end < text.length && wordChar.test(text[end] as string)) end++;
      const name = text.slice(i, end).toUpperCase();
      if (text[end] === "(") {
        const close = matchingClose(text, end, "(", ")");
        const inside = text.slice(end + 1, close);
        const args = inside.trim() === "" ? [] : splitTopLevel(inside, "[", "]", ",").map((a) => a.trim());
        items.push({ kind: "call", call: { name, args } });
        i = close + 1;
      } else {
        i = end;
      }
    } else {
      i++;
    }
  }
  return items;
}

/** The calls outside brackets and the bracket groups of a rung text, each in order. */
export function tokenizeRung(text: string): TokenizedRung {
  const items = rungItems(text);
  const calls: RungCall[] = [];
  const branches: (readonly string[])[] = [];
  for (const item of items) {
    if (item.kind === "call") calls.push(item.call);
    else branches.push(item.legs);
  }
  return { calls, branches };
}
