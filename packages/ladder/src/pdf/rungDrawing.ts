// Where each part of a rung goes on paper: the conditions as a grid of cells
// (series left to right, branch legs stacked), wires between them, the outputs
// in a column at the right rail. Pure geometry in cell units.

import type { LogicNode } from "../model/logicNode";
import type { LadderElement, Rung } from "../model/program";
import { toLogicTree } from "../model/toLogicTree";

export interface PlacedElement {
  readonly type: string;
  readonly tag: string;
  readonly col: number;
  readonly row: number;
}

/** A wire of the conditions from (col, row) to (col2, row2); cell edges are whole columns, rows are centre lines. */
export interface Wire {
  readonly col: number;
  readonly row: number;
  readonly col2: number;
  readonly row2: number;
}

export interface RungDrawing {
  /** Columns the conditions take; the outputs stand in the column after them. */
  readonly cols: number;
  readonly rows: number;
  readonly elements: readonly PlacedElement[];
  readonly outputs: readonly PlacedElement[];
  readonly wires: readonly Wire[];
}

interface Extent {
  cols: number;
  rows: number;
}

function extent(node: LogicNode): Extent {
  if (node.kind === "el") return { cols: 1, rows: 1 };
  const parts = node.children.map(extent);
  if (node.kind === "series") {
    return {
      cols: parts.reduce((sum, p) => sum + p.cols, 0),
      rows: Math.max(1, ...parts.map((p) => p.rows)),
    };
  }
  if (parts.length === 0) return { cols: 0, rows: 1 };
  return {
    cols: Math.max(...parts.map((p) => p.cols)),
    rows: parts.reduce((sum, p) => sum + p.rows, 0),
  };
}

function place(node: LogicNode, col: number, row: number, width: number, out: PlacedElement[], wires: Wire[]): void {
  if (node.kind === "el") {
    out.push({ type: node.type, tag: node.tag, col, row });
    return;
  }
  if (node.kind === "series") {
    let at = col;
    for (const child of node.children) {
      const size = extent(child);
      place(child, at, row, size.cols, out, wires);
      at += size.cols;
    }
    // A series narrower than its slot is wired on to the slot's end.
    if (at < col + width) wires.push({ col: at, row, col2: col + width, row2: row });
    return;
  }
  let legRow = row;
  for (const child of node.children) {
    const size = extent(child);
    place(child, col, legRow, width, out, wires);
    // A leg narrower than the branch is wired on to the branch's right side.
    if (child.kind !== "series" && size.cols < width) {
      wires.push({ col: col + size.cols, row: legRow, col2: col + width, row2: legRow });
    }
    if (legRow > row) {
      wires.push({ col, row, col2: col, row2: legRow });
      wires.push({ col: col + width, row, col2: col + width, row2: legRow });
    }
    legRow += size.rows;
  }
}

export function rungDrawing(rung: Rung): RungDrawing {
  const tree = toLogicTree(rung);
  const size = extent(tree);
  const cols = Math.max(1, size.cols);
  const elements: PlacedElement[] = [];
  const wires: Wire[] = [];
  place(tree, 0, 0, cols, elements, wires);
  const outputs = (rung.outputs ?? []).map((el: LadderElement, i) => ({
    type: el.type,
    tag: el.tag,
    col: cols,
    row: i,
  }));
  return { cols, rows: Math.max(size.rows, outputs.length, 1), elements, outputs, wires };
}
