// What one scan gives back to its caller.

import type { LadderTag } from "../model/program";

/** Power or edge state keyed by rung, node or element id; ids not present were not evaluated. */
export type IdFlags = ReadonlyMap<string, boolean>;

export interface ScanResult {
  /** Tag values after the scan, in the order of the tags given, one per name. */
  readonly tags: readonly LadderTag[];
  /** Power leaving every evaluated tree node, and for each output the power of its rung. */
  readonly elementPower: IdFlags;
  /** Power that reached each evaluated rung's output side. */
  readonly rungPower: IdFlags;
  /** Edge memory of ONS, CTU and CTD for the next scan. */
  readonly edges: IdFlags;
  /** Faults of this scan, each once, in the order first met. */
  readonly errors: readonly string[];
}

/** Routine calls allowed in one scan; calls beyond this are skipped so a scan always ends quickly. */
export const routineCallLimit = 1000;

export const routineCallLimitMessage = `Routines were called more than ${routineCallLimit} times in one scan. The calls after that were skipped.`;
