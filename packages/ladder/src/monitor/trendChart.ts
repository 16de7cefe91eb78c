// The trend chart's geometry: one row 22 units high per watched tag, 280 units wide.

import type { TrendSample } from "./monitorRun";

export const trendWidth = 280;
export const trendRowHeight = 22;
export const trendColours = ["#2C9A9E", "#B4531A", "#4A5A68", "#7A8894", "#0F1A24", "#35B6BB"] as const;

const round = (n: number): number => Math.round(n * 100) / 100;

export interface TrendRow {
  readonly name: string;
  readonly colour: string;
  readonly baseline: number;
  /** SVG path data of the stepped line. */
  readonly path: string;
}

export function trendRows(samples: readonly TrendSample[], names: readonly string[]): TrendRow[] {
  const first = samples[0]?.t ?? 0;
  const scale = trendWidth / ((samples[samples.length - 1]?.t ?? 0) - first || 1);
  return names.map((name, i) => {
    let max = 1;
    for (const s of samples) max = Math.max(max, s.values[name] ?? 0);
    const base = trendRowHeight * i + 18;
    const rise = 12 / max;
    // A run of equal values is one horizontal segment: the drawn line is the same, the path shorter.
    let last = samples[0]?.values[name] ?? 0;
    let path = samples.length > 0 ? `M0,${round(base - last * rise)}` : "";
    for (let k = 1; k < samples.length; k++) {
      const s = samples[k] as TrendSample;
      const v = s.values[name] ?? 0;
      if (v === last) continue;
      path += `H${round((s.t - first) * scale)}V${round(base - v * rise)}`;
      last = v;
    }
    if (samples.length > 1) path += `H${trendWidth}`;
    return {
      name,
      colour: trendColours[i % trendColours.length] as string,
      baseline: trendRowHeight * i + 19,
      path,
    };
  });
}
