// A popped-out routine's canvas: every gesture of the editor's canvas, with new
// networks added to this routine. A right click on the window's background, off
// the networks, opens the routine's menu.
import { useMemo } from "react";
import type { EditingState, LadderRoutine } from "@kirv/ladder";
import type { CanvasActions, PowerSource } from "../canvasTypes";
import { RungCanvas } from "../RungCanvas";

export interface RoutineWindowCanvasProps {
  routine: LadderRoutine;
  editing: EditingState;
  running: boolean;
  power: PowerSource;
  actions: CanvasActions;
  addNetwork: (routineId: string) => void;
}

export function RoutineWindowCanvas({ routine, actions, addNetwork, ...canvas }: RoutineWindowCanvasProps) {
  const own = useMemo(
    () => ({ ...actions, addNetwork: () => addNetwork(routine.id) }),
    [actions, addNetwork, routine.id],
  );
  return (
    <div
      data-testid="routine-window-background"
      className="h-full"
      onContextMenu={(event) => {
        if ((event.target as Element).closest("[data-rung]")) return;
        own.menu(event, { kind: "routine", routineId: routine.id });
      }}
    >
      <RungCanvas routine={routine} actions={own} {...canvas} />
    </div>
  );
}
