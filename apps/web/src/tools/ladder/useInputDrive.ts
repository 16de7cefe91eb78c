// The canvas's drive handler: pressing an instruction while the simulation runs
// holds its pushbutton input, or toggles any other input on the press.

import { useMemo } from "react";
import { inputDrive } from "@kirv/ladder";
import type { CanvasActions } from "./canvasTypes";
import type { InputOperations } from "./simulator/inputOperations";
import type { LiveStore } from "./useSimulation";

export function useInputDrive(actions: CanvasActions, sim: InputOperations & { live: LiveStore }): CanvasActions {
  const { hold, toggle, live } = sim;
  return useMemo(
    () => ({
      ...actions,
      drive: (tagText: string, pressed: boolean) => {
        const drive = inputDrive(tagText, live.getSnapshot().liveTags);
        if (drive?.kind === "hold") hold(drive.name, pressed);
        else if (drive && pressed) toggle(drive.name);
      },
    }),
    [actions, hold, toggle, live],
  );
}
