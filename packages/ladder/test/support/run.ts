// Runs a program scan by scan the way the simulator does: tags reset and given
// their presets, an empty edge memory, then each scan fed the last one's state.

import type { LadderProgram, LadderTag } from "../../src/model/program";
import { runScan } from "../../src/scan/runScan";
import { applyPresets, resetTags } from "../../src/scan/runPreparation";
import type { IdFlags, ScanResult } from "../../src/scan/scanResult";

export class Run {
  tags: readonly LadderTag[];
  edges: IdFlags = new Map();
  last: ScanResult | undefined;

  constructor(readonly program: LadderProgram) {
    this.tags = applyPresets(program, resetTags(program.tags));
  }

  /** Forces tag values, as the simulator's inputs do. */
  set(values: Record<string, number>): this {
    this.tags = this.tags.map((t) => (t.name in values ? { ...t, value: values[t.name] as number } : t));
    return this;
  }

  /** One scan with the given elapsed milliseconds. */
  scan(elapsedMs = 100): ScanResult {
    const result = runScan(this.program, this.tags, this.edges, elapsedMs);
    this.tags = result.tags;
    this.edges = result.edges;
    this.last = result;
    return result;
  }

  /** Several scans of the same elapsed time; the last result. */
  scans(count: number, elapsedMs = 100): ScanResult {
    let result = this.scan(elapsedMs);
    for (let i = 1; i < count; i++) result = this.scan(elapsedMs);
    return result;
  }

  tag(name: string): LadderTag {
    const found = this.tags.find((t) => t.name === name);
    if (!found) throw new Error(`no tag ${name}`);
    return found;
  }

  value(name: string): number {
    return this.tag(name).value;
  }
}
