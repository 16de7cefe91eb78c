// The networks of the active routine, each with its title bar, its conditions
// between the rails and its coil column, and "+ Add network" under the last.

import { memo, useMemo, useRef } from "react";
import { Trash2 } from "lucide-react";
import {
  type EditingState,
  type LadderRoutine,
  type LogicNode,
  type Rung,
  initialEditing,
  rungHolding,
  toLogicTree,
} from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import type { CanvasActions, CanvasView, PowerSource } from "./canvasTypes";
import { AddOutputButton } from "./AddOutputButton";
import { EmptyRoutine } from "./EmptyRoutine";
import { InstructionCell } from "./InstructionCell";
import { NodeView } from "./LogicView";
import { networkDropHandlers } from "./networkDrop";
import { NetworkTitle } from "./NetworkTitle";
import { pageDrag } from "./pageDrag";
import { RungDropZone } from "./RungDropZone";
import { startNetworkDrag, useNetworkDrag } from "./useNetworkDrag";
import { useNearViewport } from "./useNearViewport";
import { useNetworkPower } from "./useNetworkPower";

interface NetworkProps {
  rung: Rung;
  index: number;
  editing: EditingState;
  running: boolean;
  power: PowerSource;
  actions: CanvasActions;
}

/** Rows of cells a tree needs: legs of a branch stack, a series is as tall as its tallest child. */
function rowsOf(node: LogicNode): number {
  if (node.kind === "el") return 1;
  const rows = node.children.map(rowsOf);
  if (node.kind === "parallel") return rows.reduce((a, b) => a + b, 0);
  return Math.max(1, ...rows);
}

const estimates = new WeakMap<Rung, number>();

/** The height a network takes before it is drawn: its title bar and its rows of cells; once per rung. */
function estimatedHeight(rung: Rung): number {
  let height = estimates.get(rung);
  if (height === undefined) {
    height = 58 + 52 * Math.max(rowsOf(toLogicTree(rung)), rung.outputs.length, 1);
    estimates.set(rung, height);
  }
  return height;
}

/** The last drawn height of each network, kept for its frame while it is off screen. */
const measuredHeights = new Map<string, number>();

// Networks far from the screen are drawn as empty frames of their height, so the
// number of elements on the page follows what is on screen, not the program's size.
// Only a drawn network listens for the power of its rung.
const Network = memo(function Network({ rung, index, editing, running, power, actions }: NetworkProps) {
  const number = index + 1;
  const selected = editing.selectedRung === rung.id;
  const frame = useRef<HTMLElement>(null);
  const near = useNearViewport(frame, index < 12, (height) => measuredHeights.set(rung.id, height));
  const className = joinClasses(
    "rounded-md border bg-white [contain:content]",
    selected ? "border-[#2891FF] ring-1 ring-[#2891FF]" : "border-ink-200",
  );
  if (!near) {
    return (
      <section
        ref={frame}
        aria-label={`Network ${number}`}
        data-rung={rung.id}
        className={className}
        style={{ height: measuredHeights.get(rung.id) ?? estimatedHeight(rung) }}
      />
    );
  }
  return (
    <section
      ref={frame}
      aria-label={`Network ${number}`}
      data-rung={rung.id}
      data-rung-id={rung.id}
      onClick={actions.clearSelection}
      {...networkDropHandlers(rung.id, actions)}
      className={className}
    >
      <NetworkBody rung={rung} number={number} editing={editing} running={running} power={power} actions={actions} />
    </section>
  );
});

/** A drawn network's title bar and rung; drawn again when a scan changes its own power. */
function NetworkBody({
  rung,
  number,
  editing,
  running,
  power,
  actions,
}: Omit<NetworkProps, "index"> & { number: number }) {
  const { elementPower, rungPower } = useNetworkPower(power, rung);
  const view: CanvasView = useMemo(
    () => ({ editing, running, elementPower, rungPower }),
    [editing, running, elementPower, rungPower],
  );
  const collapsed = editing.collapsed.includes(rung.id);
  const powered = running && rungPower.get(rung.id) === true;
  return (
    <>
      <header
        draggable
        onDragStart={(event) => startNetworkDrag(event, rung.id, number)}
        onDragEnd={pageDrag.end}
        title="Drag to reorder this network. Right-click for more."
        onContextMenu={(event) => actions.menu(event, { kind: "network", rungId: rung.id })}
        onClick={(event) => {
          event.stopPropagation();
          actions.selectRung(rung.id);
        }}
        className="flex h-7 cursor-default items-center gap-2 border-b border-ink-100 bg-ink-50/60 px-2 text-[11.5px]"
      >
        <NetworkTitle
          number={number}
          comment={rung.comment}
          collapsed={collapsed}
          onToggle={() => actions.toggleCollapsed(rung.id)}
          onRename={(text) => actions.renameNetwork(rung.id, text)}
        />
        {running && (
          <span className={joinClasses("font-mono text-[10px]", powered ? "text-success" : "text-ink-400")}>
            {powered ? "TRUE" : "FALSE"}
          </span>
        )}
        <button
          type="button"
          aria-label={`Delete network ${number}`}
          onClick={(event) => {
            event.stopPropagation();
            actions.deleteRung(rung.id);
          }}
          className="ml-auto rounded p-1 text-ink-400 hover:bg-ink-100 hover:text-ink-900"
        >
          <Trash2 size={12} />
        </button>
      </header>
      {!collapsed && (
        <div className="flex items-center overflow-x-auto px-2 py-3">
          <span
            data-rail="left"
            data-powered={powered}
            className={joinClasses("h-14 w-1 shrink-0", powered ? "bg-success" : "bg-ink-700")}
          />
          <NodeView node={toLogicTree(rung)} path={[]} rungId={rung.id} view={view} actions={actions} />
          <span className="h-px min-w-6 flex-1 bg-ink-400" />
          <div
            className="flex flex-col gap-1 rounded data-[drop-hint=true]:bg-[#2891FF]/10"
            aria-label="Outputs"
            role="group"
            data-output-column
          >
            {rung.outputs.map((coil) => (
              <InstructionCell key={coil.id} element={coil} rungId={rung.id} view={view} actions={actions} isOutput />
            ))}
            <AddOutputButton rungId={rung.id} coils={rung.outputs.length} actions={actions} />
          </div>
          <span className="h-px w-3 bg-ink-400" />
          <span
            data-rail="right"
            data-powered={powered}
            className={joinClasses("h-14 w-1 shrink-0", powered ? "bg-success" : "bg-ink-700")}
          />
        </div>
      )}
    </>
  );
}

/**
 * Networks the editing state does not touch share one idle editing state, so they skip
 * redrawing; it keeps which networks are collapsed.
 */
function touchedRungs(routine: LadderRoutine, editing: EditingState): Set<string> {
  const touched = new Set<string>();
  for (const id of [editing.caret?.rungId, editing.branchAnchor?.rungId, editing.selectedRung]) {
    if (id) touched.add(id);
  }
  for (const id of editing.selection) {
    const rung = rungHolding(routine.rungs, id, [editing.insertTarget, editing.caret?.rungId]);
    if (rung) touched.add(rung.id);
  }
  return touched;
}

export function RungCanvas({
  routine,
  editing,
  running,
  power,
  actions,
}: {
  routine: LadderRoutine;
  editing: EditingState;
  running: boolean;
  power: PowerSource;
  actions: CanvasActions;
}) {
  const touched = touchedRungs(routine, editing);
  const collapsed = editing.collapsed;
  const idle = useMemo(() => ({ ...initialEditing, collapsed }), [collapsed]);
  const networkDrag = useNetworkDrag();
  const zone = (at: number) =>
    networkDrag.dragging && <RungDropZone key={`zone-${at}`} zone={at} onMove={actions.moveNetwork} />;
  return (
    <div
      data-tour="canvas"
      className="flex min-h-full flex-col gap-3 p-3"
      onClick={actions.clearSelection}
      {...networkDrag.handlers}
    >
      {routine.rungs.length === 0 && <EmptyRoutine routineId={routine.id} actions={actions} />}
      {routine.rungs.map((rung, index) => [
        zone(index),
        <Network
          key={rung.id}
          rung={rung}
          index={index}
          editing={touched.has(rung.id) ? editing : idle}
          running={running}
          power={power}
          actions={actions}
        />,
      ])}
      {routine.rungs.length > 0 && zone(routine.rungs.length)}
      <button
        type="button"
        onClick={(event) => {
          event.stopPropagation();
          actions.addNetwork();
        }}
        className="self-start rounded border border-dashed border-ink-300 px-3 py-1.5 text-xs text-ink-600 hover:bg-ink-50"
      >
        + Add network
      </button>
    </div>
  );
}
