// Recursive-descent parser, lowest precedence first:
//   conditional := or ["?" conditional ":" conditional]
//   or := and {"||" and}          and := equality {"&&" equality}
//   equality := relational {("=="|"!=") relational}
//   relational := additive {("<"|">"|"<="|">=") additive}
//   additive := multiplicative {("+"|"-") multiplicative}
//   multiplicative := unary {("*"|"/"|"%") unary}
//   unary := "!" unary | "-" unary | primary
//   primary := number | text | tag | true | false | call | "(" conditional ")"
// Parsed trees are cached by their exact source text.

import { ExpressionError } from "./errors";
import type { ExprNode } from "./syntax";
import { type Token, tokenize } from "./tokens";

const LEVELS: readonly (readonly string[])[] = [
  ["||"],
  ["&&"],
  ["==", "!="],
  ["<", ">", "<=", ">="],
  ["+", "-"],
  ["*", "/", "%"],
];

class Parser {
  private pos = 0;
  constructor(private readonly tokens: readonly Token[]) {}

  private peek(): Token {
    return this.tokens[this.pos] as Token;
  }

  private isOp(op: string): boolean {
    const t = this.peek();
    return t.type === "op" && t.op === op;
  }

  private expect(op: string): void {
    if (!this.isOp(op)) throw new ExpressionError(`Expected "${op}".`);
    this.pos++;
  }

  parseWhole(): ExprNode {
    const node = this.conditional();
    if (this.peek().type !== "end") throw new ExpressionError("Unexpected text after the expression.");
    return node;
  }

  private conditional(): ExprNode {
    const condition = this.binary(0);
    if (!this.isOp("?")) return condition;
    this.pos++;
    const then = this.conditional();
    this.expect(":");
    return { type: "conditional", condition, then, else: this.conditional() };
  }

  private binary(level: number): ExprNode {
    const ops = LEVELS[level];
    if (ops === undefined) return this.unary();
    let left = this.binary(level + 1);
    for (;;) {
      const t = this.peek();
      if (t.type !== "op" || !ops.includes(t.op)) return left;
      this.pos++;
      left = { type: "binary", op: t.op, left, right: this.binary(level + 1) };
    }
  }

  private unary(): ExprNode {
    if (this.isOp("!") || this.isOp("-")) {
      const op = (this.peek() as { op: "!" | "-" }).op;
      this.pos++;
      return { type: "unary", op, operand: this.unary() };
    }
    return this.primary();
  }

  private primary(): ExprNode {
    const t = this.peek();
    switch (t.type) {
      case "number":
      case "text":
        this.pos++;
        return { type: "literal", value: t.value };
      case "tag":
        this.pos++;
        return { type: "tag", source: t.source, name: t.name };
      case "word":
        this.pos++;
        return this.word(t.text);
      case "op":
        if (t.op === "(") {
          this.pos++;
          const inner = this.conditional();
          this.expect(")");
          return inner;
        }
        throw new ExpressionError("Expected a value.");
      case "end":
        throw new ExpressionError("Expected a value.");
    }
  }

  private word(text: string): ExprNode {
    const lower = text.toLowerCase();
    if (this.isOp("(")) {
      this.pos++;
      const args: ExprNode[] = [];
      if (!this.isOp(")")) {
        args.push(this.conditional());
        while (this.isOp(",")) {
          this.pos++;
          args.push(this.conditional());
        }
      }
      this.expect(")");
      return { type: "call", name: lower, args };
    }
    if (lower === "true") return { type: "literal", value: true };
    if (lower === "false") return { type: "literal", value: false };
    throw new ExpressionError(`"${text}" is not a value. Tags go in braces: {${text}}.`);
  }
}

const CACHE_LIMIT = 500;
const cache = new Map<string, ExprNode>();

/** The tree of an expression; throws an `ExpressionError` with the reason when it does not parse. */
export function parseExpression(source: string): ExprNode {
  const cached = cache.get(source);
  if (cached !== undefined) return cached;
  const tree = new Parser(tokenize(source)).parseWhole();
  if (cache.size > CACHE_LIMIT) cache.clear();
  cache.set(source, tree);
  return tree;
}

/** How many trees the parse cache holds. */
export function parseCacheSize(): number {
  return cache.size;
}
