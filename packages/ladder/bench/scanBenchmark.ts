// Scan benchmark: time per scan and allocation per scan for generated programs of
// 100, 1,000, 10,000 and 50,000 rungs of about ten elements, steady (outputs settled) and
// busy (every coil changing every scan), and the heap over long busy runs.
// Run with `npm run bench -w @kirv/ladder`; it prints figures and asserts nothing.

import type { LadderProgram, LadderTag } from "../src/model/program";
import { applyPresets, resetTags } from "../src/scan/runPreparation";
import { runScan } from "../src/scan/runScan";
import { generateProgram as generate } from "./generateProgram";

declare const process: {
  memoryUsage(): { heapUsed: number };
  hrtime: { bigint(): bigint };
  stdout: { write(text: string): void };
};
declare const gc: (() => void) | undefined;

const print = (line: string) => process.stdout.write(`${line}\n`);
const collect = () => {
  if (typeof gc === "function") gc();
};

interface RunState {
  tags: readonly LadderTag[];
  edges: ReadonlyMap<string, boolean>;
}

function start(program: LadderProgram): RunState {
  return { tags: applyPresets(program, resetTags(program.tags)), edges: new Map() };
}

function scanOnce(program: LadderProgram, state: RunState): void {
  const result = runScan(program, state.tags, state.edges, 20);
  state.tags = result.tags;
  state.edges = result.edges;
}

function timePerScan(program: LadderProgram, scans: number): number {
  const state = start(program);
  for (let i = 0; i < Math.min(200, scans); i++) scanOnce(program, state);
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < scans; i++) scanOnce(program, state);
  return Number(process.hrtime.bigint() - t0) / 1000 / scans;
}

function bytesPerScan(program: LadderProgram, scans: number): number {
  const state = start(program);
  for (let i = 0; i < 50; i++) scanOnce(program, state);
  collect();
  const before = process.memoryUsage().heapUsed;
  for (let i = 0; i < scans; i++) scanOnce(program, state);
  const after = process.memoryUsage().heapUsed;
  return (after - before) / scans;
}

function heapOverLongRun(program: LadderProgram, scans: number, samples: number): number[] {
  const state = start(program);
  const heap: number[] = [];
  for (let s = 0; s <= samples; s++) {
    if (s > 0) for (let i = 0; i < scans / samples; i++) scanOnce(program, state);
    collect();
    heap.push(process.memoryUsage().heapUsed);
  }
  return heap;
}

const mib = (bytes: number) => `${(bytes / 1048576).toFixed(2)} MiB`;

print(
  `garbage collection ${typeof gc === "function" ? "on demand (--expose-gc)" : "not exposed: allocation figures are rough"}`,
);
print("program  rungs   elements  µs/scan   µs/rung  KiB allocated/scan");
for (const [busy, count, scans] of [
  [false, 100, 20000],
  [false, 1000, 3000],
  [false, 10000, 200],
  [false, 50000, 40],
  [true, 100, 20000],
  [true, 1000, 3000],
  [true, 10000, 200],
  [true, 50000, 40],
] as const) {
  const program = generate(count, busy);
  const us = timePerScan(program, scans);
  const bytes = bytesPerScan(program, count >= 10000 ? 5 : 20);
  const elements = count * 10;
  print(
    `${busy ? "busy  " : "steady"}  ${String(count).padStart(5)}  ${String(elements).padStart(8)}  ${us.toFixed(1).padStart(8)}  ${(us / count).toFixed(3).padStart(8)}  ${(bytes / 1024).toFixed(0).padStart(10)}`,
  );
}

const long = generate(100, true);
const heap = heapOverLongRun(long, 100000, 4);
print(`heap over 100,000 scans of 100 rungs: ${heap.map(mib).join(", ")}`);
const longer = generate(1000, true);
const heap1000 = heapOverLongRun(longer, 20000, 4);
print(`heap over 20,000 scans of 1,000 rungs: ${heap1000.map(mib).join(", ")}`);
