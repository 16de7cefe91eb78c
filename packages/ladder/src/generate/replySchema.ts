// The shape a model's reply must have. Unknown keys are dropped; numbers are read
// leniently from null, "" and numeric text; anything else wrong is an issue.

import type { FieldDevice, LadderTag, TagType } from "../model/program";

export interface ReplyElement {
  readonly type: string;
  readonly tag: string;
  readonly preset?: number;
  readonly operand?: string;
  readonly dest?: string;
}

export interface ReplyRung {
  readonly comment?: string;
  readonly branches: readonly (readonly ReplyElement[])[];
  readonly outputs: readonly ReplyElement[];
}

export interface LadderReply {
  readonly name?: string;
  readonly tags: readonly LadderTag[];
  readonly rungs: readonly ReplyRung[];
  readonly notes?: string;
}

type Json = Record<string, unknown>;
type Path = readonly (string | number)[];

const tagTypes: readonly TagType[] = ["BOOL", "INT", "TIMER", "COUNTER"];

class Reader {
  readonly issues: string[] = [];

  fail(path: Path, problem: string): undefined {
    this.issues.push(`${path.length > 0 ? path.join(".") : "reply"}: ${problem}`);
    return undefined;
  }

  object(value: unknown, path: Path): Json | undefined {
    if (value !== null && typeof value === "object" && !Array.isArray(value)) return value as Json;
    return this.fail(path, "expected an object");
  }

  list(value: unknown, path: Path): unknown[] | undefined {
    return Array.isArray(value) ? value : this.fail(path, "expected a list");
  }

  text(value: unknown, path: Path, required: boolean): string | undefined {
    if (typeof value === "string") return value;
    if (value === undefined && !required) return undefined;
    return this.fail(path, "expected text");
  }

  flag(value: unknown, path: Path): boolean | undefined {
    if (value === undefined || typeof value === "boolean") return value;
    return this.fail(path, "expected true or false");
  }

  /** null, "" and unreadable text read as `empty`; numeric text as its number. */
  number(value: unknown, path: Path, empty: number | undefined): number | undefined {
    if (typeof value === "number") return value;
    if (value === null || value === undefined) return empty;
    if (typeof value === "string") {
      const n = value.trim() === "" ? NaN : Number(value);
      return Number.isFinite(n) ? n : empty;
    }
    return this.fail(path, "expected a number");
  }
}

function withDefined<T extends object>(value: T): T {
  return Object.fromEntries(Object.entries(value).filter(([, v]) => v !== undefined)) as T;
}

function readTag(r: Reader, value: unknown, path: Path): LadderTag | undefined {
  const tag = r.object(value, path);
  if (!tag) return undefined;
  const name = r.text(tag.name, [...path, "name"], true);
  if (name === "") r.fail([...path, "name"], "must not be empty");
  const type = tag.type;
  if (!tagTypes.includes(type as TagType)) r.fail([...path, "type"], "expected BOOL, INT, TIMER or COUNTER");
  if (tag.value === undefined) r.fail([...path, "value"], "required");
  return withDefined({
    name: name ?? "",
    type: type as TagType,
    value: r.number(tag.value, [...path, "value"], 0) ?? 0,
    address: r.text(tag.address, [...path, "address"], false),
    device: r.text(tag.device, [...path, "device"], false) as FieldDevice | undefined,
    comment: r.text(tag.comment, [...path, "comment"], false),
    isInput: r.flag(tag.isInput, [...path, "isInput"]),
    isOutput: r.flag(tag.isOutput, [...path, "isOutput"]),
    preset: r.number(tag.preset, [...path, "preset"], undefined),
  });
}

function readElement(r: Reader, value: unknown, path: Path): ReplyElement | undefined {
  const el = r.object(value, path);
  if (!el) return undefined;
  const operand = typeof el.operand === "number" ? String(el.operand) : el.operand;
  return withDefined({
    type: r.text(el.type, [...path, "type"], true) ?? "",
    tag: r.text(el.tag, [...path, "tag"], true) ?? "",
    preset: r.number(el.preset, [...path, "preset"], undefined),
    operand: r.text(operand, [...path, "operand"], false),
    dest: r.text(el.dest, [...path, "dest"], false),
  });
}

function readElements(r: Reader, value: unknown, path: Path): ReplyElement[] {
  const list = r.list(value, path) ?? [];
  return list.flatMap((item, i) => readElement(r, item, [...path, i]) ?? []);
}

function readRung(r: Reader, value: unknown, path: Path): ReplyRung | undefined {
  const rung = r.object(value, path);
  if (!rung) return undefined;
  const legs = r.list(rung.branches, [...path, "branches"]) ?? [];
  return withDefined({
    comment: r.text(rung.comment, [...path, "comment"], false),
    branches: legs.map((leg, i) => readElements(r, leg, [...path, "branches", i])),
    outputs: readElements(r, rung.outputs, [...path, "outputs"]),
  });
}

/** The reply read against the schema, or the issues found, each "path: problem". */
export function readLadderReply(value: unknown): { reply: LadderReply } | { issues: string[] } {
  const r = new Reader();
  const reply = r.object(value, []);
  if (!reply) return { issues: r.issues };
  const tags = (r.list(reply.tags, ["tags"]) ?? []).flatMap((t, i) => readTag(r, t, ["tags", i]) ?? []);
  const rungs = (r.list(reply.rungs, ["rungs"]) ?? []).flatMap((g, i) => readRung(r, g, ["rungs", i]) ?? []);
  const read = withDefined({
    name: r.text(reply.name, ["name"], false),
    notes: r.text(reply.notes, ["notes"], false),
    tags,
    rungs,
  });
  return r.issues.length > 0 ? { issues: r.issues } : { reply: read };
}
