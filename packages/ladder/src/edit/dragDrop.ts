// Drag and drop on the rung canvas: the page's own payload, the gap nearest the
// pointer and what a drop on a network does.

import type { TreePath } from "../model/logicNode";
import type { LadderProgram } from "../model/program";
import type { EditResult, EditingState } from "./editingState";
import { insertInstruction } from "./instructionEdits";
import { moveInstruction } from "./moveInstruction";
import { isOutputType } from "./newElement";

/** One per page: set when a drag starts, cleared when it ends or is dropped. */
export type DragPayload =
  | { readonly kind: "new"; readonly type: string }
  | {
      readonly kind: "element";
      readonly rungId: string;
      readonly elementId: string;
      readonly type: string;
      readonly isOutput: boolean;
    }
  | { readonly kind: "rung"; readonly rungId: string };

/** A gap's place in its network: the series path and the gap index. */
export interface GapSpot {
  readonly p: TreePath;
  readonly i: number;
}

/** A drawn gap: its spot and its box in page pixels. */
export interface GapBox {
  readonly spot: GapSpot;
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

/** The text of a gap's `data-gap` attribute. */
export function gapAttribute(spot: GapSpot): string {
  return JSON.stringify({ p: spot.p, i: spot.i });
}

/** A `data-gap` text read back; undefined for anything that is not one. */
export function readGapAttribute(text: string | null): GapSpot | undefined {
  if (!text) return undefined;
  try {
    const value: unknown = JSON.parse(text);
    if (typeof value !== "object" || value === null) return undefined;
    const { p, i } = value as { p?: unknown; i?: unknown };
    if (!Array.isArray(p) || !p.every((n) => Number.isInteger(n) && (n as number) >= 0)) return undefined;
    if (!Number.isInteger(i) || (i as number) < 0) return undefined;
    return { p: p as number[], i: i as number };
  } catch {
    return undefined;
  }
}

/**
 * The gap whose centre is closest to the pointer, vertical distance weighing
 * three times the horizontal (dx² + 9·dy²); gaps without a size are skipped,
 * the first wins a tie.
 */
export function nearestGap(gaps: readonly GapBox[], x: number, y: number): GapSpot | undefined {
  let best: GapSpot | undefined;
  let bestDistance = Infinity;
  for (const gap of gaps) {
    if (gap.width <= 0 || gap.height <= 0) continue;
    const dx = gap.left + gap.width / 2 - x;
    const dy = gap.top + gap.height / 2 - y;
    const distance = dx * dx + 9 * dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = gap.spot;
    }
  }
  return best;
}

/** Where a drop on a network lands: a gap of its logic, or its output column. */
export type DropTarget =
  { readonly rungId: string; readonly gap: GapSpot | undefined } | { readonly rungId: string; readonly output: true };

/** Whether the output column takes this payload itself (else it goes to the nearest gap). */
export function dropsAsOutput(payload: DragPayload): boolean {
  if (payload.kind === "new") return isOutputType(payload.type);
  return payload.kind === "element" && payload.isOutput;
}

/**
 * A drop of the page's payload on a network: a palette instruction is inserted
 * (coils among the outputs), a dragged instruction or coil moves; network
 * payloads are not for networks. A collapsed network opens.
 */
export function dropOnNetwork(
  program: LadderProgram,
  editing: EditingState,
  payload: DragPayload,
  target: DropTarget,
): EditResult {
  if (payload.kind !== "rung" && editing.collapsed.includes(target.rungId)) {
    // A collapsed network that takes a drop opens.
    editing = { ...editing, collapsed: editing.collapsed.filter((id) => id !== target.rungId) };
  }
  const gap = "gap" in target ? (target.gap ?? { p: [], i: 0 }) : { p: [], i: 0 };
  switch (payload.kind) {
    case "rung":
      return { program, editing };
    case "new":
      return insertInstruction(program, editing, target.rungId, gap.p, gap.i, payload.type, { open: false });
    case "element": {
      const moved = { id: payload.elementId, rungId: payload.rungId };
      if (payload.isOutput) return moveInstruction(program, editing, moved, { rungId: target.rungId, output: true });
      return moveInstruction(program, editing, moved, { rungId: target.rungId, path: gap.p, index: gap.i });
    }
  }
}
