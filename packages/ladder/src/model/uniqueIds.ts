// Id repair: every rung, element, output and tree node of a program must carry an
// id of its own, because scan power and edge memory are keyed by id.

import type { LogicNode } from "./logicNode";
import { newNodeId, reserveNodeId } from "./nodeIds";
import type { LadderElement, LadderProgram, LadderRoutine, Rung } from "./program";

/** Keeps an unused id (recording it), else draws a fresh one with the prefix. */
function claimId(id: unknown, prefix: string, used: Set<string>): string {
  if (typeof id === "string" && id !== "" && !used.has(id)) {
    used.add(id);
    reserveNodeId(id);
    return id;
  }
  const fresh = newNodeId(prefix);
  used.add(fresh);
  return fresh;
}

function fixElement(el: LadderElement, prefix: string, used: Set<string>): LadderElement {
  const id = claimId(el.id, prefix, used);
  return id === el.id ? el : { ...el, id };
}

function fixNode(node: LogicNode, used: Set<string>): LogicNode {
  const id = claimId(node.id, node.kind === "el" ? "e" : node.kind.charAt(0), used);
  if (node.kind === "el") return id === node.id ? node : { ...node, id };
  const children = node.children.map((child) => fixNode(child, used));
  const same = id === node.id && children.every((child, i) => child === node.children[i]);
  return same ? node : { ...node, id, children };
}

function sameList<T>(a: readonly T[], b: readonly T[]): boolean {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

/**
 * The rung with every id examined in order (the rung, its tree or its branch
 * elements, its outputs): an unused id stays and is recorded in `used` and in the
 * page registry; a missing or repeated one is replaced. Unchanged rungs come back
 * as the same object.
 */
export function ensureUniqueIds(rung: Rung, used: Set<string>): Rung {
  const id = claimId(rung.id, "r", used);
  let logic = rung.logic;
  let branches = rung.branches;
  if (rung.logic) {
    logic = fixNode(rung.logic, used);
  } else if (Array.isArray(rung.branches)) {
    const legs: Rung["branches"] = rung.branches;
    const fixed = legs.map((leg) => {
      const legFixed = leg.map((el) => fixElement(el, "e", used));
      return sameList(legFixed, leg) ? leg : legFixed;
    });
    branches = sameList(fixed, legs) ? rung.branches : fixed;
  }
  const outputsIn = Array.isArray(rung.outputs) ? rung.outputs : [];
  const fixedOutputs = outputsIn.map((el) => fixElement(el, "o", used));
  const outputs = sameList(fixedOutputs, outputsIn) ? rung.outputs : fixedOutputs;
  if (id === rung.id && logic === rung.logic && branches === rung.branches && outputs === rung.outputs) return rung;
  return { ...rung, id, branches, outputs, ...(logic ? { logic } : {}) };
}

/**
 * The program with unique ids throughout, one set for the whole program. A
 * program with routines gets `rungs` mirroring its entry routine again.
 */
export function withUniqueIds(program: LadderProgram): LadderProgram {
  const used = new Set<string>();
  const fixRungs = (rungs: readonly Rung[]): readonly Rung[] => {
    const fixed = rungs.map((rung) => ensureUniqueIds(rung, used));
    return sameList(fixed, rungs) ? rungs : fixed;
  };
  const routines: unknown = program.routines;
  if (Array.isArray(routines) && routines.length > 0) {
    const fixedRoutines = (routines as readonly LadderRoutine[]).map((routine) => {
      const rungs = fixRungs(Array.isArray(routine.rungs) ? routine.rungs : []);
      return rungs === routine.rungs ? routine : { ...routine, rungs };
    });
    const entry = fixedRoutines[0] as LadderRoutine;
    if (sameList(fixedRoutines, routines as readonly LadderRoutine[]) && program.rungs === entry.rungs) return program;
    return { ...program, routines: fixedRoutines, rungs: entry.rungs };
  }
  const rungs = fixRungs(Array.isArray(program.rungs) ? program.rungs : []);
  return rungs === program.rungs ? program : { ...program, rungs };
}
