// The condition side of one rung drawn from its logic tree: series left to right
// with a gap before, between and after the children, branches as legs between rails.

import { type LogicNode, type SeriesNode, type TreePath, gapAttribute } from "@kirv/ladder";
import type { BranchEdge, BranchSide, InsertionCaret } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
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

function Gap({ gap, view, actions }: { gap: InsertionCaret; view: CanvasView; actions: CanvasActions }) {
  const caret = view.editing.caret;
  const here =
    caret !== null && caret.rungId === gap.rungId && caret.seriesId === gap.seriesId && caret.index === gap.index;
  const anchor = view.editing.branchAnchor;
  const anchored =
    anchor !== null && anchor.rungId === gap.rungId && anchor.seriesId === gap.seriesId && anchor.index === gap.index;
  return (
    <button
      type="button"
      aria-label={`Insert point ${gap.index + 1}`}
      aria-pressed={here}
      data-gap={gapAttribute({ p: gap.path, i: gap.index })}
      onClick={(event) => {
        event.stopPropagation();
        actions.clickGap(gap);
      }}
      onPointerDown={(event) => {
        if (event.button === 0) gapDrag.begin(gap, event.currentTarget);
      }}
      onPointerUp={() => {
        const from = gapDrag.finish(gap);
        if (from) actions.dragBranch(from, gap.index);
      }}
      title="Click to put the insertion point here · drop an instruction · drag to another gap to draw a branch"
      className="group relative h-8 w-4 shrink-0"
    >
      <span className="absolute top-1/2 right-0 left-0 h-px bg-ink-400" />
      {(here || anchored) && (
        <span
          className={joinClasses(
            "absolute top-1 left-1/2 h-6 w-0.5 -translate-x-1/2",
            anchored ? "bg-warning" : "bg-[#2891FF]",
          )}
        />
      )}
      <span className="absolute inset-x-0 top-2 h-4 rounded group-hover:bg-[#2891FF]/15 group-data-[drop-hint=true]:bg-[#2891FF]/90 group-data-[drag-from=true]:bg-[#2891FF]/60" />
    </button>
  );
}

function SeriesView({ node, path, rungId, view, actions }: NodeProps & { node: SeriesNode }) {
  const gap = (index: number): InsertionCaret => ({ rungId, seriesId: node.id, index, path });
  return (
    <div className="flex items-center">
      <Gap gap={gap(0)} view={view} actions={actions} />
      {node.children.map((child, i) => (
        <div key={child.id} className="flex items-center">
          <NodeView node={child} path={[...path, i]} rungId={rungId} view={view} actions={actions} />
          <Gap gap={gap(i + 1)} view={view} actions={actions} />
        </div>
      ))}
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
  const selected = view.editing.selection.includes(node.id);
  const powered = view.running && view.elementPower.get(node.id) === true;
  const edge = (label: string, text: string, move: BranchEdge, side: BranchSide) => (
    <button
      type="button"
      aria-label={label}
      title={label}
      onClick={(event) => {
        event.stopPropagation();
        actions.moveBranchEdge(rungId, node.id, move, side);
      }}
      className="rounded bg-white px-1 font-mono text-[10px] text-[#2891FF] shadow hover:bg-[#2891FF]/10"
    >
      {text}
    </button>
  );
  return (
    <div className="relative flex flex-col">
      {selected && (
        <div className="absolute -top-3 right-0 left-0 z-10 flex justify-between">
          <span className="flex gap-0.5">
            {edge("Branch edge left, out", "◄", "grow", "left")}
            {edge("Branch edge left, in", "►", "shrink", "left")}
          </span>
          <span className="flex gap-0.5">
            {edge("Branch edge right, in", "◄", "shrink", "right")}
            {edge("Branch edge right, out", "►", "grow", "right")}
          </span>
        </div>
      )}
      <BranchLegs
        node={node}
        path={path}
        rungId={rungId}
        view={view}
        actions={actions}
        selected={selected}
        powered={powered}
      />
    </div>
  );
}

function BranchLegs({
  node,
  path,
  rungId,
  view,
  actions,
  selected,
  powered,
}: NodeProps & { selected: boolean; powered: boolean }) {
  if (node.kind !== "parallel") return null;
  return (
    <div
      role="group"
      aria-label="Branch"
      title="Branch, right-click for options"
      tabIndex={0}
      onContextMenu={(event) => actions.menu(event, { kind: "branch", rungId, branchId: node.id })}
      data-selected={selected}
      onClick={(event) => {
        event.stopPropagation();
        actions.select(node.id, event.ctrlKey || event.metaKey);
      }}
      className={joinClasses(
        "flex flex-col border-x-2 px-0.5",
        powered ? "border-success" : "border-ink-400",
        selected && "bg-[#2891FF]/10 outline outline-[#2891FF]",
      )}
    >
      {node.children.map((leg, i) => (
        <div key={leg.id} className="flex items-center">
          <NodeView node={leg} path={[...path, i]} rungId={rungId} view={view} actions={actions} />
        </div>
      ))}
    </div>
  );
}
