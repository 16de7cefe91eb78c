// The routine tabs over the canvas, shown when the program has more than one
// routine: each with its network count and a pop-out button; every tab but the first can close.

import { X } from "lucide-react";
import type { LadderRoutine } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { PopOutButton } from "./layout/PopOutButton";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

export function RoutineTabs({
  tabs,
  firstId,
  activeId,
  onOpen,
  onClose,
  onPopOut,
}: {
  tabs: readonly LadderRoutine[];
  firstId: string;
  activeId: string;
  onOpen: (routineId: string) => void;
  onClose: (routineId: string) => void;
  onPopOut: (routineId: string) => void;
}) {
  return (
    <div
      role="tablist"
      aria-label="Routines"
      className="flex h-7 items-end gap-0.5 border-b border-[#C9D2DC] bg-[#EEF2F6] px-1"
    >
      {tabs.map((routine) => {
        const active = routine.id === activeId;
        return (
          <div
            key={routine.id}
            className={joinClasses(
              "-mb-px flex h-6 items-center gap-1 rounded-t border px-2 text-[11.5px]",
              active ? "border-[#C9D2DC] border-b-white bg-white text-ink-900" : "border-transparent text-ink-600",
            )}
          >
            <button type="button" role="tab" aria-selected={active} onClick={() => onOpen(routine.id)}>
              {routine.name}
            </button>
            <span
              title={plural(routine.rungs.length, "network")}
              className={joinClasses(
                "rounded-full px-1.5 text-[10px]",
                active ? "bg-[#35B6BB] text-white" : "bg-ink-200 text-ink-600",
              )}
            >
              {routine.rungs.length}
            </span>
            <PopOutButton
              label={`Pop out ${routine.name}`}
              title={`Open ${routine.name} in its own window, drag it beside the routine that calls it`}
              onClick={() => onPopOut(routine.id)}
            />
            {routine.id !== firstId && (
              <button
                type="button"
                aria-label={`Close ${routine.name}`}
                title={`Close ${routine.name}, the routine stays in the project`}
                onClick={() => onClose(routine.id)}
                className="rounded text-ink-400 hover:text-[#B3382C]"
              >
                <X size={11} />
              </button>
            )}
          </div>
        );
      })}
    </div>
  );
}
