// The condition side of a rung as a logic tree. A rung stored as branches gets its
// tree built once per rung object and remembered, so the editor, the monitor and
// the scan engine see the same container ids scan after scan and no new ids are
// drawn while a program runs.

import { type ElementNode, type LogicNode, type SeriesNode, parallelNode, seriesNode } from "./logicNode";
import { newNodeId } from "./nodeIds";
import type { LadderElement, Rung } from "./program";

const built = new WeakMap<Rung, LogicNode>();

/** The element node for a condition-side element, keeping its id. */
export function elementToNode(el: LadderElement): ElementNode {
  const node: { -readonly [K in keyof ElementNode]: ElementNode[K] } = {
    kind: "el",
    id: typeof el.id === "string" && el.id !== "" ? el.id : newNodeId("e"),
    type: el.type,
    tag: el.tag,
  };
  if (el.preset !== undefined) node.preset = el.preset;
  if (el.operand !== undefined) node.operand = el.operand;
  if (el.dest !== undefined) node.dest = el.dest;
  return node;
}

/**
 * The rung's `logic` when present; otherwise the tree of its non-empty legs: none
 * gives an empty series, one a series of its elements, more a series holding one
 * parallel node of series legs.
 */
export function toLogicTree(rung: Rung): LogicNode {
  if (rung.logic) return rung.logic;
  const known = built.get(rung);
  if (known) return known;
  const tree = buildTree(rung);
  built.set(rung, tree);
  return tree;
}

function buildTree(rung: Rung): SeriesNode {
  const branches: unknown = rung.branches;
  const legs = (Array.isArray(branches) ? (branches as Rung["branches"]) : []).filter(
    (leg) => Array.isArray(leg) && leg.length > 0,
  );
  if (legs.length === 0) return seriesNode();
  if (legs.length === 1) return seriesNode((legs[0] as readonly LadderElement[]).map(elementToNode));
  return seriesNode([parallelNode(legs.map((leg) => seriesNode(leg.map(elementToNode))))]);
}
