// Samples every trend on the operate-mode tick into its ring (what trend
// widgets draw) and its recorder (the recorded run). Stopping drops the rings
// and sample times; recorders stay until the recording is cleared.

import type { TagContext } from "../expr/tagSpace";
import type { TrendDef, TrendPen } from "../model/types";
import { SampleRing, type TrendSample } from "./sampleRing";
import { TrendRecorder } from "./trendRecorder";

const finiteOr = (value: unknown, fallback: number): number =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

/** The effective sampling interval in ms: never below 50. */
export function trendInterval(def: TrendDef): number {
  return Math.max(50, finiteOr(def.interval, 1000));
}

/** Samples held for the trend's span: ceil(1000 x span / interval), within 2..20000. */
export function ringCapacity(def: TrendDef): number {
  const capacity = Math.ceil((1000 * finiteOr(def.span, 300)) / trendInterval(def));
  return Math.min(20000, Math.max(2, capacity));
}

function penTarget(pen: unknown): TrendPen["target"] | undefined {
  const target = (pen as { target?: unknown } | null)?.target as TrendPen["target"] | undefined;
  return typeof target === "object" && target !== null && typeof target.tag === "string" ? target : undefined;
}

/** The pen names of a recorder: each pen's label, else its target tag. */
export function penNames(def: TrendDef): string[] {
  return def.pens.map((p) => {
    const label = (p as { label?: unknown } | null)?.label;
    return typeof label === "string" && label !== "" ? label : (penTarget(p)?.tag ?? "");
  });
}

function readPen(pen: TrendPen, ctx: TagContext): number | null {
  const target = penTarget(pen);
  if (target === undefined) return null;
  const v = ctx.tag(target.source === "hmi" ? "hmi" : "plc", target.tag);
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

export class TrendSampler {
  private readonly rings = new Map<string, SampleRing>();
  private readonly lastSample = new Map<string, number>();
  private readonly recorders = new Map<string, TrendRecorder>();

  /** One tick: every trend whose interval has passed takes a sample. */
  tick(trends: readonly TrendDef[], ctx: TagContext, now: number): void {
    for (const def of trends) {
      if (typeof def !== "object" || def === null || typeof def.id !== "string" || !Array.isArray(def.pens)) continue;
      const last = this.lastSample.get(def.id);
      if (last !== undefined && now - last < trendInterval(def)) continue;
      this.lastSample.set(def.id, now);

      const capacity = ringCapacity(def);
      let ring = this.rings.get(def.id);
      if (ring === undefined || ring.capacity !== capacity) {
        ring = new SampleRing(capacity);
        this.rings.set(def.id, ring);
      }
      const sample: TrendSample = { t: now, v: def.pens.map((p) => readPen(p, ctx)) };
      ring.push(sample);

      let recorder = this.recorders.get(def.id);
      if (recorder === undefined || recorder.pens.length !== def.pens.length) {
        recorder = new TrendRecorder(penNames(def));
        this.recorders.set(def.id, recorder);
      }
      recorder.push(sample);
    }
  }

  ring(trendId: string): SampleRing | undefined {
    return this.rings.get(trendId);
  }

  recorder(trendId: string): TrendRecorder | undefined {
    return this.recorders.get(trendId);
  }

  /** Operate mode stopped: rings and sample times go, recorders stay. */
  stop(): void {
    this.rings.clear();
    this.lastSample.clear();
  }

  /** Takes over the recordings of an earlier sampler, so a new run records on after the last. */
  adoptRecordings(earlier: TrendSampler): void {
    for (const [id, recorder] of earlier.recorders) if (!this.recorders.has(id)) this.recorders.set(id, recorder);
  }

  /** "Clear recording". */
  clearRecording(trendId: string): void {
    this.recorders.delete(trendId);
  }
}
