// The project panel's routines: the active one marked, "+" adds one.
import { Plus } from "lucide-react";
import type { LadderRoutine } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { PopOutButton } from "./layout/PopOutButton";

export function RoutineList({
  routines,
  activeId,
  onOpen,
  onAdd,
  onPopOut,
}: {
  routines: readonly LadderRoutine[];
  activeId: string;
  onOpen: (id: string) => void;
  onAdd: () => void;
  onPopOut?: (id: string) => void;
}) {
  return (
    <div data-tour="panel-tree" className="flex flex-col p-1 text-xs">
      <div className="flex items-center px-2 py-1 text-ink-500">
        <span className="flex-1">Routines</span>
        <button type="button" aria-label="Add routine" onClick={onAdd} className="rounded p-0.5 hover:bg-ink-100">
          <Plus size={12} />
        </button>
      </div>
      {routines.map((routine) => (
        <div key={routine.id} className="flex items-center">
          <button
            type="button"
            onClick={() => onOpen(routine.id)}
            aria-current={routine.id === activeId}
            className={joinClasses(
              "flex-1 rounded px-3 py-1 text-left",
              routine.id === activeId ? "bg-[#2891FF]/10 font-semibold text-ink-900" : "text-ink-700 hover:bg-ink-50",
            )}
          >
            {routine.name} <span className="text-ink-400">({routine.rungs.length})</span>
          </button>
          {onPopOut && (
            <PopOutButton
              label={`Pop out ${routine.name}`}
              title={`Open ${routine.name} in its own window, drag it beside the routine that calls it`}
              onClick={() => onPopOut(routine.id)}
            />
          )}
        </div>
      ))}
    </div>
  );
}
