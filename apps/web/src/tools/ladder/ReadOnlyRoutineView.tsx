// A routine's networks drawn with the last scan's power, for views that only watch a program.
import { type IdFlags, type LadderRoutine, initialEditing, toLogicTree } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import type { CanvasActions, CanvasView } from "./canvasTypes";
import { InstructionCell } from "./InstructionCell";
import { NodeView } from "./LogicView";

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

export function ReadOnlyRoutineView({
  routine,
  elementPower,
  rungPower,
  running,
}: {
  routine: LadderRoutine;
  elementPower: IdFlags;
  rungPower: IdFlags;
  running: boolean;
}) {
  const view: CanvasView = { editing: initialEditing, running, elementPower, rungPower };
  return (
    <div className="flex flex-col gap-2 p-3" aria-label={`Routine ${routine.name}`}>
      {routine.rungs.map((rung, index) => {
        const powered = running && rungPower.get(rung.id) === true;
        return (
          <section key={rung.id} aria-label={`Rung ${index + 1}`} className="rounded-md border border-ink-200 bg-white">
            <header className="flex h-7 items-center gap-2 border-b border-ink-100 bg-ink-50/60 px-2 text-[11.5px]">
              <span className="font-semibold text-ink-700">Rung {index + 1}</span>
              {rung.comment && <span className="truncate text-ink-500">{rung.comment}</span>}
              {running && (
                <span className={joinClasses("font-mono text-[10px]", powered ? "text-success" : "text-ink-400")}>
                  {powered ? "TRUE" : "FALSE"}
                </span>
              )}
            </header>
            <div className="pointer-events-none flex items-center overflow-x-auto px-2 py-3">
              <span className={joinClasses("h-14 w-1 shrink-0", powered ? "bg-success" : "bg-ink-700")} />
              <NodeView node={toLogicTree(rung)} path={[]} rungId={rung.id} view={view} actions={readOnly} />
              <span className="h-px min-w-6 flex-1 bg-ink-400" />
              <div className="flex flex-col gap-1">
                {rung.outputs.map((coil) => (
                  <InstructionCell key={coil.id} element={coil} rungId={rung.id} view={view} actions={readOnly} />
                ))}
              </div>
              <span className="h-px w-3 bg-ink-400" />
              <span className="h-14 w-1 shrink-0 bg-ink-700" />
            </div>
          </section>
        );
      })}
    </div>
  );
}
