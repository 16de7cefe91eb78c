// Splits an expression into tokens. The whole text is read before parsing, so a
// character the language does not know is reported before any grammar fault.

import { ExpressionError } from "./errors";

export type TagRefSource = "plc" | "hmi" | "auto";

export type Token =
  | { readonly type: "number"; readonly value: number }
  | { readonly type: "text"; readonly value: string }
  | { readonly type: "tag"; readonly source: TagRefSource; readonly name: string }
  | { readonly type: "word"; readonly text: string }
  | { readonly type: "op"; readonly op: string }
  | { readonly type: "end" };

const TWO_CHAR_OPS = ["==", "!=", "<=", ">=", "&&", "||"];
const ONE_CHAR_OPS = "+-*/%<>!(),?:";

const isDigit = (c: string | undefined): boolean => c !== undefined && c >= "0" && c <= "9";
const isWordStart = (c: string | undefined): boolean =>
  c !== undefined && ((c >= "a" && c <= "z") || (c >= "A" && c <= "Z") || c === "_");
const isWordPart = (c: string | undefined): boolean => isWordStart(c) || isDigit(c);

function tagToken(inner: string): Token {
  const text = inner.trim();
  if (text === "") throw new ExpressionError("An empty tag reference: {}.");
  const colon = text.indexOf(":");
  if (colon < 0) return { type: "tag", source: "auto", name: text };
  const source = text.slice(0, colon).trim().toLowerCase();
  if (source !== "plc" && source !== "hmi") {
    throw new ExpressionError(`Unknown tag source "${source}". Use plc: or hmi:, or leave it off.`);
  }
  const name = text.slice(colon + 1).trim();
  if (name === "") throw new ExpressionError("A tag reference with a source but no name.");
  return { type: "tag", source, name };
}

export function tokenize(source: string): Token[] {
  const tokens: Token[] = [];
  let i = 0;
  while (i < source.length) {
    const c = source[i] as string;
    if (/\s/.test(c)) {
      i++;
    } else if (c === "{") {
      const close = source.indexOf("}", i + 1);
      if (close < 0) throw new ExpressionError("A tag reference is missing its closing brace.");
      tokens.push(tagToken(source.slice(i + 1, close)));
      i = close + 1;
    } else if (c === "'" || c === '"') {
      const close = source.indexOf(c, i + 1);
      if (close < 0) throw new ExpressionError("A string is missing its closing quote.");
      tokens.push({ type: "text", value: source.slice(i + 1, close) });
      i = close + 1;
    } else if (isDigit(c) || (c === "." && isDigit(source[i + 1]))) {
      let end = i;
      while (isDigit(source[end]) || source[end] === ".") end++;
      const run = source.slice(i, end);
      const value = Number(run);
      if (!Number.isFinite(value)) throw new ExpressionError(`"${run}" is not a number.`);
      tokens.push({ type: "number", value });
      i = end;
    } else if (isWordStart(c)) {
      let end = i + 1;
      while (isWordPart(source[end])) end++;
      tokens.push({ type: "word", text: source.slice(i, end) });
      i = end;
    } else if (source.startsWith("===", i)) {
      tokens.push({ type: "op", op: "==" });
      i += 3;
    } else {
      const two = source.slice(i, i + 2);
      if (TWO_CHAR_OPS.includes(two)) {
        tokens.push({ type: "op", op: two });
        i += 2;
      } else if (ONE_CHAR_OPS.includes(c)) {
        tokens.push({ type: "op", op: c });
        i++;
      } else {
        throw new ExpressionError(`I do not understand "${c}" here.`);
      }
    }
  }
  tokens.push({ type: "end" });
  return tokens;
}
