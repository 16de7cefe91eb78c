// The simulator's timer and counter rows: accumulated over preset, and the bar.

import type { LadderTag } from "../model/program";

const seconds = (ms: number) => (ms / 1000).toFixed(1);

/** "1.5 / 5.0 s" for a timer, "3 / 10" for a counter. */
export function timerCounterText(tag: LadderTag): string {
  const acc = tag.acc ?? 0;
  const preset = tag.preset ?? 0;
  return tag.type === "TIMER" ? `${seconds(acc)} / ${seconds(preset)} s` : `${acc} / ${preset}`;
}

/** acc / preset as a fraction within 0..1; 0 when there is no preset. */
export function presetFraction(tag: LadderTag): number {
  const preset = tag.preset ?? 0;
  if (preset === 0) return 0;
  return Math.min(1, Math.max(0, (tag.acc ?? 0) / preset));
}
