// The rung logic tree: series nodes conduct one child after the other (AND),
// parallel nodes leg beside leg (OR), element nodes are condition instructions.
// A position in a tree is a path of child indexes from the root.

import { newNodeId } from "./nodeIds";

export interface SeriesNode {
  readonly kind: "series";
  readonly id: string;
  readonly children: readonly LogicNode[];
}

export interface ParallelNode {
  readonly kind: "parallel";
  readonly id: string;
  readonly children: readonly LogicNode[];
}

export interface ElementNode {
  readonly kind: "el";
  readonly id: string;
  readonly type: string;
  readonly tag: string;
  readonly preset?: number;
  readonly operand?: string;
  readonly dest?: string;
}

export type ContainerNode = SeriesNode | ParallelNode;
export type LogicNode = ContainerNode | ElementNode;
export type TreePath = readonly number[];

/** The instruction fields an element node carries besides its kind and id. */
export type ElementFields = Partial<Omit<ElementNode, "kind" | "id">>;

export function isContainer(node: LogicNode | undefined): node is ContainerNode {
  return node !== undefined && (node.kind === "series" || node.kind === "parallel");
}

export function seriesNode(children: readonly LogicNode[] = []): SeriesNode {
  return { kind: "series", id: newNodeId("s"), children };
}

export function parallelNode(children: readonly LogicNode[] = []): ParallelNode {
  return { kind: "parallel", id: newNodeId("p"), children };
}

export function elementNode(type: string, tag = "", extra: ElementFields = {}): ElementNode {
  return { kind: "el", id: newNodeId("e"), type, tag, ...extra };
}

/** The node at a path, or undefined when a step passes through an element or a missing index. */
export function nodeAt(root: LogicNode, path: TreePath): LogicNode | undefined {
  let node: LogicNode | undefined = root;
  for (const index of path) {
    if (!isContainer(node)) return undefined;
    node = node.children[index];
  }
  return node;
}

/** The path of the node with an id, searching depth-first, a node before its children. */
export function pathOf(root: LogicNode, id: string): TreePath | undefined {
  if (root.id === id) return [];
  if (!isContainer(root)) return undefined;
  for (let i = 0; i < root.children.length; i++) {
    const child = root.children[i];
    if (child === undefined) continue;
    const sub = pathOf(child, id);
    if (sub) return [i, ...sub];
  }
  return undefined;
}

/** The element nodes of a tree from left to right. */
export function elementsOf(node: LogicNode): ElementNode[] {
  const out: ElementNode[] = [];
  const walk = (n: LogicNode): void => {
    if (n.kind === "el") out.push(n);
    else for (const child of n.children) walk(child);
  };
  walk(node);
  return out;
}
