// Opening a large stored program: a 10,000-rung program is opened on /ladder from
// its stored text, in the older stored form (the entry routine's rungs written twice)
// and as written now (each rung once). Prints the stored size, the time to read and
// normalise the text, and the time from the page's start to the editor's first
// commit. A program with a tree 800 deep is opened on /monitor.
import { cleanup, screen } from "@testing-library/react";
import { test } from "vitest";
import { normaliseLoaded, type LadderProgram } from "@kirv/ladder";
import { renderApp } from "../src/test/renderApp";

declare const process: { stdout: { write(text: string): void } };
const print = (line: string) => process.stdout.write(`${line}\n`);

function bigProgram(count: number): LadderProgram {
  const tags = [
    { name: "Start", type: "BOOL" as const, value: 0, isInput: true, address: "I0.0" },
    { name: "Stop", type: "BOOL" as const, value: 0, isInput: true, address: "I0.1" },
    { name: "Motor", type: "BOOL" as const, value: 0, isOutput: true, address: "Q0.0" },
  ];
  const rungs = Array.from({ length: count }, (_, i) => ({
    id: `r${i}`,
    comment: `Network ${i}`,
    branches: [[{ id: `a${i}`, type: "XIC", tag: "Start" }], [{ id: `b${i}`, type: "XIC", tag: "Motor" }]],
    outputs: [{ id: `o${i}`, type: "OTE", tag: "Motor" }],
  }));
  return { name: "Big", scanMs: 100, tags, rungs, routines: [{ id: "main", name: "Main", rungs }] };
}

function deepTree(depth: number): string {
  let text = '{"kind":"el","id":"leaf","type":"XIC","tag":"Start"}';
  for (let i = 0; i < depth; i++)
    text = `{"kind":"${i % 2 ? "series" : "parallel"}","id":"n${i}","children":[${text}]}`;
  return text;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
const ms = (value: number) => `${value.toFixed(0)} ms`;

async function openLadder(text: string): Promise<number> {
  performance.clearMarks();
  const start = performance.now();
  renderApp("/ladder", {
    list_projects: () => [],
    ladder_load: () => ({ id: "rec", projectId: null, name: "Big", doc: text, updatedAt: "2026-01-01T00:00:00Z" }),
    ladder_save: () => null,
  });
  await screen.findByLabelText("Project name", {}, { timeout: 120_000 });
  const mounted = performance.getEntriesByName("ladder-editor-mounted")[0];
  const took = (mounted?.startTime ?? performance.now()) - start;
  cleanup();
  return took;
}

test("opening a 10,000-rung program", { timeout: 900_000 }, async () => {
  const program = bigProgram(10_000);
  const older = JSON.stringify(program);
  // As the editor stores it now: the entry routine's rungs only in the routine.
  const { rungs: _copy, ...onceForm } = program;
  const once = JSON.stringify(onceForm);
  print("Opening a 10,000-rung program on /ladder");
  for (const [label, text] of [
    ["older form, rungs written twice", older],
    ["as stored now, each rung once", once],
  ] as const) {
    const read = median([0, 1, 2].map(() => time(() => normaliseLoaded(JSON.parse(text) as LadderProgram))));
    const open = await openLadder(text);
    print(
      `  ${label}: ${(text.length / 1e6).toFixed(2)} MB stored, read and normalised in ${ms(read)}, editor up in ${ms(open)}`,
    );
  }
});

test("a tree 800 deep on /monitor", { timeout: 900_000 }, async () => {
  const doc = `{"name":"Deep","tags":[{"name":"Start","type":"BOOL","value":0}],"rungs":[{"id":"r1","branches":[],"outputs":[],"logic":${deepTree(800)}}]}`;
  const start = performance.now();
  renderApp("/monitor", {
    ladder_list: () => [{ id: "rec", projectId: null, name: "Deep", doc, updatedAt: "2026-01-01T00:00:00Z" }],
    list_projects: () => [],
  });
  await screen.findByRole("option", { name: "Deep (scratch)" }, { timeout: 120_000 });
  print(`A program with a tree 800 deep, /monitor up in ${ms(performance.now() - start)}`);
  cleanup();
});

function time(run: () => unknown): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}
