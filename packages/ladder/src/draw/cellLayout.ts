// The rung canvas's grid: a cell is four rows (tag, symbol, detail, address) 66 px
// high; the wire runs at a fixed height through every cell, gap and wire piece, so
// legs of a branch line up however their contents differ.

import type { LogicNode } from "../model/logicNode";

export const CELL_WIDTH = 74;
export const ROW_HEIGHTS = { tag: 13, symbol: 32, detail: 11, address: 10 } as const;
export const CELL_HEIGHT = 66;
/** The wire's top edge from a cell's top; it is 2 px high. */
export const WIRE_TOP = 28;
/** The wire's centre from a cell's top. */
export const WIRE_CENTRE = 29;
export const GAP_WIDTH = 20;

export const ladderColours = {
  wire: "#334155",
  powered: "#22c55e",
  selection: "#2891FF",
  tagText: "#0f172a",
  noTag: "#B3382C",
  detail: "#64748b",
  address: "#1B7F84",
  frame: "#C9D2DC",
  running: "#16A34A",
} as const;

/** The height a node takes: an instruction one cell, a series its tallest child, a branch its legs stacked. */
export function heightOf(node: LogicNode): number {
  if (node.kind === "el") return CELL_HEIGHT;
  const heights = node.children.map(heightOf);
  if (node.kind === "series") return Math.max(CELL_HEIGHT, ...heights);
  return heights.reduce((sum, h) => sum + h, 0);
}

/** A branch's two rails: from 1 px above the first leg's wire to the last leg's wire. */
export function branchRails(legs: readonly LogicNode[]): { top: number; height: number } {
  let above = 0;
  let last = WIRE_CENTRE;
  legs.forEach((leg, i) => {
    if (i === legs.length - 1) last = WIRE_CENTRE + above;
    above += heightOf(leg);
  });
  const first = WIRE_CENTRE;
  return { top: first - 1, height: Math.max(2, last - first) + 2 };
}

/** The rung body's height: at least one cell, else the tree's. */
export function rungBodyHeight(tree: LogicNode): number {
  return Math.max(CELL_HEIGHT, heightOf(tree));
}

/** What a cell's detail row says about an instruction. */
export function cellDetail(el: { type: string; preset?: number; operand?: string; dest?: string }): string {
  if (el.preset !== undefined) return `${el.type} ${el.preset}`;
  if (el.operand) return `${el.type} ${el.operand}`;
  if (el.dest) return `${el.type} → ${el.dest}`;
  return el.type;
}

/** The tag name a tag text refers to: the text before the first ".". */
export function baseTagName(text: string): string {
  const dot = text.indexOf(".");
  return dot < 0 ? text : text.slice(0, dot);
}

/** Addresses by tag name, for the cells' address row. */
export function addressIndex(tags: readonly { name: string; address?: string }[]): ReadonlyMap<string, string> {
  const index = new Map<string, string>();
  for (const tag of tags) if (tag.address && !index.has(tag.name)) index.set(tag.name, tag.address);
  return index;
}

/** The address a cell shows for its tag text, or "" when the tag is unknown or has none. */
export function cellAddress(tagText: string, addresses: ReadonlyMap<string, string>): string {
  return addresses.get(baseTagName(tagText)) ?? "";
}

/**
 * A cell's live value for a tag named by its exact text: a timer's accumulated and
 * preset time in seconds, a counter's count and preset, a number's value; "" otherwise.
 */
export function liveValueText(
  tagText: string,
  tags: readonly { name: string; type: string; value: number; acc?: number; preset?: number }[],
  instructionPreset?: number,
): string {
  const tag = tags.find((t) => t.name === tagText);
  if (!tag) return "";
  const preset = tag.preset ?? instructionPreset ?? 0;
  if (tag.type === "TIMER") return `${((tag.acc ?? 0) / 1000).toFixed(1)} / ${(preset / 1000).toFixed(1)} s`;
  if (tag.type === "COUNTER") return `${tag.acc ?? 0} / ${preset}`;
  if (tag.type === "INT") return String(tag.value);
  return "";
}

/** A rung's number as the read-only view prints it: three digits, "001". */
export function rungNumber(index: number): string {
  return String(index + 1).padStart(3, "0");
}
