// The timer of operate mode: one engine tick every period, then a redraw.

import { DEFAULT_PERIOD_MS, type HmiRuntime } from "./hmiRuntime";

export interface LoopClock {
  readonly now: () => number;
  readonly every: (ms: number, run: () => void) => () => void;
}

const browserClock: LoopClock = {
  now: () => Date.now(),
  every: (ms, run) => {
    const id = setInterval(run, ms);
    return () => clearInterval(id);
  },
};

/** Starts the runtime and ticks it every `periodMs`; the answer stops both (and redraws once more). */
export function startOperateLoop(
  runtime: HmiRuntime,
  redraw: () => void,
  periodMs: number = DEFAULT_PERIOD_MS,
  clock: LoopClock = browserClock,
): () => void {
  runtime.start(clock.now());
  redraw();
  const cancel = clock.every(periodMs, () => {
    runtime.tick(clock.now(), periodMs);
    redraw();
  });
  return () => {
    cancel();
    runtime.stop();
    redraw();
  };
}
