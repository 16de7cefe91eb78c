// The condition side of one rung drawn from its logic tree: series left to right
// with a gap before, between and after the children and a wire to the row's end,
// branches as legs stacked between two rails that meet every leg's wire.

import {
  type LogicNode,
  type SeriesNode,
  type TreePath,
  CELL_HEIGHT,
  GAP_WIDTH,
  WIRE_TOP,
  branchRails,
  gapAttribute,
  heightOf,
  ladderColours,
} from "@kirv/ladder";
import type { BranchEdge, BranchSide, InsertionCaret } from "@kirv/ladder";
import { type CSSProperties, memo } from "react";
import type { CanvasActions, CanvasView } from "./canvasTypes";
import { gapDrag } from "./gapDrag";
import { InstructionCell } from "./InstructionCell";

interface NodeProps {
  node: LogicNode;
  path: TreePath;
  rungId: string;
  view: CanvasView;
  actions: CanvasActions;
}

const wireColour = (powered: boolean) => (powered ? ladderColours.powered : ladderColours.wire);

/**
 * The wire colour of what is inside: a series or the coil column sets it, so the
 * wires and gaps in it follow its power without drawing again.
 */
export const wireStyle = (powered: boolean) => ({ "--wire": wireColour(powered) }) as CSSProperties;
const wireFill = `var(--wire, ${ladderColours.wire})`;

/** A 2 px wire at the cell's wire height, filling its box across. */
export const Wire = memo(function Wire({ grow = false, minWidth }: { grow?: boolean; minWidth?: number }) {
  return (
    <span
      data-wire
      className={grow ? "relative block flex-1 self-stretch" : "relative block self-stretch"}
      style={{ minWidth, height: CELL_HEIGHT }}
    >
      <span className="absolute inset-x-0 h-[2px]" style={{ top: WIRE_TOP, background: wireFill }} />
    </span>
  );
});

/** The bar that joins parallel coils, from the first coil's wire to the last's. */
export function CoilBar({ coils, powered }: { coils: number; powered: boolean }) {
  return (
    <span
      data-coil-bar
      className="absolute left-0 w-[2px]"
      style={{
        top: WIRE_TOP,
        height: (coils - 1) * CELL_HEIGHT + 2,
        background: powered ? ladderColours.powered : ladderColours.wire,
      }}
    />
  );
}

interface GapProps {
  gap: InsertionCaret;
  view: CanvasView;
  actions: CanvasActions;
}

/** A gap draws again only when the editing state or its place changes, not on a scan. */
function sameGap(a: GapProps, b: GapProps): boolean {
  return (
    a.gap.rungId === b.gap.rungId &&
    a.gap.seriesId === b.gap.seriesId &&
    a.gap.index === b.gap.index &&
    a.gap.path.join() === b.gap.path.join() &&
    a.view.editing === b.view.editing &&
    a.view.watch === b.view.watch &&
    a.actions === b.actions
  );
}

const Gap = memo(function Gap({ gap, view, actions }: GapProps) {
  if (view.watch) return <Wire minWidth={GAP_WIDTH} />;
  const caret = view.editing.caret;
  const here =
    caret !== null && caret.rungId === gap.rungId && caret.seriesId === gap.seriesId && caret.index === gap.index;
  const anchor = view.editing.branchAnchor;
  const anchored =
    anchor !== null && anchor.rungId === gap.rungId && anchor.seriesId === gap.seriesId && anchor.index === gap.index;
  const series = gapAttribute({ p: gap.path, i: 0 });
  return (
    <button
      type="button"
      aria-label={`Insert point ${gap.index + 1}`}
      aria-pressed={here}
      data-gap={gapAttribute({ p: gap.path, i: gap.index })}
      data-gap-series={series}
      data-gap-index={gap.index}
      data-caret={here}
      onClick={(event) => {
        event.stopPropagation();
        actions.clickGap(gap);
      }}
      onPointerDown={(event) => {
        if (event.button === 0) gapDrag.begin(gap, event.currentTarget);
      }}
      onPointerEnter={(event) => gapDrag.enter(gap, event.currentTarget)}
      onPointerUp={() => {
        const from = gapDrag.finish(gap);
        if (from) actions.dragBranch(from, gap.index);
      }}
      title="Click to put the insertion point here · drop an instruction · drag to another gap to draw a branch"
      className="group relative block shrink-0 cursor-pointer p-0"
      style={{ width: GAP_WIDTH, height: CELL_HEIGHT }}
    >
      <span className="absolute inset-x-0 h-[2px]" style={{ top: WIRE_TOP, background: wireFill }} />
      <span className="absolute inset-x-[3px] inset-y-[2px] rounded-[2px] group-hover:bg-[#2891FF]/15 group-data-[drag-between=true]:bg-[rgba(40,145,255,0.3)] group-data-[drag-from=true]:bg-[rgba(40,145,255,0.6)] group-data-[drop-hint=true]:bg-[rgba(40,145,255,0.9)]" />
      {(here || anchored) && (
        <span
          data-caret-bar
          className="absolute left-1/2 w-[3px] -translate-x-1/2 group-data-[drop-hint=true]:hidden group-data-[drag-from=true]:hidden"
          style={{ top: 13, height: 32, background: anchored ? "#35B6BB" : ladderColours.selection }}
        />
      )}
    </button>
  );
}, sameGap);

function SeriesView({ node, path, rungId, view, actions }: NodeProps & { node: SeriesNode }) {
  const gap = (index: number): InsertionCaret => ({ rungId, seriesId: node.id, index, path });
  const powered = view.running && view.elementPower.get(node.id) === true;
  return (
    <div className="flex flex-[1_0_auto] items-start" data-series={node.id} style={wireStyle(powered)}>
      <Gap gap={gap(0)} view={view} actions={actions} />
      {node.children.map((child, i) => (
        <div key={child.id} className="flex shrink-0 items-start">
          <NodeView node={child} path={[...path, i]} rungId={rungId} view={view} actions={actions} />
          <Gap gap={gap(i + 1)} view={view} actions={actions} />
        </div>
      ))}
      <Wire grow minWidth={node.children.length === 0 ? 40 : undefined} />
    </div>
  );
}

export function NodeView({ node, path, rungId, view, actions }: NodeProps) {
  if (node.kind === "el") {
    return <InstructionCell element={node} rungId={rungId} view={view} actions={actions} />;
  }
  if (node.kind === "series") {
    return <SeriesView node={node} path={path} rungId={rungId} view={view} actions={actions} />;
  }
  return <BranchView node={node} path={path} rungId={rungId} view={view} actions={actions} />;
}

const edgeTitles = {
  leftOut: "Move the left edge out, take in the contact before",
  leftIn: "Move the left edge in, release the first contact",
  rightIn: "Move the right edge in, release the last contact",
  rightOut: "Move the right edge out, take in the contact after",
} as const;

function BranchView({ node, path, rungId, view, actions }: NodeProps) {
  if (node.kind !== "parallel") return null;
  const selected = view.editing.selection.includes(node.id);
  const powered = view.running && view.elementPower.get(node.id) === true;
  const rails = branchRails(node.children);
  const rail = (side: "left" | "right") => (
    <span
      data-branch-rail={side}
      data-powered={powered}
      className="absolute w-[2px]"
      style={{ [side]: 0, top: rails.top, height: rails.height, background: wireColour(powered) }}
    />
  );
  const edge = (text: string, title: string, move: BranchEdge, side: BranchSide, left: number) => (
    <button
      type="button"
      aria-label={title}
      title={title}
      onClick={(event) => {
        event.stopPropagation();
        actions.moveBranchEdge(rungId, node.id, move, side);
      }}
      className="absolute z-10 flex h-[15px] w-[15px] items-center justify-center rounded-[2px] p-0 text-[9px] leading-none font-bold text-white"
      style={{ top: 29 - 20 - 15 / 2, background: ladderColours.selection, [side]: left }}
    >
      {text}
    </button>
  );
  return (
    <div
      role="group"
      aria-label="Branch"
      title={view.watch ? undefined : "Branch, right-click for options"}
      tabIndex={view.watch ? undefined : 0}
      data-branch-id={node.id}
      data-selected={selected}
      onContextMenu={(event) => actions.menu(event, { kind: "branch", rungId, branchId: node.id })}
      onClick={(event) => {
        event.stopPropagation();
        actions.select(node.id, event.ctrlKey || event.metaKey);
      }}
      className="relative flex shrink-0 flex-col"
      style={{
        height: heightOf(node),
        outline: selected ? `2px dashed ${ladderColours.selection}` : undefined,
      }}
    >
      {rail("left")}
      {rail("right")}
      {node.children.map((leg, i) => (
        <div key={leg.id} data-leg={i} className="flex items-start" style={{ height: heightOf(leg) }}>
          <NodeView node={leg} path={[...path, i]} rungId={rungId} view={view} actions={actions} />
          {leg.kind !== "series" && <Wire grow />}
        </div>
      ))}
      {selected && (
        <>
          {edge("◄", edgeTitles.leftOut, "grow", "left", -9)}
          {edge("►", edgeTitles.leftIn, "shrink", "left", 8)}
          {edge("◄", edgeTitles.rightIn, "shrink", "right", 8)}
          {edge("►", edgeTitles.rightOut, "grow", "right", -9)}
        </>
      )}
    </div>
  );
}
