// Evaluates a syntax tree against tag values. Errors are thrown as
// `ExpressionError`; `evaluateBinding` catches them.

import { ExpressionError } from "./errors";
import { arityText, FUNCTIONS } from "./functions";
import type { ExprNode, ExprValue } from "./syntax";
import type { TagContext } from "./tagSpace";

/** A number as it is, true 1, false 0, anything else read as a number (0 when not finite). */
export function numberReading(v: ExprValue): number {
  if (typeof v === "number") return v;
  if (typeof v === "boolean") return v ? 1 : 0;
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
}

/** true/false as it is, a number when not 0, a text when not empty. */
export function truthReading(v: ExprValue): boolean {
  if (typeof v === "boolean") return v;
  if (typeof v === "number") return v !== 0;
  if (typeof v === "string") return v !== "";
  return false;
}

function textForm(v: ExprValue): string {
  return String(v);
}

function binary(op: string, node: { left: ExprNode; right: ExprNode }, ctx: TagContext): ExprValue {
  if (op === "&&") return truthReading(evaluate(node.left, ctx)) && truthReading(evaluate(node.right, ctx));
  if (op === "||") return truthReading(evaluate(node.left, ctx)) || truthReading(evaluate(node.right, ctx));
  const l = evaluate(node.left, ctx);
  const r = evaluate(node.right, ctx);
  const eitherText = typeof l === "string" || typeof r === "string";
  switch (op) {
    case "+":
      return eitherText ? textForm(l) + textForm(r) : numberReading(l) + numberReading(r);
    case "-":
      return numberReading(l) - numberReading(r);
    case "*":
      return numberReading(l) * numberReading(r);
    case "/":
    case "%": {
      const d = numberReading(r);
      if (d === 0) return 0;
      return op === "/" ? numberReading(l) / d : numberReading(l) % d;
    }
    case "<":
      return numberReading(l) < numberReading(r);
    case ">":
      return numberReading(l) > numberReading(r);
    case "<=":
      return numberReading(l) <= numberReading(r);
    case ">=":
      return numberReading(l) >= numberReading(r);
    case "==":
    case "!=": {
      const same = eitherText ? textForm(l) === textForm(r) : numberReading(l) === numberReading(r);
      return op === "==" ? same : !same;
    }
    default:
      throw new ExpressionError(`I do not understand "${op}" here.`);
  }
}

export function evaluate(node: ExprNode, ctx: TagContext): ExprValue {
  switch (node.type) {
    case "literal":
      return node.value;
    case "tag": {
      const v = ctx.tag(node.source, node.name);
      if (v === undefined) throw new ExpressionError(`No tag called "${node.name}".`);
      return v;
    }
    case "unary": {
      const v = evaluate(node.operand, ctx);
      return node.op === "!" ? !truthReading(v) : -numberReading(v);
    }
    case "binary":
      return binary(node.op, node, ctx);
    case "conditional":
      return truthReading(evaluate(node.condition, ctx)) ? evaluate(node.then, ctx) : evaluate(node.else, ctx);
    case "call": {
      const f = FUNCTIONS.get(node.name);
      if (f === undefined) throw new ExpressionError(`There is no function called "${node.name}".`);
      const n = node.args.length;
      if (n < f.min || n > f.max) {
        throw new ExpressionError(`${node.name}() takes ${arityText(f)} arguments, not ${n}.`);
      }
      return f.apply(node.args.map((arg) => numberReading(evaluate(arg, ctx))));
    }
  }
}
