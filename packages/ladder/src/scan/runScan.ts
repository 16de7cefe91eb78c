// One scan of the simulated controller: a pure function from a program, the tag
// values, the edge memory and the elapsed time to the next values, the power flow
// and the faults met. Nothing in a program stops a scan; faults become texts.
//
// Scan order:
//   entry routine -> rungs top to bottom -> tree (left rail power = true)
//                 -> outputs left to right, each with the rung's power
//                 -> a powered JSR runs its routine inline, then the next output

import type { LadderProgram, LadderTag } from "../model/program";
import {
  type CompiledNode,
  type CompiledOutput,
  type CompiledRoutine,
  type CompiledRung,
  type OperandRef,
  type TagLayout,
  type TagRef,
  compileProgram,
  layoutOf,
  positionIn,
} from "./compiledProgram";
import { type WorkingTag, destinationProblem } from "./destination";
import { IdFlagView, flagStates } from "./idFlagView";
import { isTimerOrCounter, memberBit, memberValue } from "./operands";
import { type IdFlags, type ScanResult, routineCallLimit, routineCallLimitMessage } from "./scanResult";

interface ScanState {
  readonly layout: TagLayout;
  /** Positions of the tags by name. */
  readonly index: ReadonlyMap<string, number>;
  /** The tags; an entry is replaced by a working copy the first time the scan writes it. */
  readonly work: LadderTag[];
  readonly copied: Uint8Array;
  /** The tags by name, for the rare fault text that needs them. */
  readonly tagsByName: () => ReadonlyMap<string, LadderTag>;
  readonly routines: ReadonlyMap<string, CompiledRoutine>;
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

function lookup(s: ScanState, name: string): LadderTag | undefined {
  const i = s.index.get(name);
  return i === undefined ? undefined : s.work[i];
}

function tagAt(s: ScanState, ref: TagRef): LadderTag | undefined {
  const i = positionIn(ref, s.layout);
  return i < 0 ? undefined : s.work[i];
}

/** The tag to write, copied on first write so the caller's tags stay as they were. */
function writable(s: ScanState, name: string): WorkingTag | undefined {
  const i = s.index.get(name);
  if (i === undefined) return undefined;
  if (s.copied[i] === 1) return s.work[i] as WorkingTag;
  const copy: WorkingTag = { ...(s.work[i] as LadderTag) };
  s.work[i] = copy;
  s.copied[i] = 1;
  return copy;
}

/** Why a destination cannot be written, or undefined; the text only when there is a fault. */
function destinationFault(s: ScanState, ref: OperandRef, dest: string): string | undefined {
  if (ref.kind !== "tag") return undefined;
  const tag = lookup(s, ref.name);
  if (tag !== undefined && (ref.member === "PRE" || ref.member === "ACC")) return undefined;
  if (tag !== undefined && ref.member === undefined && tag.type !== "TIMER" && tag.type !== "COUNTER") return undefined;
  return destinationProblem(dest, s.tagsByName());
}

function read(s: ScanState, ref: OperandRef): number {
  switch (ref.kind) {
    case "empty":
      return 0;
    case "number":
      return ref.value;
    case "tag": {
      const tag = tagAt(s, ref);
      if (tag === undefined) return 0;
      if (ref.member !== undefined) return memberValue(tag, ref.member);
      return isTimerOrCounter(tag) ? (tag.acc ?? 0) : tag.value;
    }
  }
}

function bit(s: ScanState, ref: OperandRef): boolean {
  if (ref.kind !== "tag") return false;
  const tag = tagAt(s, ref);
  if (tag === undefined) return false;
  if (ref.member !== undefined) return memberBit(tag, ref.member);
  return isTimerOrCounter(tag) ? tag.dn === true : tag.value !== 0;
}

/** Evaluates a node with incoming power p; every node is evaluated, powered or not. */
function evaluate(s: ScanState, node: CompiledNode, p: boolean): boolean {
  let out: boolean;
  switch (node.kind) {
    case "series": {
      out = p;
      const children = node.children;
      for (let i = 0; i < children.length; i++) out = evaluate(s, children[i] as CompiledNode, out);
      break;
    }
    case "parallel": {
      out = false;
      const children = node.children;
      for (let i = 0; i < children.length; i++) if (evaluate(s, children[i] as CompiledNode, p)) out = true;
      break;
    }
    case "el":
      out = condition(s, node, p);
      break;
    case "other":
      out = p;
      break;
  }
  s.nodePower[node.slot] = out ? 2 : 1;
  return out;
}

function condition(s: ScanState, node: Extract<CompiledNode, { kind: "el" }>, p: boolean): boolean {
  switch (node.op) {
    case "XIC":
      return p && bit(s, node.bit);
    case "XIO":
      return p && !bit(s, node.bit);
    case "ONS": {
      const previous = s.edgesIn[node.slot] === 2;
      s.edgesOut[node.slot] = p ? 2 : 1;
      return p && !previous;
    }
    case "EQU":
      return p && read(s, node.value) === read(s, node.operand);
    case "NEQ":
      return p && read(s, node.value) !== read(s, node.operand);
    case "GRT":
      return p && read(s, node.value) > read(s, node.operand);
    case "LES":
      return p && read(s, node.value) < read(s, node.operand);
    case "GEQ":
      return p && read(s, node.value) >= read(s, node.operand);
    case "LEQ":
      return p && read(s, node.value) <= read(s, node.operand);
    case "pass":
      return p;
  }
}

/** Writes a timer's or counter's state, copying the tag only when something changes. */
function setTimerState(
  s: ScanState,
  ref: TagRef,
  t: LadderTag,
  acc: number,
  dn: boolean,
  tt: boolean | undefined,
  en: boolean,
): void {
  if (t.acc === acc && t.dn === dn && t.tt === tt && t.en === en) return;
  const w = writable(s, ref.name) as WorkingTag;
  w.acc = acc;
  w.dn = dn;
  if (tt !== undefined) w.tt = tt;
  w.en = en;
}

function presetOf(tag: LadderTag, preset: number | undefined): number {
  if (typeof tag.preset === "number") return tag.preset;
  return typeof preset === "number" ? preset : 0;
}

/**
 * Writes a value to a destination that can be written: PRE and ACC get it rounded
 * (halves upward) and at least 0, a plain tag gets it cut toward zero.
 */
function writeDestination(s: ScanState, ref: OperandRef, value: number): void {
  if (ref.kind !== "tag") return;
  const tag = writable(s, ref.name);
  if (tag === undefined) return;
  if (ref.member === "PRE") tag.preset = Math.max(0, Math.round(value));
  else if (ref.member === "ACC") tag.acc = Math.max(0, Math.round(value));
  else if (ref.member === undefined) tag.value = Math.trunc(value);
}

function execute(s: ScanState, out: CompiledOutput, q: boolean): void {
  const el = out.element;
  const name = out.name;
  switch (el.type) {
    case "OTE":
    case "OTL":
    case "OTU": {
      const tag = tagAt(s, out.target);
      if (tag === undefined) {
        const what = el.type === "OTE" ? "Coil" : el.type === "OTL" ? "Latch" : "Unlatch";
        return fault(s, `${what} references unknown tag "${name}".`);
      }
      const next = el.type === "OTE" ? (q ? 1 : 0) : q ? (el.type === "OTL" ? 1 : 0) : undefined;
      if (next !== undefined && tag.value !== next) (writable(s, name) as WorkingTag).value = next;
      return;
    }
    case "TON":
    case "TOF": {
      const t = tagAt(s, out.target);
      if (t === undefined) return fault(s, `Timer "${name}" is not declared.`);
      const preset = presetOf(t, el.preset);
      const running = (t.acc ?? 0) + s.elapsed;
      let acc: number;
      let dn: boolean;
      let tt: boolean;
      if (el.type === "TON") {
        acc = q ? Math.min(preset, running) : 0;
        dn = q && acc >= preset && preset > 0;
        tt = q && !dn;
      } else {
        acc = q ? 0 : Math.min(preset, running);
        tt = !q && acc < preset;
        dn = q || tt;
      }
      return setTimerState(s, out.target, t, acc, dn, tt, q);
    }
    case "CTU":
    case "CTD": {
      const t = tagAt(s, out.target);
      if (t === undefined) return fault(s, `Counter "${name}" is not declared.`);
      const preset = presetOf(t, el.preset);
      const previous = s.edgesIn[out.slot] === 2;
      s.edgesOut[out.slot] = q ? 2 : 1;
      const rising = q && !previous;
      let acc = t.acc ?? 0;
      if (rising) acc += el.type === "CTU" ? 1 : -1;
      const dn = el.type === "CTU" ? acc >= preset && preset > 0 : acc <= 0;
      return setTimerState(s, out.target, t, acc, dn, t.tt, q);
    }
    case "RES": {
      if (!s.index.has(name)) return fault(s, `Reset references unknown tag "${name}".`);
      if (q) {
        const t = writable(s, name) as WorkingTag;
        t.acc = 0;
        t.dn = false;
        t.tt = false;
      }
      return;
    }
    case "MOV": {
      if (!el.dest) return fault(s, "Move has no destination.");
      const problem = destinationFault(s, out.dest, el.dest);
      if (problem !== undefined) return fault(s, `Move: ${problem}`);
      if (q) writeDestination(s, out.dest, read(s, out.value));
      return;
    }
    case "ADD":
    case "SUB":
    case "MUL":
    case "DIV": {
      if (!el.dest) return fault(s, `${el.type} has no destination.`);
      const a = read(s, out.value);
      const b = read(s, out.operand);
      if (el.type === "DIV" && q && b === 0) return fault(s, `Divide: cannot divide ${String(a)} by zero.`);
      const problem = destinationFault(s, out.dest, el.dest);
      if (problem !== undefined) return fault(s, `${el.type}: ${problem}`);
      if (!q) return;
      const result = el.type === "ADD" ? a + b : el.type === "SUB" ? a - b : el.type === "MUL" ? a * b : a / b;
      writeDestination(s, out.dest, result);
      return;
    }
    case "JSR": {
      if (!q) return;
      const routine = s.routines.get(name.toLowerCase());
      if (routine === undefined) return fault(s, `JSR refers to "${name}", which is not a routine.`);
      runRoutine(s, routine, true);
      return;
    }
    default:
      return;
  }
}

function runRung(s: ScanState, rung: CompiledRung): void {
  const power = evaluate(s, rung.tree, true);
  s.rungPower[rung.slot] = power ? 2 : 1;
  for (const out of rung.outputs) {
    s.nodePower[out.slot] = power ? 2 : 1;
    execute(s, out, power);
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
  for (const rung of routine.rungs) runRung(s, rung);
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
  const work = tags.slice();
  const edgeStates = flagStates(edges, compiled.nodeSlots);
  const s: ScanState = {
    layout,
    index: layout.index,
    work,
    copied: new Uint8Array(work.length),
    tagsByName: () => new Map(layout.listed.map((i) => [(work[i] as LadderTag).name, work[i] as LadderTag])),
    routines: compiled.routines,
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
  const result = Object.freeze(layout.listed.map((i) => work[i] as LadderTag));
  // Without repeated names the result holds the layout's names in order, so the next scan can trust it.
  if (result.length === layout.names.length) layout.lists.add(result);
  return {
    tags: result,
    elementPower: new IdFlagView(compiled.nodeSlots, s.nodePower),
    rungPower: new IdFlagView(compiled.rungSlots, s.rungPower),
    edges: new IdFlagView(compiled.nodeSlots, s.edgesOut, edgeStates.others),
    errors: s.errors,
  };
}
