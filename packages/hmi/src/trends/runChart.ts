// The recorded run as chart geometry (the Recorded run view draws it at 520 x 160):
// per pen a pale band from lo to hi where a bucket folded several samples, and
// a line through the middles broken where a value is missing.

import { isColourText } from "../model/colour";
import type { RecorderEntry } from "./trendRecorder";

export interface RunChartPen {
  readonly colour: string;
  readonly min?: number;
  readonly max?: number;
}

export interface RunChartBand {
  readonly x: number;
  readonly y1: number;
  readonly y2: number;
}

export interface RunChartTrace {
  readonly colour: string;
  readonly bands: readonly RunChartBand[];
  /** Path data of the middle line; pieces of a single point are left out. */
  readonly d: string;
}

export interface RunChartGeometry {
  /** y of the grid lines at 25, 50 and 75 %. */
  readonly grid: readonly number[];
  readonly traces: readonly RunChartTrace[];
}

type Range = readonly [low: number, high: number];

function penRange(entries: readonly RecorderEntry[], p: number, pen: RunChartPen): Range {
  if (typeof pen.min === "number" && typeof pen.max === "number") return [pen.min, pen.max];
  let lo = Number.POSITIVE_INFINITY;
  let hi = Number.NEGATIVE_INFINITY;
  for (const e of entries) {
    const l = e.lo[p];
    const h = e.hi[p];
    if (typeof l === "number") lo = Math.min(lo, l);
    if (typeof h === "number") hi = Math.max(hi, h);
  }
  if (lo > hi) return [0, 100];
  if (lo === hi) return [lo - 1, hi + 1];
  const pad = (hi - lo) / 20;
  return [lo - pad, hi + pad];
}

const round2 = (v: number): number => Math.round(v * 100) / 100;

export function runChart(
  entries: readonly RecorderEntry[],
  pens: readonly RunChartPen[],
  width: number,
  height: number,
): RunChartGeometry {
  const first = entries[0];
  const last = entries[entries.length - 1];
  const start = first?.t ?? 0;
  const length = last === undefined ? 0 : last.t + last.span - start;
  const xOf = (e: RecorderEntry): number => (length > 0 ? ((e.t + e.span / 2 - start) / length) * width : 0);

  const traces = pens.map((pen, p) => {
    const [low, high] = penRange(entries, p, pen);
    const yOf = (v: number): number => Math.min(height, Math.max(0, height - ((v - low) / (high - low || 1)) * height));
    const bands: RunChartBand[] = [];
    const pieces: string[][] = [];
    let piece: string[] = [];
    for (const e of entries) {
      const lo = e.lo[p];
      const hi = e.hi[p];
      if (typeof lo !== "number" || typeof hi !== "number") {
        if (piece.length > 0) pieces.push(piece);
        piece = [];
        continue;
      }
      const x = round2(xOf(e));
      if (lo !== hi) bands.push({ x, y1: round2(yOf(lo)), y2: round2(yOf(hi)) });
      piece.push(`${piece.length === 0 ? "M" : "L"}${x} ${round2(yOf((lo + hi) / 2))}`);
    }
    if (piece.length > 0) pieces.push(piece);
    const d = pieces
      .filter((s) => s.length > 1)
      .map((s) => s.join(" "))
      .join(" ");
    return { colour: isColourText(pen.colour) ? pen.colour : "#3FBFB5", bands, d };
  });
  return { grid: [0.25, 0.5, 0.75].map((f) => f * height), traces };
}

/** 42s, 5m 7s or 2h 13m. */
export function formatRunLength(ms: number): string {
  const s = Math.floor(Math.max(0, ms) / 1000);
  if (s < 60) return `${s}s`;
  if (s < 3600) return `${Math.floor(s / 60)}m ${s % 60}s`;
  return `${Math.floor(s / 3600)}h ${Math.floor((s % 3600) / 60)}m`;
}

/** Two decimals with a trailing ".00" removed; "-" for no value. */
export function formatRunValue(v: number | null | undefined): string {
  if (typeof v !== "number" || !Number.isFinite(v)) return "-";
  const rounded = Number(v.toFixed(2)) || 0; // no "-0"
  return rounded.toFixed(2).replace(/\.00$/, "");
}

export interface RunPenStats {
  readonly lowest: number | null;
  readonly highest: number | null;
  readonly last: number | null;
}

/** Per pen: the smallest lo, the largest hi and the last entry's hi. */
export function runPenStats(entries: readonly RecorderEntry[], p: number): RunPenStats {
  let lowest: number | null = null;
  let highest: number | null = null;
  for (const e of entries) {
    const lo = e.lo[p];
    const hi = e.hi[p];
    if (typeof lo === "number") lowest = lowest === null ? lo : Math.min(lowest, lo);
    if (typeof hi === "number") highest = highest === null ? hi : Math.max(highest, hi);
  }
  const lastHi = entries[entries.length - 1]?.hi[p];
  return { lowest, highest, last: typeof lastHi === "number" ? lastHi : null };
}
