// A program prepared for scanning, in a flat form: tree nodes and outputs as
// fixed-width records in one integer array, operands in a table of their own with
// tag positions looked up once per tag layout. A scan then walks small arrays in
// order instead of a graph of objects, so its cost per rung stays the same from a
// hundred rungs to tens of thousands. Prepared once per program object and
// remembered, as programs are never changed in place (every edit makes a new object).

import type { LogicNode } from "../model/logicNode";
import type { LadderElement, LadderProgram, LadderRoutine, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { literalNumber } from "./operands";

// Record op codes. Containers and conditions make up rung trees, the rest are outputs.
export const Op = {
  series: 0,
  parallel: 1,
  pass: 2,
  XIC: 3,
  XIO: 4,
  ONS: 5,
  EQU: 6,
  NEQ: 7,
  GRT: 8,
  LES: 9,
  GEQ: 10,
  LEQ: 11,
  OTE: 20,
  OTL: 21,
  OTU: 22,
  TON: 23,
  TOF: 24,
  CTU: 25,
  CTD: 26,
  RES: 27,
  MOV: 28,
  ADD: 29,
  SUB: 30,
  MUL: 31,
  DIV: 32,
  JSR: 33,
  none: 34,
} as const;

const opOf: ReadonlyMap<string, number> = new Map(Object.entries(Op));

/** Integers per record: op, slot, then four fields whose meaning depends on the op. */
export const recordWidth = 6;
// Containers: field a = child count, b = the record after the subtree.
// Conditions: a = bit operand, b = value operand, c = second operand.
// Outputs: a = target operand (the whole tag text), b = value, c = second operand, d = destination;
// timers and counters have no second operand or destination: c holds their preset instead.
// The element itself sits in `elements` under the record's number, for fault texts.
export const fieldA = 2;
export const fieldB = 3;
export const fieldC = 4;
export const fieldD = 5;

/** Operand kinds. */
export const OperandKind = { empty: 0, number: 1, tag: 2 } as const;

export interface OperandTable {
  readonly kind: Uint8Array;
  readonly number: Float64Array;
  /** The tag name of a tag operand ("" otherwise). */
  readonly name: readonly string[];
  /** The upper-case member after the first dot, when there is one. */
  readonly member: readonly (string | undefined)[];
}

export interface CompiledRoutine {
  readonly name: string;
  /** Rung numbers of this routine in the program's rung table. */
  readonly first: number;
  readonly count: number;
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
  /** Each tag's value, so a scan reads plain tags without going to the tag objects. */
  readonly values: Float64Array;
  /** 1 for a timer or counter, whose plain name reads its accumulator or done bit. */
  readonly timed: Uint8Array;
  /** The list `values` and `timed` hold: the last scan's result, if nothing scanned since. */
  mirrored: readonly unknown[] | undefined;
}

export interface CompiledProgram {
  readonly code: Int32Array;
  /** Per rung: its slot, its tree's first record, its first output record and output count. */
  readonly rungs: Int32Array;
  readonly operands: OperandTable;
  /** The output elements, by record number. */
  readonly elements: ReadonlyMap<number, LadderElement>;
  readonly entry: CompiledRoutine | undefined;
  /** Routines by lower-case name; a later routine of the same name wins. */
  readonly routines: ReadonlyMap<string, CompiledRoutine>;
  /** Slots of tree nodes and outputs, by id. */
  readonly nodeSlots: ReadonlyMap<string, number>;
  /** Slots of rungs, by id. */
  readonly rungSlots: ReadonlyMap<string, number>;
  /** The layout of the tag list last scanned with this program. */
  layout: TagLayout | undefined;
  /** Each operand's tag position in `layout` (-1 none). */
  positions: Int32Array;
}

export const rungWidth = 4;

class Builder {
  readonly code: number[] = [];
  readonly rungs: number[] = [];
  readonly kind: number[] = [];
  readonly number: number[] = [];
  readonly name: string[] = [];
  readonly member: (string | undefined)[] = [];
  readonly elements = new Map<number, LadderElement>();
  readonly nodeSlots = new Map<string, number>();
  readonly rungSlots = new Map<string, number>();

  record(op: number, slot: number, a = 0, b = 0, c = 0, d = 0): number {
    const at = this.code.length / recordWidth;
    this.code.push(op, slot, a, b, c, d);
    return at;
  }

  private operand(kind: number, value: number, name: string, member: string | undefined): number {
    this.kind.push(kind);
    this.number.push(value);
    this.name.push(name);
    this.member.push(member);
    return this.kind.length - 1;
  }

  /** A tag operand split at its first dot, or the whole text when `whole`. */
  tag(text: string, whole = false): number {
    const dot = whole ? -1 : text.indexOf(".");
    return dot > 0
      ? this.operand(OperandKind.tag, 0, text.slice(0, dot), text.slice(dot + 1).toUpperCase())
      : this.operand(OperandKind.tag, 0, text, undefined);
  }

  /** An operand read as a bit: never a literal. */
  bit(text: string | undefined): number {
    return typeof text !== "string" || text === "" ? this.operand(OperandKind.empty, 0, "", undefined) : this.tag(text);
  }

  /** A number given as such, empty otherwise. */
  given(value: unknown): number {
    return typeof value === "number"
      ? this.operand(OperandKind.number, value, "", undefined)
      : this.operand(OperandKind.empty, 0, "", undefined);
  }

  /** An operand read as a value: a literal number when it reads as one. */
  value(text: string | undefined): number {
    if (typeof text !== "string" || text === "") return this.operand(OperandKind.empty, 0, "", undefined);
    const n = literalNumber(text);
    return n === undefined ? this.tag(text) : this.operand(OperandKind.number, n, "", undefined);
  }
}

function slotOf(slots: Map<string, number>, id: unknown): number {
  const key = String(id);
  let slot = slots.get(key);
  if (slot === undefined) {
    slot = slots.size;
    slots.set(key, slot);
  }
  return slot;
}

const conditionOps: ReadonlySet<string> = new Set(["XIC", "XIO", "ONS", "EQU", "NEQ", "GRT", "LES", "GEQ", "LEQ"]);

function compileNode(b: Builder, node: LogicNode): void {
  const slot = slotOf(b.nodeSlots, node.id);
  if (node.kind === "series" || node.kind === "parallel") {
    const children = Array.isArray(node.children) ? node.children : [];
    const at = b.record(node.kind === "series" ? Op.series : Op.parallel, slot, children.length);
    for (const child of children) compileNode(b, child);
    b.code[at * recordWidth + fieldB] = b.code.length / recordWidth;
    return;
  }
  if (node.kind === "el") {
    const op = conditionOps.has(node.type) ? (opOf.get(node.type) as number) : Op.pass;
    b.record(op, slot, b.bit(node.tag), b.value(node.tag), b.value(node.operand));
    return;
  }
  b.record(Op.pass, slot);
}

function outputsOf(rung: Rung): readonly LadderElement[] {
  return Array.isArray(rung.outputs) ? rung.outputs : [];
}

function compileOutput(b: Builder, element: LadderElement): void {
  const type = typeof element.type === "string" ? element.type : "";
  const code = opOf.get(type);
  const op = code !== undefined && code >= Op.OTE && code < Op.none ? code : Op.none;
  const slot = slotOf(b.nodeSlots, element.id);
  const target = b.tag(typeof element.tag === "string" ? element.tag : "", true);
  const value = b.value(element.tag);
  const timing = op === Op.TON || op === Op.TOF || op === Op.CTU || op === Op.CTD;
  const at = timing
    ? b.record(op, slot, target, value, b.given(element.preset), b.bit(undefined))
    : b.record(op, slot, target, value, b.value(element.operand), b.bit(element.dest));
  b.elements.set(at, element);
}

function compileRoutine(b: Builder, routine: LadderRoutine): CompiledRoutine {
  const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
  const first = b.rungs.length / rungWidth;
  for (const rung of rungs) {
    const slot = slotOf(b.rungSlots, rung.id);
    const tree = b.code.length / recordWidth;
    compileNode(b, toLogicTree(rung));
    const outputs = outputsOf(rung);
    const firstOutput = b.code.length / recordWidth;
    for (const element of outputs) compileOutput(b, element);
    b.rungs.push(slot, tree, firstOutput, outputs.length);
  }
  return { name: routine.name, first, count: rungs.length };
}

const compiled = new WeakMap<LadderProgram, CompiledProgram>();

/** The program prepared for scanning, prepared once per program object. */
export function compileProgram(program: LadderProgram): CompiledProgram {
  const known = compiled.get(program);
  if (known) return known;
  const b = new Builder();
  const list = routinesOf(program).map((routine) => compileRoutine(b, routine));
  const routines = new Map<string, CompiledRoutine>();
  for (const routine of list) routines.set(String(routine.name).toLowerCase(), routine);
  const result: CompiledProgram = {
    code: Int32Array.from(b.code),
    rungs: Int32Array.from(b.rungs),
    operands: { kind: Uint8Array.from(b.kind), number: Float64Array.from(b.number), name: b.name, member: b.member },
    elements: b.elements,
    entry: list[0],
    routines,
    nodeSlots: b.nodeSlots,
    rungSlots: b.rungSlots,
    layout: undefined,
    positions: new Int32Array(b.kind.length).fill(-1),
  };
  compiled.set(program, result);
  return result;
}

function sameNames(layout: TagLayout, tags: readonly { readonly name: string }[]): boolean {
  if (layout.names.length !== tags.length) return false;
  for (let i = 0; i < tags.length; i++)
    if ((tags[i] as { readonly name: string }).name !== layout.names[i]) return false;
  return true;
}

/**
 * The layout of a tag list, taken from the last scan when the names are the same;
 * a new layout looks up every operand's tag position once.
 */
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
    values: new Float64Array(names.length),
    timed: new Uint8Array(names.length),
    mirrored: undefined,
  };
  const { kind, name } = program.operands;
  for (let i = 0; i < kind.length; i++)
    program.positions[i] = kind[i] === OperandKind.tag ? (index.get(name[i] as string) ?? -1) : -1;
  program.layout = layout;
  return layout;
}
