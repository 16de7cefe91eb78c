// Editing operations on a rung's logic tree. Each takes a tree and gives a new one;
// the input is never changed, and every edited result is normalised. An operation
// that does not apply gives the input back unchanged.

import {
  type ContainerNode,
  type ElementFields,
  type LogicNode,
  type TreePath,
  isContainer,
  nodeAt,
  parallelNode,
  pathOf,
  seriesNode,
} from "./logicNode";
import { normaliseTree } from "./normaliseTree";

export type BranchSide = "left" | "right";

/** Rebuilds the tree along a path, replacing the node there (null removes it). */
function replaceAt(root: LogicNode, path: TreePath, replacement: LogicNode | null): LogicNode | null {
  if (path.length === 0) return replacement;
  if (!isContainer(root)) return root;
  const [index, ...rest] = path as [number, ...number[]];
  const child = root.children[index];
  if (child === undefined) return root;
  const next = replaceAt(child, rest, replacement);
  const children = root.children.slice();
  if (next === null) children.splice(index, 1);
  else children[index] = next;
  return { ...root, children };
}

function withChildren(node: ContainerNode, children: readonly LogicNode[]): ContainerNode {
  return { ...node, children };
}

function replaced(root: LogicNode, path: TreePath, replacement: LogicNode | null): LogicNode {
  return normaliseTree(replaceAt(root, path, replacement) ?? seriesNode());
}

function pathsEqual(a: TreePath, b: TreePath): boolean {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

function startsWith(path: TreePath, prefix: TreePath): boolean {
  return prefix.length <= path.length && prefix.every((v, i) => v === path[i]);
}

/** Inserts a node into the container at a path, at the index clamped to its children. */
export function insertNode(root: LogicNode, containerPath: TreePath, index: number, node: LogicNode): LogicNode {
  const target = nodeAt(root, containerPath);
  if (!isContainer(target)) return root;
  const at = Math.max(0, Math.min(index, target.children.length));
  const children = target.children.slice();
  children.splice(at, 0, node);
  return replaced(root, containerPath, withChildren(target, children));
}

/** Removes the node at a path; the empty path gives a new empty series. */
export function removeAt(root: LogicNode, path: TreePath): LogicNode {
  if (path.length === 0) return seriesNode();
  const parentPath = path.slice(0, -1);
  const index = path[path.length - 1] as number;
  const parent = nodeAt(root, parentPath);
  if (!isContainer(parent) || index < 0 || index >= parent.children.length) return root;
  return replaced(root, path, null);
}

/** Removes the node with an id; the root cannot be removed this way. */
export function removeNode(root: LogicNode, id: string): LogicNode {
  const path = pathOf(root, id);
  if (path === undefined || path.length === 0) return root;
  return removeAt(root, path);
}

/** Puts a span of a series' children into a new branch beside an empty leg. */
export function wrapInBranch(root: LogicNode, seriesPath: TreePath, from: number, to: number): LogicNode {
  const series = nodeAt(root, seriesPath);
  if (series === undefined || series.kind !== "series") return root;
  const lo = Math.max(0, Math.min(from, to));
  const hi = Math.max(from, to);
  const span = series.children.slice(lo, hi + 1);
  if (span.length === 0) return root;
  const only = span.length === 1 ? span[0] : undefined;
  const firstLeg = only !== undefined && isContainer(only) ? only : seriesNode(span);
  const branch = parallelNode([firstLeg, seriesNode()]);
  const children = [...series.children.slice(0, lo), branch, ...series.children.slice(lo + span.length)];
  return replaced(root, seriesPath, withChildren(series, children));
}

/** Appends an empty leg to the branch at a path. */
export function addLeg(root: LogicNode, parallelPath: TreePath): LogicNode {
  const branch = nodeAt(root, parallelPath);
  if (branch === undefined || branch.kind !== "parallel") return root;
  return replaced(root, parallelPath, withChildren(branch, [...branch.children, seriesNode()]));
}

/** Merges instruction fields into the element node with an id. */
export function updateElement(root: LogicNode, id: string, fields: ElementFields): LogicNode {
  const path = pathOf(root, id);
  if (path === undefined) return root;
  const node = nodeAt(root, path);
  if (node === undefined || node.kind !== "el") return root;
  return replaced(root, path, { ...node, ...fields, kind: "el", id: node.id });
}

/** The branch at a path together with the series that holds it, when it sits in one. */
function branchInSeries(root: LogicNode, branchPath: TreePath) {
  if (branchPath.length === 0) return undefined;
  const parentPath = branchPath.slice(0, -1);
  const parent = nodeAt(root, parentPath);
  const branch = nodeAt(root, branchPath);
  if (parent === undefined || parent.kind !== "series") return undefined;
  if (branch === undefined || branch.kind !== "parallel") return undefined;
  return { parentPath, parent, branch, index: branchPath[branchPath.length - 1] as number };
}

/** Moves the branch's edge outwards: the neighbour on that side joins its first leg. */
export function growBranch(root: LogicNode, branchPath: TreePath, side: BranchSide): LogicNode {
  const found = branchInSeries(root, branchPath);
  if (!found) return root;
  const { parentPath, parent, branch, index } = found;
  const neighbourIndex = side === "left" ? index - 1 : index + 1;
  const neighbour = parent.children[neighbourIndex];
  const firstLeg = branch.children[0];
  if (neighbour === undefined || firstLeg === undefined) return root;
  const leg = firstLeg.kind === "series" ? firstLeg : seriesNode([firstLeg]);
  const legChildren = side === "left" ? [neighbour, ...leg.children] : [...leg.children, neighbour];
  const grown = withChildren(branch, [withChildren(leg, legChildren), ...branch.children.slice(1)]);
  const children = parent.children.slice();
  children[index] = grown;
  children.splice(neighbourIndex, 1);
  return replaced(root, parentPath, withChildren(parent, children));
}

/** Moves the branch's edge inwards: the end node of its first leg moves out beside it. */
export function shrinkBranch(root: LogicNode, branchPath: TreePath, side: BranchSide): LogicNode {
  const found = branchInSeries(root, branchPath);
  if (!found) return root;
  const { parentPath, parent, branch, index } = found;
  const firstLeg = branch.children[0];
  if (firstLeg === undefined) return root;
  const leg = firstLeg.kind === "series" ? firstLeg : seriesNode([firstLeg]);
  if (leg.children.length === 0) return root;
  const moved = (side === "left" ? leg.children[0] : leg.children[leg.children.length - 1]) as LogicNode;
  const rest = side === "left" ? leg.children.slice(1) : leg.children.slice(0, -1);
  const shrunk = withChildren(branch, [withChildren(leg, rest), ...branch.children.slice(1)]);
  const children = parent.children.slice();
  children[index] = shrunk;
  children.splice(side === "left" ? index : index + 1, 0, moved);
  return replaced(root, parentPath, withChildren(parent, children));
}

/** Moves a node into a container at an index, as a drag and drop does. */
export function moveNode(root: LogicNode, fromPath: TreePath, toPath: TreePath, index: number): LogicNode {
  if (fromPath.length === 0 || startsWith(toPath, fromPath)) return root;
  const node = nodeAt(root, fromPath);
  if (node === undefined) return root;
  const fromParent = fromPath.slice(0, -1);
  const fromIndex = fromPath[fromPath.length - 1] as number;
  const sameParent = pathsEqual(fromParent, toPath);
  if (sameParent && (index === fromIndex || index === fromIndex + 1)) return root;
  const target = nodeAt(root, toPath);
  const targetId = isContainer(target) ? target.id : undefined;
  const without = removeAt(root, fromPath);
  const newPath = (targetId !== undefined ? pathOf(without, targetId) : undefined) ?? [];
  const at = sameParent && fromIndex < index ? Math.max(0, index - 1) : index;
  return insertNode(without, newPath, at, node);
}

/** Replaces a branch by one series of its legs' contents; an empty branch goes. */
export function dissolveBranch(root: LogicNode, parallelPath: TreePath): LogicNode {
  const branch = nodeAt(root, parallelPath);
  if (branch === undefined || branch.kind !== "parallel") return root;
  const contents = branch.children.flatMap((leg) => (leg.kind === "series" ? leg.children : [leg]));
  return replaced(root, parallelPath, contents.length > 0 ? seriesNode(contents) : null);
}
