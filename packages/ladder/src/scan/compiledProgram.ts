// A program prepared for scanning: every tree node and rung given a slot for its
// power, and every operand split into what it reads (a literal, a tag, a member)
// once instead of every scan. Prepared once per program object and remembered, as
// programs are never changed in place (every edit makes a new object).

import type { LogicNode } from "../model/logicNode";
import type { LadderElement, LadderProgram, LadderRoutine, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { literalNumber } from "./operands";

/** What an operand text reads: nothing, a literal number, or a tag with or without a member. */
export type OperandRef = { readonly kind: "empty" } | { readonly kind: "number"; readonly value: number } | TagRef;

/** A tag operand; it remembers where its tag sits in the layout it was last looked up in. */
export interface TagRef {
  readonly kind: "tag";
  readonly name: string;
  readonly member: string | undefined;
  layout: TagLayout | undefined;
  position: number;
}

export type CompiledNode =
  | { readonly kind: "series" | "parallel"; readonly slot: number; readonly children: readonly CompiledNode[] }
  | {
      readonly kind: "el";
      readonly slot: number;
      readonly id: string;
      readonly op: ConditionOp;
      readonly bit: OperandRef;
      readonly value: OperandRef;
      readonly operand: OperandRef;
    }
  | { readonly kind: "other"; readonly slot: number };

export interface CompiledOutput {
  readonly slot: number;
  readonly element: LadderElement;
  /** The element's tag text, the empty text when it has none. */
  readonly name: string;
  /** The tag named by the whole tag text, as coils, timers and counters address it. */
  readonly target: TagRef;
  readonly value: OperandRef;
  readonly operand: OperandRef;
  /** The destination split into tag and member, when the element has one. */
  readonly dest: OperandRef;
}

export interface CompiledRung {
  readonly slot: number;
  readonly tree: CompiledNode;
  readonly outputs: readonly CompiledOutput[];
}

export interface CompiledRoutine {
  readonly name: string;
  readonly rungs: readonly CompiledRung[];
}

/** Where each tag of a tag list sits, reused while a run passes lists with the same names. */
export interface TagLayout {
  readonly names: readonly string[];
  /** The position of the last tag of each name. */
  readonly index: ReadonlyMap<string, number>;
  /** For each name, at its first place, the position of its last copy. */
  readonly listed: readonly number[];
  /** Tag lists this layout describes: the scans' own results, known without comparing names. */
  readonly lists: WeakSet<readonly unknown[]>;
}

export interface CompiledProgram {
  readonly entry: CompiledRoutine | undefined;
  /** Routines by lower-case name; a later routine of the same name wins. */
  readonly routines: ReadonlyMap<string, CompiledRoutine>;
  /** Slots of tree nodes and outputs, by id. */
  readonly nodeSlots: ReadonlyMap<string, number>;
  /** Slots of rungs, by id. */
  readonly rungSlots: ReadonlyMap<string, number>;
  /** The layout of the tag list last scanned with this program. */
  layout: TagLayout | undefined;
}

/** What a condition-side element does, decided once: contacts, one shot, compares, or passing power on. */
export type ConditionOp = "XIC" | "XIO" | "ONS" | "EQU" | "NEQ" | "GRT" | "LES" | "GEQ" | "LEQ" | "pass";

const conditionOps: ReadonlySet<string> = new Set(["XIC", "XIO", "ONS", "EQU", "NEQ", "GRT", "LES", "GEQ", "LEQ"]);

const empty: OperandRef = { kind: "empty" };

function tagRef(text: string): TagRef {
  const dot = text.indexOf(".");
  return dot > 0
    ? {
        kind: "tag",
        name: text.slice(0, dot),
        member: text.slice(dot + 1).toUpperCase(),
        layout: undefined,
        position: -1,
      }
    : { kind: "tag", name: text, member: undefined, layout: undefined, position: -1 };
}

/** A reference to the tag named by the whole text, dots included. */
function plainRef(text: string): TagRef {
  return { kind: "tag", name: text, member: undefined, layout: undefined, position: -1 };
}

/** Where a tag operand's tag sits in a layout, or -1 when the list has no such tag. */
export function positionIn(ref: TagRef, layout: TagLayout): number {
  if (ref.layout !== layout) {
    ref.layout = layout;
    ref.position = layout.index.get(ref.name) ?? -1;
  }
  return ref.position;
}

/** An operand read as a bit: never a literal. */
export function bitRef(text: string | undefined): OperandRef {
  return typeof text !== "string" || text === "" ? empty : tagRef(text);
}

/** An operand read as a value: a literal number when it reads as one. */
export function valueRef(text: string | undefined): OperandRef {
  if (typeof text !== "string" || text === "") return empty;
  const n = literalNumber(text);
  return n === undefined ? tagRef(text) : { kind: "number", value: n };
}

const compiled = new WeakMap<LadderProgram, CompiledProgram>();

function slotOf(slots: Map<string, number>, id: unknown): number {
  const key = String(id);
  let slot = slots.get(key);
  if (slot === undefined) {
    slot = slots.size;
    slots.set(key, slot);
  }
  return slot;
}

function compileNode(node: LogicNode, slots: Map<string, number>): CompiledNode {
  const slot = slotOf(slots, node.id);
  switch (node.kind) {
    case "series":
    case "parallel": {
      const children = Array.isArray(node.children) ? node.children : [];
      return { kind: node.kind, slot, children: children.map((child) => compileNode(child, slots)) };
    }
    case "el":
      return {
        kind: "el",
        slot,
        id: node.id,
        op: conditionOps.has(node.type) ? (node.type as ConditionOp) : "pass",
        bit: bitRef(node.tag),
        value: valueRef(node.tag),
        operand: valueRef(node.operand),
      };
    default: {
      const unknown: never = node;
      void unknown;
      return { kind: "other", slot };
    }
  }
}

function outputsOf(rung: Rung): readonly LadderElement[] {
  return Array.isArray(rung.outputs) ? rung.outputs : [];
}

function compileRoutine(
  routine: LadderRoutine,
  nodeSlots: Map<string, number>,
  rungSlots: Map<string, number>,
): CompiledRoutine {
  const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
  return {
    name: routine.name,
    rungs: rungs.map((rung) => ({
      slot: slotOf(rungSlots, rung.id),
      tree: compileNode(toLogicTree(rung), nodeSlots),
      outputs: outputsOf(rung).map((element) => ({
        slot: slotOf(nodeSlots, element.id),
        element,
        name: typeof element.tag === "string" ? element.tag : "",
        target: plainRef(typeof element.tag === "string" ? element.tag : ""),
        value: valueRef(element.tag),
        operand: valueRef(element.operand),
        dest: bitRef(element.dest),
      })),
    })),
  };
}

/** The program prepared for scanning, prepared once per program object. */
export function compileProgram(program: LadderProgram): CompiledProgram {
  const known = compiled.get(program);
  if (known) return known;
  const nodeSlots = new Map<string, number>();
  const rungSlots = new Map<string, number>();
  const list = routinesOf(program).map((routine) => compileRoutine(routine, nodeSlots, rungSlots));
  const routines = new Map<string, CompiledRoutine>();
  for (const routine of list) routines.set(String(routine.name).toLowerCase(), routine);
  const result: CompiledProgram = { entry: list[0], routines, nodeSlots, rungSlots, layout: undefined };
  compiled.set(program, result);
  return result;
}

function sameNames(layout: TagLayout, tags: readonly { readonly name: string }[]): boolean {
  if (layout.names.length !== tags.length) return false;
  for (let i = 0; i < tags.length; i++)
    if ((tags[i] as { readonly name: string }).name !== layout.names[i]) return false;
  return true;
}

/** The layout of a tag list, taken from the last scan when the names are the same. */
export function layoutOf(program: CompiledProgram, tags: readonly { readonly name: string }[]): TagLayout {
  const known = program.layout;
  if (known !== undefined && (known.lists.has(tags) || sameNames(known, tags))) return known;
  const names = tags.map((t) => t.name);
  const index = new Map<string, number>();
  const first: number[] = [];
  names.forEach((name, i) => {
    if (!index.has(name)) first.push(i);
    index.set(name, i);
  });
  const layout: TagLayout = {
    names,
    index,
    listed: first.map((i) => index.get(names[i] as string) as number),
    lists: new WeakSet(),
  };
  program.layout = layout;
  return layout;
}
