// A popped-out routine's canvas: every gesture of the editor's canvas, with new
// networks added to this routine.
import { useMemo } from "react";
import type { LadderRoutine } from "@kirv/ladder";
import type { CanvasActions, CanvasView } from "../canvasTypes";
import { RungCanvas } from "../RungCanvas";

export interface RoutineWindowCanvasProps {
  routine: LadderRoutine;
  view: CanvasView;
  actions: CanvasActions;
  addNetwork: (routineId: string) => void;
}

export function RoutineWindowCanvas({ routine, view, actions, addNetwork }: RoutineWindowCanvasProps) {
  const own = useMemo(
    () => ({ ...actions, addNetwork: () => addNetwork(routine.id) }),
    [actions, addNetwork, routine.id],
  );
  return <RungCanvas routine={routine} view={view} actions={own} />;
}
