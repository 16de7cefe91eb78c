// A stored program as any door hands it in (storage, a file, a model reply, the
// clipboard): what the model allows is repaired to its defaults, what it cannot
// hold is left out and counted, and the page is told in sentences. Parts that
// are already sound come back as the same objects.

import type { LogicNode } from "./logicNode";
import type { LadderElement, LadderProgram, LadderRoutine, LadderTag, Rung, TagType } from "./program";

/** Deeper than any drawn rung needs; deeper trees are left out, not walked. */
export const maxLogicDepth = 64;

export type RepairedProgram =
  | { readonly ok: true; readonly program: LadderProgram; readonly notes: readonly string[] }
  | { readonly ok: false; readonly reason: string };

export const unreadableProgram = "The stored program is not a ladder program, so it could not be opened.";

type Json = Record<string, unknown>;

const tagTypes: ReadonlySet<string> = new Set<TagType>(["BOOL", "INT", "TIMER", "COUNTER"]);

function isObject(value: unknown): value is Json {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

const isNumber = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const isString = (v: unknown): v is string => typeof v === "string";
const isBoolean = (v: unknown): v is boolean => typeof v === "boolean";

/** What was changed, counted by kind, in the order first met. */
class Findings {
  private readonly counts = new Map<string, number>();
  private readonly fields = new Map<string, number>();

  add(kind: string): void {
    this.counts.set(kind, (this.counts.get(kind) ?? 0) + 1);
  }

  /** A field of the wrong kind of value, reset to its default or dropped. */
  field(name: string): void {
    this.fields.set(name, (this.fields.get(name) ?? 0) + 1);
  }

  sentences(): string[] {
    const out = [...this.counts].map(([kind, n]) => sentence(kind, n));
    if (this.fields.size > 0) {
      const n = [...this.fields.values()].reduce((a, b) => a + b, 0);
      const names = [...this.fields.keys()].map((f) => `"${f}"`).join(", ");
      out.push(`Reset ${plural(n, "field", "fields")} that held the wrong kind of value (${names}).`);
    }
    return out;
  }
}

const plural = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;

function sentence(kind: string, n: number): string {
  switch (kind) {
    case "routine":
      return `Left out ${plural(n, "routine that was", "routines that were")} not readable.`;
    case "rung":
      return `Left out ${plural(n, "network that was", "networks that were")} not readable.`;
    case "deep":
      return `Left out ${plural(n, "network", "networks")} whose logic was nested more than ${maxLogicDepth} deep.`;
    case "tag":
      return `Left out ${plural(n, "tag", "tags")} without a name.`;
    case "element":
      return `Left out ${plural(n, "instruction", "instructions")} without a type.`;
    default:
      return `Left out ${plural(n, "part", "parts")} of network logic of an unknown kind.`;
  }
}

/** Drops optional fields of the wrong type; the same object when all are sound. */
function keepTyped(obj: Json, fields: Readonly<Record<string, (v: unknown) => boolean>>, found: Findings): Json {
  let out: Json | null = null;
  for (const [key, ok] of Object.entries(fields)) {
    const value = obj[key];
    if (value === undefined || ok(value)) continue;
    out ??= { ...obj };
    delete out[key];
    found.field(key);
  }
  return out ?? obj;
}

const elementFields = { id: isString, preset: isNumber, operand: isString, dest: isString };

function repairElement(value: unknown, found: Findings): LadderElement | null {
  if (!isObject(value) || !isString(value.type)) {
    found.add("element");
    return null;
  }
  let el = keepTyped(value, elementFields, found);
  if (!isString(el.tag)) {
    if (el.tag !== undefined) found.field("tag");
    el = { ...el, tag: "" };
  }
  return el as unknown as LadderElement;
}

/** A list with each item repaired; the same array when nothing changed. */
function repairList<T>(list: readonly unknown[], repair: (item: unknown) => T | null): T[] {
  let out: T[] | null = null;
  for (let i = 0; i < list.length; i++) {
    const fixed = repair(list[i]);
    if (out === null && fixed !== null && fixed === list[i]) continue;
    out ??= list.slice(0, i) as T[];
    if (fixed !== null) out.push(fixed);
  }
  return out ?? (list as T[]);
}

class TooDeep extends Error {}

function repairNode(value: unknown, depth: number, found: Findings): LogicNode | null {
  if (depth > maxLogicDepth) throw new TooDeep();
  if (!isObject(value)) {
    found.add("kind");
    return null;
  }
  if (value.kind === "el") return repairElement(value, found) as unknown as LogicNode | null;
  if (value.kind !== "series" && value.kind !== "parallel") {
    found.add("kind");
    return null;
  }
  const node = keepTyped(value, { id: isString }, found);
  if (!Array.isArray(node.children)) {
    if (node.children !== undefined) found.field("children");
    return { ...node, children: [] } as unknown as LogicNode;
  }
  const children = repairList(node.children, (child) => repairNode(child, depth + 1, found));
  return (children === node.children ? node : { ...node, children }) as unknown as LogicNode;
}

function repairBranches(value: unknown, found: Findings): Rung["branches"] {
  if (!Array.isArray(value)) {
    if (value !== undefined) found.field("branches");
    return [];
  }
  return repairList(value, (leg) => {
    if (!Array.isArray(leg)) {
      found.field("branches");
      return null;
    }
    return repairList(leg, (el) => repairElement(el, found));
  });
}

function repairRung(value: unknown, found: Findings): Rung | null {
  if (!isObject(value)) {
    found.add("rung");
    return null;
  }
  const rung = keepTyped(value, { id: isString, comment: isString }, found);
  const branches = repairBranches(rung.branches, found);
  let outputs: readonly LadderElement[] = [];
  if (Array.isArray(rung.outputs)) outputs = repairList(rung.outputs, (el) => repairElement(el, found));
  else if (rung.outputs !== undefined) found.field("outputs");
  let logic: LogicNode | null | undefined;
  if (rung.logic !== undefined && rung.logic !== null) {
    try {
      logic = repairNode(rung.logic, 0, found);
    } catch (error) {
      if (!(error instanceof TooDeep)) throw error;
      found.add("deep");
      return null;
    }
  }
  const same = branches === rung.branches && outputs === rung.outputs && logic === rung.logic;
  if (same) return rung as unknown as Rung;
  const out: Json = { ...rung, branches, outputs };
  if (logic) out.logic = logic;
  else delete out.logic;
  return out as unknown as Rung;
}

function repairRungs(value: unknown, found: Findings): readonly Rung[] {
  if (!Array.isArray(value)) {
    if (value !== undefined) found.field("rungs");
    return [];
  }
  return repairList(value, (rung) => repairRung(rung, found));
}

const tagFields = {
  address: isString,
  isInput: isBoolean,
  isOutput: isBoolean,
  device: isString,
  preset: isNumber,
  acc: isNumber,
  comment: isString,
  dn: isBoolean,
  tt: isBoolean,
  en: isBoolean,
  lastRung: isBoolean,
};

function repairTag(value: unknown, found: Findings): LadderTag | null {
  if (!isObject(value) || !isString(value.name) || value.name === "") {
    found.add("tag");
    return null;
  }
  let tag = keepTyped(value, tagFields, found);
  if (!isString(tag.type) || !tagTypes.has(tag.type)) {
    if (tag.type !== undefined) found.field("type");
    tag = { ...tag, type: "BOOL" };
  }
  if (!isNumber(tag.value)) {
    if (tag.value !== undefined) found.field("value");
    tag = { ...tag, value: 0 };
  }
  return tag as unknown as LadderTag;
}

function repairRoutine(value: unknown, index: number, found: Findings): LadderRoutine | null {
  if (!isObject(value)) {
    found.add("routine");
    return null;
  }
  let routine = keepTyped(value, { id: isString }, found);
  if (!isString(routine.name) || routine.name.trim() === "") {
    found.field("name");
    routine = { ...routine, name: index === 0 ? "Main" : `Routine ${index + 1}` };
  }
  if (!isString(routine.id)) routine = { ...routine, id: `routine-${index + 1}` };
  const rungs = repairRungs(routine.rungs, found);
  return (rungs === routine.rungs ? routine : { ...routine, rungs }) as unknown as LadderRoutine;
}

/**
 * The program repaired to what the model allows, with one sentence per kind of
 * change; refused only when the value is not an object at all. A program whose
 * routines are all unreadable falls back to its own `rungs`.
 */
export function repairProgram(value: unknown): RepairedProgram {
  if (!isObject(value)) return { ok: false, reason: unreadableProgram };
  const found = new Findings();
  let program = keepTyped(value, { scanMs: (v) => isNumber(v) && v > 0 }, found);
  if (!isString(program.name)) {
    if (program.name !== undefined) found.field("name");
    program = { ...program, name: "Untitled" };
  }
  let tags: readonly LadderTag[] = [];
  if (Array.isArray(program.tags)) tags = repairList(program.tags, (tag) => repairTag(tag, found));
  else if (program.tags !== undefined) found.field("tags");

  let routines: LadderRoutine[] | undefined;
  if (Array.isArray(program.routines)) {
    let index = 0;
    const list = repairList(program.routines, (routine) => {
      const fixed = repairRoutine(routine, index, found);
      if (fixed !== null) index += 1;
      return fixed;
    });
    if (list.length > 0) routines = list;
  } else if (program.routines !== undefined && program.routines !== null) {
    found.field("routines");
  }
  const rungs = routines ? (routines[0] as LadderRoutine).rungs : repairRungs(program.rungs, found);

  const same = tags === program.tags && rungs === program.rungs && routines === program.routines;
  if (!same) {
    const out: Json = { ...program, tags, rungs };
    if (routines) out.routines = routines;
    else delete out.routines;
    program = out;
  }
  return { ok: true, program: program as unknown as LadderProgram, notes: found.sentences() };
}

/** The page's words for what a repair changed or why the program was refused, or the empty text. */
export function repairSummary(notes: readonly string[], refused?: string): string {
  if (refused !== undefined) return `${refused} A new program was started in its place.`;
  return notes.length === 0 ? "" : `This program was damaged and has been repaired. ${notes.join(" ")}`;
}
