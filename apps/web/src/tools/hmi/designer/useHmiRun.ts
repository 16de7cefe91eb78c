// Run: the engine lives while running, on the document as it was at Start, and drives
// the screen from the ladder program; the alarm records and recordings of earlier runs
// carry on into it, and the last run's recorders stay readable after Stop.
import { HmiRuntime, startOperateLoop, type HmiApplication } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useEffect, useMemo, useState, type Dispatch } from "react";
import type { DesignerAction } from "../core/designerState";
import { acknowledgeAll } from "../core/operate";

export function useHmiRun(
  doc: HmiApplication,
  program: LadderProgram | null,
  running: boolean,
  dispatch: Dispatch<DesignerAction>,
) {
  const [frame, setFrame] = useState(0);
  const [lastRuntime, setLastRuntime] = useState<HmiRuntime | null>(null);
  const runtime = useMemo(
    () =>
      running
        ? new HmiRuntime(doc, program, {
            onGoToScreen: (slug) => {
              const s = doc.screens.find((x) => x.slug === slug);
              if (s) dispatch({ type: "screen", id: s.id });
            },
            keepFrom: lastRuntime,
          })
        : null,
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [running],
  );
  useEffect(() => (runtime === null ? undefined : startOperateLoop(runtime, () => setFrame((f) => f + 1))), [runtime]);

  /** Draws the screen again after something changed the engine's records. */
  const redraw = () => setFrame((f) => f + 1);
  return {
    runtime,
    lastRuntime,
    frame,
    redraw,
    startOrStop: () => {
      if (runtime !== null) setLastRuntime(runtime);
      dispatch({ type: "run", running: !running });
    },
    ackAll: () => {
      if (runtime !== null) acknowledgeAll(runtime);
      redraw();
    },
    outstanding: runtime?.outstanding().length ?? 0,
    unacked: runtime?.needsAckCount() ?? 0,
  };
}

export type HmiRun = ReturnType<typeof useHmiRun>;
