// Convert and trend benchmark: the largest L5X of the shared fixtures read and
// converted to each target (ms per target), and the trend chart's geometry for
// 10,000 samples of six tags against one 16.7 ms frame.
// Run with `npm run bench:convert -w @kirv/ladder`; it prints figures and asserts nothing.

import { readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { JSDOM } from "jsdom";
import { convertProgram } from "../src/convert/convertProgram";
import { conversionTargets } from "../src/convert/targets";
import { readSourceFile } from "../src/files/readSourceFile";
import type { TrendSample } from "../src/monitor/monitorRun";
import { trendRows } from "../src/monitor/trendChart";

declare const process: { hrtime: { bigint(): bigint }; stdout: { write(text: string): void } };
const print = (line: string) => process.stdout.write(`${line}\n`);
const ms = (from: bigint) => Number(process.hrtime.bigint() - from) / 1e6;

function best(run: () => void, times = 5): number {
  let fastest = Infinity;
  for (let i = 0; i < times; i++) {
    const from = process.hrtime.bigint();
    run();
    fastest = Math.min(fastest, ms(from));
  }
  return fastest;
}

const folder = join(import.meta.dirname, "..", "..", "..", "..", "shared", "fixtures", "l5x");
const largest = readdirSync(folder)
  .map((name) => ({ name, size: statSync(join(folder, name)).size }))
  .sort((a, b) => b.size - a.size)[0]!;
const text = readFileSync(join(folder, largest.name), "utf8");
const parser = new new JSDOM().window.DOMParser();

let read = readSourceFile(largest.name, text, parser);
const readMs = best(() => {
  read = readSourceFile(largest.name, text, parser);
});
if (!read.ok) throw new Error(read.error);
const program = read.program;
print(
  `${largest.name}: ${largest.size} bytes, ${program.tags.length} tags, ${program.rungs.length} rungs in the entry routine`,
);
print(`  read                       ${readMs.toFixed(1)} ms`);
for (const target of conversionTargets) {
  let lines = 0;
  const took = best(() => {
    lines = convertProgram(program, target.id).text.split("\n").length;
  });
  print(`  ${target.name.padEnd(26)} ${took.toFixed(1)} ms  (${lines} lines)`);
}

const names = ["A", "B", "C", "D", "E", "F"];
const samples: TrendSample[] = Array.from({ length: 10_000 }, (_, i) => ({
  t: i * 100,
  values: Object.fromEntries(names.map((n, k) => [n, (i >> k) & 1])),
}));
const trendMs = best(() => trendRows(samples, names), 10);
print(`trend of 6 tags over 10,000 samples: ${trendMs.toFixed(2)} ms (one frame is 16.7 ms)`);
