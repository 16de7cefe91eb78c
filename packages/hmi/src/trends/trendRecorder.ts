// A long trend run at decreasing resolution: recent samples whole, older ones
// folded into 5-second buckets of minimum and maximum per pen, so a brief
// excursion survives as a band's extreme instead of being averaged away.

import type { TrendSample } from "./sampleRing";

export interface RecorderEntry {
  readonly t: number;
  /** 0 for a whole sample, the bucket length for a compacted one. */
  readonly span: number;
  readonly lo: readonly (number | null)[];
  readonly hi: readonly (number | null)[];
}

export interface TrendRecorderOptions {
  readonly liveSamples: number;
  readonly buckets: number;
  readonly bucketMs: number;
}

export const DEFAULT_RECORDER_OPTIONS: TrendRecorderOptions = { liveSamples: 900, buckets: 2000, bucketMs: 5000 };

export class TrendRecorder {
  readonly pens: readonly string[];
  private readonly options: TrendRecorderOptions;
  private live: TrendSample[] = [];
  private old: RecorderEntry[] = [];

  constructor(pens: readonly string[], options: TrendRecorderOptions = DEFAULT_RECORDER_OPTIONS) {
    this.pens = pens;
    this.options = options;
  }

  get length(): number {
    return this.old.length + this.live.length;
  }

  push(sample: TrendSample): void {
    this.live.push(sample);
    if (this.live.length > this.options.liveSamples) this.compact();
  }

  private compact(): void {
    const { bucketMs } = this.options;
    const first = this.live[0] as TrendSample;
    const start = Math.floor(first.t / bucketMs) * bucketMs;
    let n = 1;
    while (n < this.live.length && (this.live[n] as TrendSample).t < start + bucketMs) n++;
    const folded = this.live.splice(0, n);
    const lo: (number | null)[] = [];
    const hi: (number | null)[] = [];
    for (let p = 0; p < this.pens.length; p++) {
      let min = Number.POSITIVE_INFINITY;
      let max = Number.NEGATIVE_INFINITY;
      for (const s of folded) {
        const v = s.v[p];
        if (typeof v === "number" && Number.isFinite(v)) {
          if (v < min) min = v;
          if (v > max) max = v;
        }
      }
      lo.push(min <= max ? min : null);
      hi.push(min <= max ? max : null);
    }
    this.old.push({ t: start, span: bucketMs, lo, hi });
    if (this.old.length > this.options.buckets) this.old.splice(0, this.old.length - this.options.buckets);
  }

  /** Forgets the whole run. */
  clear(): void {
    this.live = [];
    this.old = [];
  }

  /** Buckets, then the live samples as entries of span 0. */
  entries(): RecorderEntry[] {
    return [...this.old, ...this.live.map((s) => ({ t: s.t, span: 0, lo: s.v, hi: s.v }))];
  }

  /** From the first entry's start to the last entry's end; null when empty. */
  extent(): { readonly start: number; readonly end: number } | null {
    const first = this.old[0] ?? this.live[0];
    if (first === undefined) return null;
    const lastLive = this.live[this.live.length - 1];
    const lastOld = this.old[this.old.length - 1] as RecorderEntry;
    const end = lastLive !== undefined ? lastLive.t : lastOld.t + lastOld.span;
    return { start: first.t, end };
  }
}
