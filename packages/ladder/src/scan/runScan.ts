// One scan of the simulated controller: a pure function from a program, the tag
// values, the edge memory and the elapsed time to the next values, the power flow
// and the faults met. Nothing in a program stops a scan; faults become texts.
//
// Scan order:
//   entry routine -> rungs top to bottom -> tree (left rail power = true)
//                 -> outputs left to right, each with the rung's power
//                 -> a powered JSR runs its routine inline, then the next output

import type { LogicNode } from "../model/logicNode";
import type { LadderElement, LadderProgram, LadderRoutine, LadderTag, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { toLogicTree } from "../model/toLogicTree";
import { type WorkingTag, destinationProblem, writeDestination } from "./destination";
import { isTimerOrCounter, literalNumber, memberBit, memberValue } from "./operands";
import { type IdFlags, type ScanResult, routineCallLimit, routineCallLimitMessage } from "./scanResult";

interface ScanState {
  readonly table: Map<string, WorkingTag>;
  readonly routines: Map<string, LadderRoutine>;
  readonly edgesIn: IdFlags;
  readonly edgesOut: Record<string, boolean>;
  readonly elementPower: Record<string, boolean>;
  readonly rungPower: Record<string, boolean>;
  readonly errors: string[];
  readonly seen: Set<string>;
  readonly chain: string[];
  readonly elapsed: number;
  calls: number;
}

const noElements: readonly LadderElement[] = [];

function fault(s: ScanState, text: string): void {
  if (s.seen.has(text)) return;
  s.seen.add(text);
  s.errors.push(text);
}

function read(s: ScanState, text: string | undefined): number {
  if (text === undefined || text === "") return 0;
  const n = literalNumber(text);
  if (n !== undefined) return n;
  const dot = text.indexOf(".");
  const tag = s.table.get(dot > 0 ? text.slice(0, dot) : text);
  if (tag === undefined) return 0;
  if (dot > 0) return memberValue(tag, text.slice(dot + 1).toUpperCase());
  return isTimerOrCounter(tag) ? (tag.acc ?? 0) : tag.value;
}

function bit(s: ScanState, text: string | undefined): boolean {
  if (text === undefined || text === "") return false;
  const dot = text.indexOf(".");
  const tag = s.table.get(dot > 0 ? text.slice(0, dot) : text);
  if (tag === undefined) return false;
  if (dot > 0) return memberBit(tag, text.slice(dot + 1).toUpperCase());
  return isTimerOrCounter(tag) ? tag.dn === true : tag.value !== 0;
}

function compare(type: string, a: number, b: number): boolean {
  switch (type) {
    case "EQU":
      return a === b;
    case "NEQ":
      return a !== b;
    case "GRT":
      return a > b;
    case "LES":
      return a < b;
    case "GEQ":
      return a >= b;
    default:
      return a <= b;
  }
}

function evaluate(s: ScanState, node: LogicNode, p: boolean): boolean {
  let out: boolean;
  switch (node.kind) {
    case "series": {
      out = p;
      for (const child of node.children) out = evaluate(s, child, out);
      break;
    }
    case "parallel": {
      out = false;
      for (const child of node.children) if (evaluate(s, child, p)) out = true;
      break;
    }
    case "el": {
      switch (node.type) {
        case "XIC":
          out = p && bit(s, node.tag);
          break;
        case "XIO":
          out = p && !bit(s, node.tag);
          break;
        case "ONS": {
          const previous = s.edgesIn[node.id] === true;
          s.edgesOut[node.id] = p;
          out = p && !previous;
          break;
        }
        case "EQU":
        case "NEQ":
        case "GRT":
        case "LES":
        case "GEQ":
        case "LEQ":
          out = p && compare(node.type, read(s, node.tag), read(s, node.operand));
          break;
        default:
          out = p;
      }
      break;
    }
    default: {
      const unknown: never = node;
      void unknown;
      out = p;
    }
  }
  s.elementPower[node.id] = out;
  return out;
}

function presetOf(tag: WorkingTag, el: LadderElement): number {
  if (typeof tag.preset === "number") return tag.preset;
  if (typeof el.preset === "number") return el.preset;
  return 0;
}

function execute(s: ScanState, el: LadderElement, q: boolean): void {
  const name = el.tag ?? "";
  switch (el.type) {
    case "OTE":
    case "OTL":
    case "OTU": {
      const t = s.table.get(name);
      if (t === undefined) {
        const what = el.type === "OTE" ? "Coil" : el.type === "OTL" ? "Latch" : "Unlatch";
        fault(s, `${what} references unknown tag "${name}".`);
      } else if (el.type === "OTE") t.value = q ? 1 : 0;
      else if (q) t.value = el.type === "OTL" ? 1 : 0;
      return;
    }
    case "TON":
    case "TOF": {
      const t = s.table.get(name);
      if (t === undefined) return fault(s, `Timer "${name}" is not declared.`);
      const preset = presetOf(t, el);
      t.en = q;
      if (el.type === "TON") {
        if (q) {
          t.acc = Math.min(preset, (t.acc ?? 0) + s.elapsed);
          t.dn = t.acc >= preset && preset > 0;
          t.tt = !t.dn;
        } else {
          t.acc = 0;
          t.dn = false;
          t.tt = false;
        }
      } else if (q) {
        t.acc = 0;
        t.dn = true;
        t.tt = false;
      } else {
        t.acc = Math.min(preset, (t.acc ?? 0) + s.elapsed);
        t.tt = t.acc < preset;
        t.dn = t.tt;
      }
      return;
    }
    case "CTU":
    case "CTD": {
      const t = s.table.get(name);
      if (t === undefined) return fault(s, `Counter "${name}" is not declared.`);
      const preset = presetOf(t, el);
      const previous = s.edgesIn[el.id] === true;
      s.edgesOut[el.id] = q;
      const rising = q && !previous;
      if (el.type === "CTU") {
        if (rising) t.acc = (t.acc ?? 0) + 1;
        t.dn = (t.acc ?? 0) >= preset && preset > 0;
      } else {
        if (rising) t.acc = (t.acc ?? 0) - 1;
        t.dn = (t.acc ?? 0) <= 0;
      }
      t.en = q;
      return;
    }
    case "RES": {
      const t = s.table.get(name);
      if (t === undefined) return fault(s, `Reset references unknown tag "${name}".`);
      if (q) {
        t.acc = 0;
        t.dn = false;
        t.tt = false;
      }
      return;
    }
    case "MOV": {
      if (!el.dest) return fault(s, "Move has no destination.");
      const problem = destinationProblem(el.dest, s.table);
      if (problem !== undefined) return fault(s, `Move: ${problem}`);
      if (q) writeDestination(el.dest, read(s, el.tag), s.table);
      return;
    }
    case "ADD":
    case "SUB":
    case "MUL":
    case "DIV": {
      if (!el.dest) return fault(s, `${el.type} has no destination.`);
      const a = read(s, el.tag);
      const b = read(s, el.operand);
      if (el.type === "DIV" && q && b === 0) return fault(s, `Divide: cannot divide ${String(a)} by zero.`);
      const problem = destinationProblem(el.dest, s.table);
      if (problem !== undefined) return fault(s, `${el.type}: ${problem}`);
      if (!q) return;
      const result = el.type === "ADD" ? a + b : el.type === "SUB" ? a - b : el.type === "MUL" ? a * b : a / b;
      writeDestination(el.dest, result, s.table);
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

function runRung(s: ScanState, rung: Rung): void {
  const power = evaluate(s, toLogicTree(rung), true);
  s.rungPower[rung.id] = power;
  const outputs = Array.isArray(rung.outputs) ? rung.outputs : noElements;
  for (const out of outputs) {
    s.elementPower[out.id] = power;
    execute(s, out, power);
  }
}

function runRoutine(s: ScanState, routine: LadderRoutine, called: boolean): void {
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
  const rungs = Array.isArray(routine.rungs) ? routine.rungs : [];
  for (const rung of rungs) runRung(s, rung);
  s.chain.pop();
}

/** Runs one scan. The tags, the edge memory and the program given are not changed. */
export function runScan(
  program: LadderProgram,
  tags: readonly LadderTag[],
  edges: IdFlags,
  elapsedMs: number,
): ScanResult {
  const table = new Map<string, WorkingTag>();
  const order: string[] = [];
  for (const tag of tags) {
    if (!table.has(tag.name)) order.push(tag.name);
    table.set(tag.name, { ...tag });
  }
  const edgesOut: Record<string, boolean> = Object.create(null);
  for (const id of Object.keys(edges)) edgesOut[id] = edges[id] === true;
  const routineList = routinesOf(program);
  const routines = new Map<string, LadderRoutine>();
  for (const routine of routineList) routines.set(String(routine.name).toLowerCase(), routine);
  const s: ScanState = {
    table,
    routines,
    edgesIn: edges,
    edgesOut,
    elementPower: Object.create(null),
    rungPower: Object.create(null),
    errors: [],
    seen: new Set(),
    chain: [],
    elapsed: elapsedMs,
    calls: 0,
  };
  const entry = routineList[0];
  if (entry !== undefined) runRoutine(s, entry, false);
  return {
    tags: order.map((name) => table.get(name) as WorkingTag),
    elementPower: s.elementPower,
    rungPower: s.rungPower,
    edges: s.edgesOut,
    errors: s.errors,
  };
}
