// Runs a step schedule while active: the step index, the finished mark, and one
// call per step and at the end. Every timer is cancelled when it stops or unmounts.

import { useEffect, useRef, useState } from "react";
import type { StepSchedule } from "@kirv/ladder";

interface Progress {
  readonly of: StepSchedule | null;
  readonly index: number;
  readonly finished: boolean;
}

export function useStepTimers(
  schedule: StepSchedule | null,
  onStep: (index: number) => void,
  onDone: () => void,
): { index: number; finished: boolean } {
  const [progress, setProgress] = useState<Progress>({ of: null, index: 0, finished: false });
  const calls = useRef({ onStep, onDone });
  useEffect(() => {
    calls.current = { onStep, onDone };
  });
  useEffect(() => {
    if (!schedule) return;
    const timers = schedule.due.map((at, n) =>
      setTimeout(() => {
        setProgress({ of: schedule, index: n + 1, finished: false });
        calls.current.onStep(n);
      }, at),
    );
    timers.push(setTimeout(() => setProgress((p) => ({ ...p, of: schedule, finished: true })), schedule.finished));
    timers.push(setTimeout(() => calls.current.onDone(), schedule.done));
    return () => timers.forEach(clearTimeout);
  }, [schedule]);
  // A new or closed schedule starts from nothing.
  return progress.of === schedule && schedule ? progress : { index: 0, finished: false };
}
