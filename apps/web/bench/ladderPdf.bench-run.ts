// Ladder printout benchmark: the time to write the printout of a worked example (a cover,
// the I/O schedule and one routine page) and of a generated program of about fifty pages
// (goal: under 2 s), and the size of each file. Prints figures, asserts nothing.
import { test } from "vitest";
import { openExample, workedExamples } from "@kirv/ladder";
import { generateProgram } from "../../../packages/ladder/bench/generateProgram";
import { printProgram } from "../src/tools/ladder/exportProgramPdf";

declare const process: { stdout: { write(text: string): void } };
const print = (line: string) => process.stdout.write(`${line}\n`);

const pageCount = (bytes: Uint8Array) =>
  (new TextDecoder("latin1").decode(bytes).match(/\/Type \/Page\b(?!s)/g) ?? []).length;

function median(runs: number, work: () => Uint8Array): { ms: number; bytes: Uint8Array } {
  let bytes = work();
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    bytes = work();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return { ms: times[Math.floor(times.length / 2)]!, bytes };
}

test("ladder printout: time and size", () => {
  const now = new Date("2026-01-05T08:00:00Z");
  const programs = [
    ["worked example", openExample(workedExamples[0]!)],
    ["150 generated rungs", generateProgram(150)],
  ] as const;
  print("program             | pages |  ms (median of 5) |      KB");
  for (const [label, program] of programs) {
    const { ms, bytes } = median(5, () => printProgram(program, label, now).bytes);
    print(
      `${label.padEnd(19)} | ${String(pageCount(bytes)).padStart(5)} | ${ms.toFixed(0).padStart(17)} | ${(bytes.length / 1024).toFixed(1).padStart(7)}`,
    );
  }
});
