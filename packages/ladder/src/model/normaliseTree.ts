// The normal form every tree edit passes through: nested series and nested
// parallels are flattened, one-leg branches are unwrapped, branches of nothing but
// wires vanish. Empty legs beside real ones stay: they are bypass wires.

import { type LogicNode, type ParallelNode, type SeriesNode, seriesNode } from "./logicNode";

export function normaliseTree(node: LogicNode): LogicNode {
  switch (node.kind) {
    case "el":
      return node;
    case "series":
      return normaliseSeries(node);
    case "parallel":
      return normaliseParallel(node);
    default: {
      const unknown: never = node;
      return unknown;
    }
  }
}

function normaliseSeries(node: SeriesNode): SeriesNode {
  const kids = node.children.map(normaliseTree);
  const spliced: LogicNode[] = [];
  for (const child of kids) {
    if (child.kind === "series") spliced.push(...child.children);
    else spliced.push(child);
  }
  const out: LogicNode[] = [];
  for (const child of spliced) {
    if (child.kind === "parallel" && child.children.length === 1) {
      const leg = child.children[0] as LogicNode;
      if (leg.kind === "series") out.push(...leg.children);
      else out.push(leg);
    } else {
      out.push(child);
    }
  }
  return sameNodes(out, node.children) ? node : { ...node, children: out };
}

function normaliseParallel(node: ParallelNode): LogicNode {
  const legs: LogicNode[] = [];
  for (const child of node.children.map(normaliseTree)) {
    if (child.kind === "parallel") legs.push(...child.children);
    else legs.push(child);
  }
  if (legs.every(isEmptySeries)) return seriesNode();
  if (legs.length === 1) {
    const leg = legs[0] as LogicNode;
    if (leg.kind === "series" && leg.children.length === 1) return leg.children[0] as LogicNode;
    return leg;
  }
  return sameNodes(legs, node.children) ? node : { ...node, children: legs };
}

function isEmptySeries(node: LogicNode): boolean {
  return node.kind === "series" && node.children.length === 0;
}

function sameNodes(a: readonly LogicNode[], b: readonly LogicNode[]): boolean {
  return a.length === b.length && a.every((n, i) => n === b[i]);
}
