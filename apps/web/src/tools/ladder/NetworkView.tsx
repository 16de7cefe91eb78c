// One network of the canvas: its title bar, its conditions between the rails and its
// coil column. A network far from the screen is an empty frame of its height.

import { memo, useMemo, useRef } from "react";
import { Trash2 } from "lucide-react";
import { type EditingState, type Rung, CELL_HEIGHT, ladderColours, rungBodyHeight, toLogicTree } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import type { CanvasActions, CanvasView, PowerSource } from "./canvasTypes";
import { AddOutputButton } from "./AddOutputButton";
import { InstructionCell } from "./InstructionCell";
import { CoilBar, NodeView, Wire, wireStyle } from "./LogicView";
import { networkDropHandlers } from "./networkDrop";
import { NetworkTitle } from "./NetworkTitle";
import { pageDrag } from "./pageDrag";
import { startNetworkDrag } from "./useNetworkDrag";
import { useNearViewport } from "./useNearViewport";
import { useNetworkPower } from "./useNetworkPower";

interface NetworkProps {
  rung: Rung;
  index: number;
  editing: EditingState;
  running: boolean;
  power: PowerSource;
  addresses: ReadonlyMap<string, string>;
  actions: CanvasActions;
}

/** The body's height: the logic's, or the coil column's when that is taller. */
function bodyHeight(rung: Rung): number {
  const coils = rung.outputs.length;
  return Math.max(rungBodyHeight(toLogicTree(rung)), coils === 0 ? CELL_HEIGHT : coils * CELL_HEIGHT + 18);
}

const estimates = new WeakMap<Rung, number>();

/** The height a network takes before it is drawn: its title bar and its rows of cells; once per rung. */
function estimatedHeight(rung: Rung): number {
  let height = estimates.get(rung);
  if (height === undefined) {
    height = 30 + bodyHeight(rung);
    estimates.set(rung, height);
  }
  return height;
}

/** The last drawn height of each network, kept for its frame while it is off screen. */
const measuredHeights = new Map<string, number>();

// Networks far from the screen are drawn as empty frames of their height, so the
// number of elements on the page follows what is on screen, not the program's size.
// Only a drawn network listens for the power of its rung.
export const Network = memo(function Network({
  rung,
  index,
  editing,
  running,
  power,
  addresses,
  actions,
}: NetworkProps) {
  const number = index + 1;
  const selected = editing.selectedRung === rung.id;
  const frame = useRef<HTMLElement>(null);
  const near = useNearViewport(frame, index < 12, (height) => measuredHeights.set(rung.id, height));
  const className = joinClasses(
    "rounded-md bg-white [contain:content]",
    selected ? "border-2 border-[#2891FF]" : "m-px border border-[#C9D2DC]",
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
      data-selected={selected}
      onClick={actions.clearSelection}
      {...networkDropHandlers(rung.id, actions)}
      className={className}
    >
      <NetworkBody
        rung={rung}
        number={number}
        editing={editing}
        running={running}
        power={power}
        addresses={addresses}
        actions={actions}
      />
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
  addresses,
  actions,
}: Omit<NetworkProps, "index"> & { number: number }) {
  const { elementPower, rungPower } = useNetworkPower(power, rung);
  const view: CanvasView = useMemo(
    () => ({ editing, running, elementPower, rungPower, addresses }),
    [editing, running, elementPower, rungPower, addresses],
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
          <span
            data-rung-state
            className={joinClasses(
              "rounded-full px-1.5 font-mono text-[9.5px] leading-4 font-semibold",
              powered ? "bg-[#DCFCE7] text-[#15803D]" : "bg-[#F1F5F9] text-[#94A3B8]",
            )}
          >
            {powered ? "TRUE" : "FALSE"}
          </span>
        )}
        <button
          type="button"
          title="Delete this network"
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
        <div className="flex items-stretch overflow-x-auto" data-rung-body style={{ minHeight: bodyHeight(rung) }}>
          <span
            data-rail="left"
            data-powered={powered}
            className="w-[3px] shrink-0"
            style={{ background: powered ? ladderColours.powered : ladderColours.wire }}
          />
          <div className="flex flex-[1_0_auto] items-start">
            <NodeView node={toLogicTree(rung)} path={[]} rungId={rung.id} view={view} actions={actions} />
          </div>
          <OutputColumn rung={rung} view={view} powered={powered} actions={actions} />
          <span data-rail="right" className="w-[3px] shrink-0" style={{ background: ladderColours.wire }} />
        </div>
      )}
    </>
  );
}

/** The coils, each wired on to the right rail, joined by their bar when there are several. */
function OutputColumn({
  rung,
  view,
  powered,
  actions,
}: {
  rung: Rung;
  view: CanvasView;
  powered: boolean;
  actions: CanvasActions;
}) {
  const coils = rung.outputs.length;
  return (
    <div
      className="relative flex min-w-[98px] shrink-0 flex-col data-[drop-hint=true]:bg-[rgba(40,145,255,0.10)]"
      style={wireStyle(powered)}
      aria-label="Outputs"
      role="group"
      data-output-column
    >
      {rung.outputs.map((coil) => (
        <div key={coil.id} className="flex items-start" data-coil-row>
          <InstructionCell element={coil} rungId={rung.id} view={view} actions={actions} isOutput />
          <Wire grow minWidth={12} />
        </div>
      ))}
      {coils > 1 && <CoilBar coils={coils} powered={powered} />}
      <AddOutputButton rungId={rung.id} coils={coils} actions={actions} />
    </div>
  );
}
