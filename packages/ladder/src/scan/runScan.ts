// One scan of the simulated controller: a pure function from a program, the tag
// values, the edge memory and the elapsed time to the next values, the power flow
// and the faults met. Nothing in a program stops a scan; faults become texts.
//
// Scan order:
//   entry routine -> rungs top to bottom -> tree (left rail power = true)
//                 -> outputs left to right, each with the rung's power
//                 -> a powered JSR runs its routine inline, then the next output

import type { LadderElement, LadderProgram, LadderTag } from "../model/program";
import {
  type CompiledProgram,
  type CompiledRoutine,
  Op,
  OperandKind,
  type TagLayout,
  compileProgram,
  fieldA,
  fieldB,
  fieldC,
  fieldD,
  layoutOf,
  recordWidth,
  rungWidth,
} from "./compiledProgram";
import { type WorkingTag, destinationProblem } from "./destination";
import { IdFlagView, flagStates } from "./idFlagView";
import { isTimerOrCounter, memberBit, memberValue } from "./operands";
import { type IdFlags, type ScanResult, routineCallLimit, routineCallLimitMessage } from "./scanResult";

interface ScanState {
  readonly program: CompiledProgram;
  readonly code: Int32Array;
  readonly positions: Int32Array;
  readonly layout: TagLayout;
  /** The tags given, read until written. */
  readonly given: readonly LadderTag[];
  /**
   * The tags: the list given until the scan first writes, then a copy of it in which
   * an entry is replaced by a working copy the first time the scan writes it.
   */
  work: readonly LadderTag[];
  copied: boolean;
  /** The tags' values by position, kept up to date by every write; undefined when a value is no number. */
  readonly values: Float64Array | undefined;
  /** By position, 1 for a timer or counter; valid with `values`. */
  readonly timed: Uint8Array;
  /** The tags by name, for the rare fault text that needs them. */
  readonly tagsByName: () => ReadonlyMap<string, LadderTag>;
  /** Edge memory from the scan before, by node slot (0 none, 1 off, 2 on). */
  readonly edgesIn: Uint8Array;
  /** Edge memory for the scan after, starting as a copy of edgesIn. */
  readonly edgesOut: Uint8Array;
  readonly nodePower: Uint8Array;
  readonly rungPower: Uint8Array;
  readonly errors: string[];
  readonly seen: Set<string>;
  readonly chain: string[];
  readonly elapsed: number;
  calls: number;
}

function fault(s: ScanState, text: string): void {
  if (s.seen.has(text)) return;
  s.seen.add(text);
  s.errors.push(text);
}

/** The tag a tag operand names, undefined when the list has none. */
function tagAt(s: ScanState, operand: number): LadderTag | undefined {
  const i = s.positions[operand] as number;
  return i < 0 ? undefined : s.work[i];
}

/** The tag at a position, copied on first write so the caller's tags stay as they were. */
function writableAt(s: ScanState, i: number): WorkingTag {
  const tag = s.work[i] as LadderTag;
  if (tag !== s.given[i]) return tag as WorkingTag;
  if (!s.copied) {
    // Spread, as slicing a frozen list takes a slow path.
    s.work = [...s.given];
    s.copied = true;
  }
  const copy: WorkingTag = { ...tag };
  (s.work as LadderTag[])[i] = copy;
  return copy;
}

/** The tag an operand names, to write; undefined when the list has none. */
function writable(s: ScanState, operand: number): WorkingTag | undefined {
  const i = s.positions[operand] as number;
  return i < 0 ? undefined : writableAt(s, i);
}

/** Writes the value of the tag at a position. */
function setValue(s: ScanState, i: number, value: number): void {
  writableAt(s, i).value = value;
  if (s.values !== undefined) s.values[i] = value;
}

/** Whether the tag at a position is a timer or counter. */
function timedAt(s: ScanState, i: number): boolean {
  return s.values !== undefined ? s.timed[i] === 1 : isTimerOrCounter(s.work[i] as LadderTag);
}

/**
 * The layout's values made to hold those of `tags`: as they are when `tags` is the
 * last scan's result (tags are never changed in place), else read from the tags;
 * undefined when a value is no number, as then only the tag itself says how it reads.
 */
function valuesFor(layout: TagLayout, tags: readonly LadderTag[]): Float64Array | undefined {
  const known = layout.mirrored === tags;
  layout.mirrored = undefined;
  if (known) return layout.values;
  const { values, timed } = layout;
  for (let i = 0; i < tags.length; i++) {
    const tag = tags[i] as LadderTag;
    if (typeof tag.value !== "number") return undefined;
    values[i] = tag.value;
    timed[i] = isTimerOrCounter(tag) ? 1 : 0;
  }
  return values;
}

/** Whether the output at `base` names a destination; a tag operand always does. */
function hasDestination(s: ScanState, base: number, operand: number): boolean {
  return s.program.operands.kind[operand] === OperandKind.tag || Boolean(elementAt(s, base).dest);
}

/** Why a destination cannot be written, or undefined; the text only when there is a fault. */
function destinationFault(s: ScanState, operand: number, base: number): string | undefined {
  const { kind, member } = s.program.operands;
  if (kind[operand] !== OperandKind.tag) return undefined;
  const i = s.positions[operand] as number;
  const m = member[operand];
  if (i >= 0 && (m === "PRE" || m === "ACC")) return undefined;
  if (i >= 0 && m === undefined && !timedAt(s, i)) return undefined;
  return destinationProblem(elementAt(s, base).dest as string, s.tagsByName());
}

function read(s: ScanState, operand: number): number {
  const operands = s.program.operands;
  switch (operands.kind[operand]) {
    case OperandKind.number:
      return operands.number[operand] as number;
    case OperandKind.tag: {
      const i = s.positions[operand] as number;
      if (i < 0) return 0;
      const member = operands.member[operand];
      if (member === undefined && s.values !== undefined && s.timed[i] === 0) return s.values[i] as number;
      const tag = s.work[i] as LadderTag;
      if (member !== undefined) return memberValue(tag, member);
      return isTimerOrCounter(tag) ? (tag.acc ?? 0) : tag.value;
    }
    default:
      return 0;
  }
}

function bit(s: ScanState, operand: number): boolean {
  const i = s.positions[operand] as number;
  if (i < 0) return false;
  const member = s.program.operands.member[operand];
  if (member === undefined && s.values !== undefined && s.timed[i] === 0) return s.values[i] !== 0;
  const tag = s.work[i] as LadderTag;
  if (member !== undefined) return memberBit(tag, member);
  return isTimerOrCounter(tag) ? tag.dn === true : tag.value !== 0;
}

/** The record after the subtree starting at `at`. */
function after(code: Int32Array, at: number): number {
  const op = code[at * recordWidth];
  return op === Op.series || op === Op.parallel ? (code[at * recordWidth + fieldB] as number) : at + 1;
}

/** Evaluates the node at record `at` with incoming power p; every node is evaluated, powered or not. */
function evaluate(s: ScanState, at: number, p: boolean): boolean {
  const code = s.code;
  const base = at * recordWidth;
  const op = code[base] as number;
  let out: boolean;
  if (op === Op.series || op === Op.parallel) {
    const count = code[base + fieldA] as number;
    let child = at + 1;
    out = op === Op.series ? p : false;
    for (let k = 0; k < count; k++) {
      if (op === Op.series) out = evaluate(s, child, out);
      else if (evaluate(s, child, p)) out = true;
      child = after(code, child);
    }
  } else {
    out = condition(s, op, base, p);
  }
  s.nodePower[code[base + 1] as number] = out ? 2 : 1;
  return out;
}

function condition(s: ScanState, op: number, base: number, p: boolean): boolean {
  const code = s.code;
  switch (op) {
    case Op.XIC:
      return p && bit(s, code[base + fieldA] as number);
    case Op.XIO:
      return p && !bit(s, code[base + fieldA] as number);
    case Op.ONS: {
      const slot = code[base + 1] as number;
      const previous = s.edgesIn[slot] === 2;
      s.edgesOut[slot] = p ? 2 : 1;
      return p && !previous;
    }
    case Op.pass:
      return p;
  }
  const a = code[base + fieldB] as number;
  const b = code[base + fieldC] as number;
  switch (op) {
    case Op.EQU:
      return p && read(s, a) === read(s, b);
    case Op.NEQ:
      return p && read(s, a) !== read(s, b);
    case Op.GRT:
      return p && read(s, a) > read(s, b);
    case Op.LES:
      return p && read(s, a) < read(s, b);
    case Op.GEQ:
      return p && read(s, a) >= read(s, b);
    case Op.LEQ:
      return p && read(s, a) <= read(s, b);
    default:
      return p;
  }
}

/** Writes a timer's or counter's state, copying the tag only when something changes. */
function setTimerState(
  s: ScanState,
  target: number,
  t: LadderTag,
  acc: number,
  dn: boolean,
  tt: boolean | undefined,
  en: boolean,
): void {
  if (t.acc === acc && t.dn === dn && t.tt === tt && t.en === en) return;
  const w = writable(s, target) as WorkingTag;
  w.acc = acc;
  w.dn = dn;
  if (tt !== undefined) w.tt = tt;
  w.en = en;
}

/** The tag's preset, else the element's (operand `given`), else 0. */
function presetOf(s: ScanState, tag: LadderTag, given: number): number {
  if (typeof tag.preset === "number") return tag.preset;
  const operands = s.program.operands;
  return operands.kind[given] === OperandKind.number ? (operands.number[given] as number) : 0;
}

/**
 * Writes a value to a destination that can be written: PRE and ACC get it rounded
 * (halves upward) and at least 0, a plain tag gets it cut toward zero.
 */
function writeDestination(s: ScanState, operand: number, value: number): void {
  if (s.program.operands.kind[operand] !== OperandKind.tag) return;
  const i = s.positions[operand] as number;
  if (i < 0) return;
  const member = s.program.operands.member[operand];
  if (member === undefined) return setValue(s, i, Math.trunc(value));
  const tag = writableAt(s, i);
  if (member === "PRE") tag.preset = Math.max(0, Math.round(value));
  else if (member === "ACC") tag.acc = Math.max(0, Math.round(value));
}

function tagText(el: LadderElement): string {
  return typeof el.tag === "string" ? el.tag : "";
}

function execute(s: ScanState, op: number, base: number, q: boolean): void {
  const code = s.code;
  const target = code[base + fieldA] as number;
  switch (op) {
    case Op.OTE:
    case Op.OTL:
    case Op.OTU: {
      const i = s.positions[target] as number;
      if (i < 0) {
        const what = op === Op.OTE ? "Coil" : op === Op.OTL ? "Latch" : "Unlatch";
        return fault(s, `${what} references unknown tag "${tagText(elementAt(s, base))}".`);
      }
      const next = op === Op.OTE ? (q ? 1 : 0) : q ? (op === Op.OTL ? 1 : 0) : undefined;
      if (next === undefined) return;
      const now = s.values !== undefined ? s.values[i] : (s.work[i] as LadderTag).value;
      if (now !== next) setValue(s, i, next);
      return;
    }
    case Op.TON:
    case Op.TOF: {
      const t = tagAt(s, target);
      if (t === undefined) return fault(s, `Timer "${tagText(elementAt(s, base))}" is not declared.`);
      const preset = presetOf(s, t, code[base + fieldC] as number);
      const running = (t.acc ?? 0) + s.elapsed;
      let acc: number;
      let dn: boolean;
      let tt: boolean;
      if (op === Op.TON) {
        acc = q ? Math.min(preset, running) : 0;
        dn = q && acc >= preset && preset > 0;
        tt = q && !dn;
      } else {
        acc = q ? 0 : Math.min(preset, running);
        tt = !q && acc < preset;
        dn = q || tt;
      }
      return setTimerState(s, target, t, acc, dn, tt, q);
    }
    case Op.CTU:
    case Op.CTD: {
      const t = tagAt(s, target);
      if (t === undefined) return fault(s, `Counter "${tagText(elementAt(s, base))}" is not declared.`);
      const preset = presetOf(s, t, code[base + fieldC] as number);
      const slot = code[base + 1] as number;
      const previous = s.edgesIn[slot] === 2;
      s.edgesOut[slot] = q ? 2 : 1;
      const rising = q && !previous;
      let acc = t.acc ?? 0;
      if (rising) acc += op === Op.CTU ? 1 : -1;
      const dn = op === Op.CTU ? acc >= preset && preset > 0 : acc <= 0;
      return setTimerState(s, target, t, acc, dn, t.tt, q);
    }
    case Op.RES: {
      if (s.positions[target] === -1) return fault(s, `Reset references unknown tag "${tagText(elementAt(s, base))}".`);
      if (q) {
        const t = writable(s, target) as WorkingTag;
        t.acc = 0;
        t.dn = false;
        t.tt = false;
      }
      return;
    }
    case Op.MOV: {
      const dest = code[base + fieldD] as number;
      if (!hasDestination(s, base, dest)) return fault(s, "Move has no destination.");
      const problem = destinationFault(s, dest, base);
      if (problem !== undefined) return fault(s, `Move: ${problem}`);
      if (q) writeDestination(s, dest, read(s, code[base + fieldB] as number));
      return;
    }
    case Op.ADD:
    case Op.SUB:
    case Op.MUL:
    case Op.DIV: {
      const dest = code[base + fieldD] as number;
      if (!hasDestination(s, base, dest)) return fault(s, `${elementAt(s, base).type} has no destination.`);
      const a = read(s, code[base + fieldB] as number);
      const b = read(s, code[base + fieldC] as number);
      if (op === Op.DIV && q && b === 0) return fault(s, `Divide: cannot divide ${String(a)} by zero.`);
      const problem = destinationFault(s, dest, base);
      if (problem !== undefined) return fault(s, `${elementAt(s, base).type}: ${problem}`);
      if (!q) return;
      const result = op === Op.ADD ? a + b : op === Op.SUB ? a - b : op === Op.MUL ? a * b : a / b;
      writeDestination(s, dest, result);
      return;
    }
    case Op.JSR: {
      if (!q) return;
      const name = tagText(elementAt(s, base));
      const routine = s.program.routines.get(name.toLowerCase());
      if (routine === undefined) return fault(s, `JSR refers to "${name}", which is not a routine.`);
      runRoutine(s, routine, true);
      return;
    }
    default:
      return;
  }
}

/** The element of the output record at `base`, for its texts, preset and destination. */
function elementAt(s: ScanState, base: number): LadderElement {
  return s.program.elements.get(base / recordWidth) as LadderElement;
}

function runRung(s: ScanState, rung: number): void {
  const rungs = s.program.rungs;
  const r = rung * rungWidth;
  const power = evaluate(s, rungs[r + 1] as number, true);
  s.rungPower[rungs[r] as number] = power ? 2 : 1;
  const first = rungs[r + 2] as number;
  const end = first + (rungs[r + 3] as number);
  for (let at = first; at < end; at++) {
    const base = at * recordWidth;
    s.nodePower[s.code[base + 1] as number] = power ? 2 : 1;
    execute(s, s.code[base] as number, base, power);
  }
}

function runRoutine(s: ScanState, routine: CompiledRoutine, called: boolean): void {
  const name = routine.name;
  if (s.chain.includes(name)) {
    fault(s, `Routine "${name}" calls itself (${[...s.chain, name].join(" -> ")}). The call was skipped.`);
    return;
  }
  if (called) {
    if (s.calls >= routineCallLimit) return fault(s, routineCallLimitMessage);
    s.calls += 1;
  }
  s.chain.push(name);
  const end = routine.first + routine.count;
  for (let rung = routine.first; rung < end; rung++) runRung(s, rung);
  s.chain.pop();
}

/** Runs one scan. The tags, the edge memory and the program given are not changed. */
export function runScan(
  program: LadderProgram,
  tags: readonly LadderTag[],
  edges: IdFlags,
  elapsedMs: number,
): ScanResult {
  const compiled = compileProgram(program);
  const layout = layoutOf(compiled, tags);
  const edgeStates = flagStates(edges, compiled.nodeSlots);
  const values = valuesFor(layout, tags);
  const s: ScanState = {
    program: compiled,
    code: compiled.code,
    positions: compiled.positions,
    layout,
    given: tags,
    work: tags,
    copied: false,
    values,
    timed: layout.timed,
    tagsByName: () => new Map(layout.listed.map((i) => [(s.work[i] as LadderTag).name, s.work[i] as LadderTag])),
    edgesIn: edgeStates.states,
    edgesOut: edgeStates.states.slice(),
    nodePower: new Uint8Array(compiled.nodeSlots.size),
    rungPower: new Uint8Array(compiled.rungSlots.size),
    errors: [],
    seen: new Set(),
    chain: [],
    elapsed: elapsedMs,
    calls: 0,
  };
  if (compiled.entry !== undefined) runRoutine(s, compiled.entry, false);
  // Without repeated names the working list is the result, in the layout's order, so the
  // next scan can trust it; a frozen list the scan did not write is handed back as it came.
  // Lists past 16k tags are costly to allocate, so at most one per scan.
  const work = s.work;
  const unique = layout.listed.length === layout.names.length;
  let result: readonly LadderTag[];
  if (!unique) result = Object.freeze(layout.listed.map((i) => work[i] as LadderTag));
  else if (s.copied) result = Object.freeze(work);
  else result = Object.isFrozen(work) ? work : Object.freeze([...work]);
  if (unique) layout.lists.add(result);
  if (unique && values !== undefined) layout.mirrored = result;
  return {
    tags: result,
    elementPower: new IdFlagView(compiled.nodeSlots, s.nodePower),
    rungPower: new IdFlagView(compiled.rungSlots, s.rungPower),
    edges: new IdFlagView(compiled.nodeSlots, s.edgesOut, edgeStates.others),
    errors: s.errors,
  };
}
