// The two readings of a binding the renderer, alarms, trends and actions use.

import type { Binding } from "../model/types";
import { evaluate, truthReading } from "./evaluate";
import { parseExpression } from "./parser";
import type { ExprValue } from "./syntax";
import type { TagContext } from "./tagSpace";

export interface BindingResult {
  readonly value: ExprValue;
  readonly error: string | null;
}

const NONE: BindingResult = { value: null, error: null };

function found(value: number | null | undefined, missing: string): BindingResult {
  return value === undefined ? { value: null, error: missing } : { value, error: null };
}

/** The binding's value or the reason it has none; never throws. */
export function evaluateBinding(binding: Binding | null | undefined, ctx: TagContext): BindingResult {
  if (binding === undefined || binding === null) return NONE;
  switch (binding.kind) {
    case "const":
      return { value: binding.value, error: null };
    case "plc":
      return found(ctx.tag("plc", binding.tag), `No PLC tag "${binding.tag}".`);
    case "hmi":
      return found(ctx.tag("hmi", binding.tag), `No HMI tag "${binding.tag}".`);
    case "expr":
      try {
        return { value: evaluate(parseExpression(binding.source), ctx), error: null };
      } catch (e) {
        const message = e instanceof Error ? e.message : "";
        return { value: null, error: message === "" ? "Bad expression." : message };
      }
    default:
      return { value: null, error: "Unknown binding." };
  }
}

/** The value as a finite number, or null (no value, an unreadable text, NaN or an infinity). */
export function bindingNumber(binding: Binding | null | undefined, ctx: TagContext): number | null {
  const { value } = evaluateBinding(binding, ctx);
  if (value === null) return null;
  const n = typeof value === "number" ? value : typeof value === "boolean" ? (value ? 1 : 0) : Number(value);
  return Number.isFinite(n) ? n : null;
}

/** The value as true or false; no value or an error is false. */
export function bindingTruth(binding: Binding | null | undefined, ctx: TagContext): boolean {
  return truthReading(evaluateBinding(binding, ctx).value);
}
