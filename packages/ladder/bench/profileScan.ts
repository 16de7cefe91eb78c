// Runs a 1,000-rung program for 3,000 scans, for a CPU profile: node --cpu-prof --import ./registerTs.mjs ./profileScan.ts
import type { LadderTag } from "../src/model/program";
import { applyPresets, resetTags } from "../src/scan/runPreparation";
import { runScan } from "../src/scan/runScan";
import { generateProgram } from "./generateProgram";

const program = generateProgram(Number(process.env.RUNGS ?? 1000));
let tags: readonly LadderTag[] = applyPresets(program, resetTags(program.tags));
let edges: ReadonlyMap<string, boolean> = new Map();
for (let i = 0; i < Number(process.env.SCANS ?? 3000); i++) {
  const result = runScan(program, tags, edges, 20);
  tags = result.tags;
  edges = result.edges;
}
