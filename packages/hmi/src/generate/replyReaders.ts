// Readers of a model's reply: every value is checked, every tag resolved
// against the real tag table, and every repair or drop reported.

import { parseExpression } from "../expr/parser";
import type { Binding, HmiAction, TagTarget } from "../model/types";
import type { TagIndex } from "./tagIndex";

export type Obj = Record<string, unknown>;
export const isObj = (v: unknown): v is Obj => typeof v === "object" && v !== null && !Array.isArray(v);

export function readText(v: unknown): string | undefined {
  return typeof v === "string" && v.trim() !== "" ? v.trim() : undefined;
}

export function readNumber(v: unknown, fallback: number): number {
  if (typeof v === "number" && Number.isFinite(v)) return v;
  if (typeof v === "boolean") return v ? 1 : 0;
  if (typeof v === "string" && v.trim() !== "" && Number.isFinite(Number(v))) return Number(v);
  return fallback;
}

const COLOUR = /^(#([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})|(rgba?|hsla?)\([0-9., %/-]*\)|[a-z]{3,20})$/;
export function readColour(v: unknown): string | undefined {
  if (typeof v !== "string") return undefined;
  const hex = /^#/.test(v) ? v.toLowerCase() : v;
  return COLOUR.test(hex) ? v : undefined;
}

/** Collects the reply's problems and resolves its names. */
export class ReplyReader {
  readonly problems: string[] = [];
  constructor(
    readonly index: TagIndex,
    readonly slugs: readonly string[],
  ) {}

  private tagBinding(source: "plc" | "hmi", name: unknown, label: string): Binding | undefined {
    const text = typeof name === "string" ? name : String(name);
    const found = this.index.resolve(source, text);
    if (found === undefined) {
      this.problems.push(`${label} was bound to ${text}, which is not in the tag table. Left unbound.`);
      return undefined;
    }
    if (found.repaired) this.problems.push(`${label}: ${text} matched the tag ${found.name}.`);
    return { kind: source, tag: found.name };
  }

  private constant(v: unknown): Binding {
    return { kind: "const", value: typeof v === "number" || typeof v === "string" || typeof v === "boolean" ? v : 0 };
  }

  binding(v: unknown, label: string): Binding | undefined {
    if (v === undefined || v === null) return undefined;
    if (typeof v === "number" || typeof v === "boolean") return { kind: "const", value: v };
    if (typeof v === "string") {
      const plc = this.index.resolve("plc", v);
      if (plc !== undefined) return { kind: "plc", tag: plc.name };
      const hmi = this.index.resolve("hmi", v);
      return hmi !== undefined ? { kind: "hmi", tag: hmi.name } : { kind: "const", value: v };
    }
    if (!isObj(v)) return undefined;
    switch (v.kind) {
      case "const":
        return this.constant(v.value);
      case "plc":
      case "hmi":
        return this.tagBinding(v.kind, v.tag, label);
      case "expr":
        return this.expression(v.source, label);
    }
    if ("plc" in v) return this.tagBinding("plc", v.plc, label);
    if ("hmi" in v) return this.tagBinding("hmi", v.hmi, label);
    if ("expr" in v) return this.expression(v.expr, label);
    if ("const" in v) return this.constant(v.const);
    if ("value" in v) return this.constant(v.value);
    return undefined;
  }

  /** Rewrites each {reference} to a real tag; anything unresolved leaves the binding out. */
  private expression(source: unknown, label: string): Binding | undefined {
    if (typeof source !== "string") return undefined;
    let out = "";
    const missing: string[] = [];
    let i = 0;
    while (i < source.length) {
      const c = source[i] as string;
      if (c === '"' || c === "'") {
        const end = source.indexOf(c, i + 1);
        if (end < 0) return this.expressionOf(out + source.slice(i), source, missing, label);
        out += source.slice(i, end + 1);
        i = end + 1;
      } else if (c === "{") {
        const end = source.indexOf("}", i + 1);
        if (end < 0) return this.expressionOf(out + source.slice(i), source, missing, label);
        out += this.reference(source.slice(i + 1, end), missing, label);
        i = end + 1;
      } else {
        out += c;
        i++;
      }
    }
    return this.expressionOf(out, source, missing, label);
  }

  private reference(ref: string, missing: string[], label: string): string {
    const colon = ref.indexOf(":");
    const source = colon < 0 ? null : ref.slice(0, colon).trim().toLowerCase();
    const name = (colon < 0 ? ref : ref.slice(colon + 1)).trim();
    const found =
      source === null
        ? (this.index.resolve("plc", name) ?? this.index.resolve("hmi", name))
        : this.index.resolve(source === "hmi" ? "hmi" : "plc", name);
    if (found === undefined) {
      missing.push(name);
      return `{${ref}}`;
    }
    if (found.repaired) this.problems.push(`${label}: ${name} matched the tag ${found.name}.`);
    return source === null ? `{${found.name}}` : `{${source}:${found.name}}`;
  }

  private expressionOf(rewritten: string, written: string, missing: string[], label: string): Binding | undefined {
    if (missing.length > 0) {
      const verb = missing.length === 1 ? "is not a tag" : "are not tags";
      this.problems.push(`${label}: the expression reads ${missing.join(", ")}, which ${verb}. Left unbound.`);
      return undefined;
    }
    try {
      parseExpression(rewritten);
    } catch {
      this.problems.push(`${label}: could not read the expression "${written}". Left unbound.`);
      return undefined;
    }
    return { kind: "expr", source: rewritten };
  }

  target(v: Obj, label: string): TagTarget | undefined {
    const source = v.source === "hmi" ? "hmi" : "plc";
    const name = readText(v.tag) ?? readText(v.target) ?? readText(v.name);
    if (name === undefined) return undefined;
    const other = source === "hmi" ? "plc" : "hmi";
    const own = this.index.resolve(source, name);
    const found = own ?? this.index.resolve(other, name);
    if (found === undefined) {
      this.problems.push(`${label} writes to ${name}, which is not in the tag table. Dropped.`);
      return undefined;
    }
    if (own !== undefined && found.name.includes(".")) {
      this.problems.push(`${label} writes to ${name}, which is read only. Dropped.`);
      return undefined;
    }
    return { source: own === undefined ? other : source, tag: found.name };
  }

  actions(v: unknown, label: string): HmiAction[] | undefined {
    if (!Array.isArray(v)) return undefined;
    const out: HmiAction[] = [];
    for (const a of v) {
      if (!isObj(a)) continue;
      switch (a.kind) {
        case "setTag": {
          const target = this.target(a, label);
          if (target === undefined) break;
          const value = this.binding(a.value ?? 1, label) ?? { kind: "const", value: 1 };
          out.push({ kind: "setTag", target, value });
          break;
        }
        case "toggleTag": {
          const target = this.target(a, label);
          if (target !== undefined) out.push({ kind: "toggleTag", target });
          break;
        }
        case "goToScreen": {
          const slug = readText(a.slug);
          if (slug !== undefined && this.slugs.includes(slug)) out.push({ kind: "goToScreen", slug });
          else this.problems.push(`${label} navigates to a screen called ${slug ?? ""}, which does not exist.`);
          break;
        }
        case "ackAll":
          out.push({ kind: "ackAll" });
          break;
        case "ackAlarm":
          if (typeof a.alarm === "string") out.push({ kind: "ackAlarm", alarm: a.alarm });
          break;
        case "shelveAlarm":
          if (typeof a.alarm === "string")
            out.push({ kind: "shelveAlarm", alarm: a.alarm, minutes: readNumber(a.minutes, 30) });
          break;
        default:
          break;
      }
    }
    return out.length === 0 ? undefined : out;
  }
}
