// Editor benchmark: a program of 1,000 rungs loaded and normalised, one edit through
// the editor's reducer, the save digest after it, and undo, each as a median of many
// runs; and the heap held by 60 undo steps against one copy of the program.
// Run with `npm run bench:editor -w @kirv/ladder`; it prints figures and asserts nothing.

import { editorReducer, startDocument, type EditorDocument } from "../src/edit/editorReducer";
import { initialEditing } from "../src/edit/editingState";
import { normaliseLoaded } from "../src/edit/normaliseLoaded";
import { placeFromPalette } from "../src/edit/placeFromPalette";
import { saveDigest } from "../src/edit/saveDigest";
import type { LadderProgram } from "../src/model/program";
import { generateProgram } from "./generateProgram";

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

function median(runs: number, body: () => void): number {
  const times: number[] = [];
  for (let i = 0; i < runs; i++) {
    const t0 = process.hrtime.bigint();
    body();
    times.push(Number(process.hrtime.bigint() - t0) / 1000);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)] as number;
}

const fmt = (us: number) => (us >= 1000 ? `${(us / 1000).toFixed(2)} ms` : `${us.toFixed(1)} µs`);

/** One contact placed on the n-th network, as the key "a" does after a click on that network. */
function edit(doc: EditorDocument, n: number): EditorDocument {
  const rungs = doc.history.program.rungs;
  const insertTarget = rungs[(n * 37) % rungs.length]?.id ?? null;
  const editing = { ...initialEditing, insertTarget };
  const result = placeFromPalette(doc.history.program, editing, { kind: "instruction", type: "XIC" });
  return editorReducer(doc, { type: "apply", result });
}

function heapOf(make: () => unknown): { bytes: number; keep: unknown } {
  collect();
  const before = process.memoryUsage().heapUsed;
  const keep = make();
  collect();
  return { bytes: process.memoryUsage().heapUsed - before, keep };
}

const rungs = 1000;
const stored: LadderProgram = JSON.parse(JSON.stringify(generateProgram(rungs)));
print(`Ladder editor, ${rungs} rungs of ten elements`);

const text = JSON.stringify(stored);
const savedText = JSON.stringify(normaliseLoaded(stored));
print(`  parse and normalise, addresses missing  ${fmt(median(30, () => normaliseLoaded(JSON.parse(text))))}`);
print(`  parse and normalise, as the editor saves ${fmt(median(30, () => normaliseLoaded(JSON.parse(savedText))))}`);

const loaded = normaliseLoaded(stored);
const fresh = normaliseLoaded(JSON.parse(savedText));
print(`  first save digest        ${fmt(median(1, () => saveDigest(fresh, "Bench")))}`);
let doc = startDocument(loaded, "Bench");
saveDigest(doc.history.program, doc.name);

const edits: number[] = [];
const digests: number[] = [];
const samples: number[] = [];
for (let i = 0; i < 200; i++) {
  let next = doc;
  const editTime = median(1, () => {
    next = edit(doc, i);
  });
  const digestTime = median(1, () => saveDigest(next.history.program, next.name));
  edits.push(editTime);
  digests.push(digestTime);
  samples.push(editTime + digestTime);
  doc = next;
}
for (const list of [edits, digests, samples]) list.sort((a, b) => a - b);
print(`  one edit (reducer), median ${fmt(edits[100] as number)}`);
print(`  save digest after it, median ${fmt(digests[100] as number)}`);
print(`  edit plus digest, median ${fmt(samples[100] as number)}, p95 ${fmt(samples[190] as number)}`);
print(`  undo                     ${fmt(median(200, () => editorReducer(doc, { type: "undo" })))}`);

const one = heapOf(() => normaliseLoaded(JSON.parse(JSON.stringify(stored)))).bytes;
const history = heapOf(() => {
  let d = startDocument(normaliseLoaded(JSON.parse(JSON.stringify(stored))), "Bench");
  for (let i = 0; i < 60; i++) d = edit(d, i);
  return d;
});
print(`  heap of one program      ${(one / 1024 / 1024).toFixed(2)} MiB`);
print(
  `  program with 60 undo steps ${(history.bytes / 1024 / 1024).toFixed(2)} MiB (${(history.bytes / one).toFixed(2)} × one program)`,
);
