// The networks of the active routine, drawn by NetworkView, with the drop zones of a
// network being dragged and "+ Add network" under the last.

import { useMemo } from "react";
import { type EditingState, type LadderRoutine, initialEditing, rungHolding } from "@kirv/ladder";
import type { CanvasActions, PowerSource } from "./canvasTypes";
import { EmptyRoutine } from "./EmptyRoutine";
import { Network } from "./NetworkView";
import { RungDropZone } from "./RungDropZone";
import { useNetworkDrag } from "./useNetworkDrag";
import { useLiveAddresses } from "./useLiveAddresses";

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
  const addresses = useLiveAddresses(power);
  const collapsed = editing.collapsed;
  const idle = useMemo(() => ({ ...initialEditing, collapsed }), [collapsed]);
  const networkDrag = useNetworkDrag();
  const zone = (at: number) =>
    networkDrag.dragging && <RungDropZone key={`zone-${at}`} zone={at} onMove={actions.moveNetwork} />;
  return (
    <div className="flex min-h-full flex-col gap-3 p-3" onClick={actions.clearSelection} {...networkDrag.handlers}>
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
          addresses={addresses}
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
        className="w-full rounded-[5px] border border-dashed border-[#C9D2DC] px-3 py-1.5 text-xs text-ink-600 hover:border-[#35B6BB] hover:bg-[#E8F6F7] hover:text-[#1B7F84]"
      >
        + Add network
      </button>
    </div>
  );
}
