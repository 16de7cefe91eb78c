// The canvas's drive handler: pressing an instruction while the simulation runs
// holds its pushbutton input, or toggles any other input on the press.

import { useEffect, useMemo, useRef } from "react";
import { type LadderTag, inputDrive } from "@kirv/ladder";
import type { CanvasActions } from "./canvasTypes";
import type { InputOperations } from "./simulator/inputOperations";

export function useInputDrive(
  actions: CanvasActions,
  sim: InputOperations & { state: { liveTags: readonly LadderTag[] } },
): CanvasActions {
  const live = useRef(sim.state.liveTags);
  useEffect(() => {
    live.current = sim.state.liveTags;
  });
  const { hold, toggle } = sim;
  return useMemo(
    () => ({
      ...actions,
      drive: (tagText: string, pressed: boolean) => {
        const drive = inputDrive(tagText, live.current);
        if (drive?.kind === "hold") hold(drive.name, pressed);
        else if (drive && pressed) toggle(drive.name);
      },
    }),
    [actions, hold, toggle],
  );
}
