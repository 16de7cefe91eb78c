// The trend chart's geometry: one row 22 units high per watched tag, 280 units wide.

import type { TrendSample } from "./monitorRun";

export const trendWidth = 280;
export const trendRowHeight = 22;
export const trendColours = ["#2C9A9E", "#B4531A", "#4A5A68", "#7A8894", "#0F1A24", "#35B6BB"] as const;

export interface TrendRow {
  readonly name: string;
  readonly colour: string;
  readonly baseline: number;
  /** SVG path data of the stepped line. */
  readonly path: string;
}

export function trendRows(samples: readonly TrendSample[], names: readonly string[]): TrendRow[] {
  const first = samples[0]?.t ?? 0;
  const span = (samples[samples.length - 1]?.t ?? 0) - first || 1;
  const x = (t: number): number => ((t - first) / span) * trendWidth;
  return names.map((name, i) => {
    let max = 1;
    for (const s of samples) max = Math.max(max, s.values[name] ?? 0);
    const y = (v: number): number => trendRowHeight * i + 18 - (v / max) * 12;
    const parts: string[] = [];
    samples.forEach((s, k) => {
      const v = y(s.values[name] ?? 0);
      parts.push(k === 0 ? `M${x(s.t).toFixed(2)},${v.toFixed(2)}` : `H${x(s.t).toFixed(2)}V${v.toFixed(2)}`);
    });
    return {
      name,
      colour: trendColours[i % trendColours.length] as string,
      baseline: trendRowHeight * i + 19,
      path: parts.join(""),
    };
  });
}
