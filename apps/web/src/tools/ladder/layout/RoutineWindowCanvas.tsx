// A popped-out routine's canvas: every gesture of the editor's canvas, with new
// networks added to this routine.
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
  return <RungCanvas routine={routine} actions={own} {...canvas} />;
}
