// A routine's rungs drawn with the last scan's power for views that only watch a
// program: the editor's cells and symbols, numbered "001", with live timer, counter
// and number values, and nothing to edit.
import { useMemo } from "react";
import {
  type IdFlags,
  type LadderRoutine,
  type LadderTag,
  type Rung,
  CELL_HEIGHT,
  addressIndex,
  initialEditing,
  liveValueText,
  rungBodyHeight,
  rungNumber,
  toLogicTree,
} from "@kirv/ladder";
import type { CanvasActions, CanvasView } from "./canvasTypes";
import { InstructionCell } from "./InstructionCell";
import { CoilBar, NodeView, Wire, wireStyle } from "./LogicView";

const nothing = () => {};
const readOnly: CanvasActions = {
  select: nothing,
  open: nothing,
  clickGap: nothing,
  selectRung: nothing,
  deleteRung: nothing,
  clearSelection: nothing,
  addNetwork: nothing,
  moveBranchEdge: nothing,
  dragBranch: nothing,
  toggleCollapsed: nothing,
  renameNetwork: nothing,
  drop: nothing,
  openPicker: nothing,
  moveNetwork: nothing,
  dropBeside: nothing,
  menu: nothing,
};

const teal = "#2C9A9E";

function RungCard({ rung, index, view }: { rung: Rung; index: number; view: CanvasView }) {
  const powered = view.running && view.rungPower.get(rung.id) === true;
  const tree = toLogicTree(rung);
  const coils = rung.outputs.length;
  return (
    <section
      aria-label={`Rung ${index + 1}`}
      data-rung-card={rung.id}
      data-powered={powered}
      className="rounded-md border bg-white"
      style={{ borderColor: powered ? "rgba(44,154,158,0.45)" : "#E4EAEF" }}
    >
      <header className="flex h-7 items-center gap-2 border-b border-[#E4EAEF] px-2 text-[11.5px]">
        <span className="font-mono font-semibold text-ink-700">{rungNumber(index)}</span>
        {rung.comment && <span className="truncate text-ink-500">{rung.comment}</span>}
      </header>
      <div
        className="flex items-stretch overflow-x-auto"
        style={{ minHeight: Math.max(rungBodyHeight(tree), coils * CELL_HEIGHT) }}
      >
        <span data-rail="left" className="w-[3px] shrink-0" style={{ background: teal }} />
        <div className="flex flex-[1_0_auto] items-start">
          <NodeView node={tree} path={[]} rungId={rung.id} view={view} actions={readOnly} />
        </div>
        <div
          className="relative flex min-w-[98px] shrink-0 flex-col"
          aria-label="Outputs"
          role="group"
          style={wireStyle(powered)}
        >
          {rung.outputs.map((coil) => (
            <div key={coil.id} className="flex items-start">
              <InstructionCell element={coil} rungId={rung.id} view={view} actions={readOnly} isOutput />
              <Wire grow minWidth={12} />
            </div>
          ))}
          {coils === 0 && <Wire grow />}
          {coils > 1 && <CoilBar coils={coils} powered={powered} />}
        </div>
        <span data-rail="right" className="w-[3px] shrink-0 bg-[#C3CCD4]" />
      </div>
    </section>
  );
}

export function ReadOnlyRoutineView({
  routine,
  elementPower,
  rungPower,
  tags,
  running,
}: {
  routine: LadderRoutine;
  elementPower: IdFlags;
  rungPower: IdFlags;
  tags: readonly LadderTag[];
  running: boolean;
}) {
  const addresses = useMemo(() => addressIndex(tags), [tags]);
  const view: CanvasView = {
    editing: initialEditing,
    running,
    elementPower,
    rungPower,
    addresses,
    watch: { valueOf: (el) => liveValueText(el.tag, tags, el.preset) },
  };
  if (routine.rungs.length === 0) {
    return <p className="p-6 text-center text-sm text-ink-500">{routine.name} has no rungs.</p>;
  }
  return (
    <div className="flex flex-col gap-2 p-3" aria-label={`Routine ${routine.name}`}>
      {routine.rungs.map((rung, index) => (
        <RungCard key={rung.id} rung={rung} index={index} view={view} />
      ))}
    </div>
  );
}
