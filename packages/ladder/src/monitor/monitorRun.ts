// The monitor's run: live tags, scans, forces, the sequence log and the trend samples.
// Every step gives a new run; times are milliseconds of one clock the caller reads.

import type { LadderProgram, LadderTag } from "../model/program";
import { applyPresets, resetTags } from "../scan/runPreparation";
import { runScan } from "../scan/runScan";
import type { IdFlags, ScanResult } from "../scan/scanResult";

export interface TrendSample {
  readonly t: number;
  readonly values: Readonly<Record<string, number>>;
}

export interface MonitorRun {
  readonly tags: readonly LadderTag[];
  readonly edges: IdFlags;
  readonly last: ScanResult | null;
  readonly scans: number;
  /** Clock time of the first scan or force after a reset. */
  readonly startedAt: number | null;
  /** Time from the start to the last scan. */
  readonly elapsed: number;
  readonly logged: ReadonlyMap<string, number>;
  /** Newest first. */
  readonly log: readonly string[];
  /** Oldest first. */
  readonly samples: readonly TrendSample[];
  readonly watched: readonly string[];
  /** Inputs forced since the last scan. */
  readonly unseen: ReadonlySet<string>;
  /** Pushbutton releases waiting for a scan to see the press first. */
  readonly releases: ReadonlyMap<string, number>;
}

export const logLimit = 400;
export const sampleLimit = 600;
export const defaultWatchCount = 6;

export const scanTimeChoices: readonly { readonly ms: number; readonly label: string }[] = [
  { ms: 20, label: "20 ms" },
  { ms: 50, label: "50 ms" },
  { ms: 100, label: "100 ms" },
  { ms: 250, label: "250 ms" },
  { ms: 1000, label: "1 s" },
];

export function resetRun(program: LadderProgram): MonitorRun {
  const tags = applyPresets(program, resetTags(program.tags));
  return {
    tags,
    edges: new Map(),
    last: null,
    scans: 0,
    startedAt: null,
    elapsed: 0,
    // Changes are logged against the reset values, so the first scan's are logged too.
    logged: new Map(tags.map((t) => [t.name, valueOf(t)])),
    log: [],
    samples: [],
    watched: tags
      .filter((t) => t.isOutput || t.type === "TIMER" || t.type === "COUNTER")
      .slice(0, defaultWatchCount)
      .map((t) => t.name),
    unseen: new Set(),
    releases: new Map(),
  };
}

/** A tag's value as logged and sampled: BOOL as 0 or 1. */
function valueOf(tag: LadderTag): number {
  return tag.type === "BOOL" ? (tag.value ? 1 : 0) : tag.value;
}

function seconds(ms: number): string {
  return `${(ms / 1000).toFixed(2)}s`;
}

function shown(tag: LadderTag, value: number): string {
  return tag.type === "BOOL" ? (value ? "ON" : "OFF") : String(value);
}

/** One scan of the whole program with `elapsedMs` for the timers, at clock time `now`. */
export function scanRun(run: MonitorRun, program: LadderProgram, elapsedMs: number, now: number): MonitorRun {
  const startedAt = run.startedAt ?? now;
  const result = runScan(program, run.tags, run.edges, elapsedMs);
  const since = now - startedAt;
  const logged = new Map(run.logged);
  const lines: string[] = [];
  const values: Record<string, number> = {};
  for (const tag of result.tags) {
    const value = valueOf(tag);
    values[tag.name] = value;
    const before = run.logged.get(tag.name);
    if (before !== undefined && before !== value && (tag.isOutput || tag.type !== "BOOL")) {
      lines.push(`${seconds(since)}  ${tag.name}  ${shown(tag, value)}`);
    }
    logged.set(tag.name, value);
  }
  const scanned: MonitorRun = {
    ...run,
    tags: result.tags,
    edges: result.edges,
    last: result,
    scans: run.scans + 1,
    startedAt,
    elapsed: since,
    logged,
    log: [...lines, ...run.log].slice(0, logLimit),
    samples: [...run.samples, { t: since, values }].slice(-sampleLimit),
    unseen: new Set(),
  };
  return flushReleases(scanned, now);
}

/** Sets an input's value at once and logs the force. */
export function forceRun(run: MonitorRun, name: string, value: number, now: number): MonitorRun {
  const startedAt = run.startedAt ?? now;
  const tag = run.tags.find((t) => t.name === name);
  if (!tag) return run;
  const line = `${seconds(now - startedAt)}  FORCE  ${name}  ${value ? "ON" : "OFF"}`;
  return {
    ...run,
    startedAt,
    tags: run.tags.map((t) => (t.name === name ? { ...t, value } : t)),
    log: [line, ...run.log].slice(0, logLimit),
    unseen: new Set(run.unseen).add(name),
  };
}

/** Lets a pushbutton go: at once when a scan has seen its press, else right after the next scan. */
export function releaseRun(run: MonitorRun, name: string, value: number, now: number): MonitorRun {
  if (!run.unseen.has(name)) return forceRun(run, name, value, now);
  return { ...run, releases: new Map(run.releases).set(name, value) };
}

/** Applies every release still waiting for a scan. */
export function flushReleases(run: MonitorRun, now: number): MonitorRun {
  if (run.releases.size === 0) return run;
  let next: MonitorRun = { ...run, releases: new Map() };
  for (const [name, value] of run.releases) next = forceRun(next, name, value, now);
  return next;
}

/** A pushbutton's pressed and rest values, or nothing for an input that toggles. */
export function pushbutton(tag: LadderTag): { pressed: number; rest: number } | undefined {
  if (tag.device === "PUSHBUTTON_NO") return { pressed: 1, rest: 0 };
  if (tag.device === "PUSHBUTTON_NC") return { pressed: 0, rest: 1 };
  return undefined;
}

/** How long a pressed button stays pressed. */
export function pressMs(scanMs: number): number {
  return Math.max(2 * scanMs, 150);
}

/** Observed milliseconds per scan, once more than one scan ran. */
export function observedMs(run: MonitorRun): number | undefined {
  return run.scans > 1 ? Math.round(run.elapsed / run.scans) : undefined;
}

/** The Watch list's value of a tag. */
export function watchValue(tag: LadderTag): string {
  switch (tag.type) {
    case "BOOL":
      return tag.value ? "ON" : "OFF";
    case "TIMER":
      return `${((tag.acc ?? 0) / 1000).toFixed(1)}s`;
    case "COUNTER":
      return String(tag.acc ?? 0);
    default:
      return String(tag.value);
  }
}

export function toggleWatched(run: MonitorRun, name: string): MonitorRun {
  const watched = run.watched.includes(name) ? run.watched.filter((n) => n !== name) : [...run.watched, name];
  return { ...run, watched };
}
