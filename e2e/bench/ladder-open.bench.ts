// Opening a 10,000-rung program on the ladder page, stored in the older form (the
// entry routine's rungs written twice) and in the form written now (each rung once):
// the stored size and the time to the editor's first paint. A program with a tree
// 800 deep on the monitor: time until its runnable list shows. Prints figures only.
import type { Page } from "@playwright/test";
import { test } from "../support/fixtures";
import { WINDOW } from "../support/screens";
import { storeBenchProgram } from "./benchProgram";

test.use({ viewport: WINDOW });

const median = (list: number[]) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)]!;

async function openTimes(page: Page, url: string, text: string): Promise<number[]> {
  await storeBenchProgram(page, text);
  const opens: number[] = [];
  for (let i = 0; i < 3; i++) {
    await page.goto(`${url}ladder`);
    await page.waitForFunction(() => performance.getEntriesByName("ladder-editor-painted").length > 0, null, {
      timeout: 120_000,
    });
    opens.push(await page.evaluate(() => performance.getEntriesByName("ladder-editor-painted")[0]!.startTime));
  }
  return opens;
}

function deepTree(depth: number): string {
  let text = '{"kind":"el","id":"leaf","type":"XIC","tag":"Start"}';
  for (let i = 0; i < depth; i++)
    text = `{"kind":"${i % 2 ? "series" : "parallel"}","id":"n${i}","children":[${text}]}`;
  return text;
}

test("opening a 10,000-rung program, and a tree 800 deep on the monitor", async ({ page, devhost }) => {
  test.setTimeout(900_000);
  await page.goto(devhost.url);
  // A seal-in per network, small enough that the older form stays under the store's limit.
  const rungs = Array.from({ length: 10_000 }, (_, i) => ({
    id: `r${i}`,
    branches: [[{ id: `a${i}`, type: "XIC", tag: "Start" }], [{ id: `b${i}`, type: "XIC", tag: "Motor" }]],
    outputs: [{ id: `o${i}`, type: "OTE", tag: "Motor" }],
  }));
  const tags = [
    { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
  ];
  const entry = { name: "Bench", scanMs: 100, tags, rungs, routines: [{ id: "main", name: "Main", rungs }] };
  const { rungs: _copy, ...once } = entry;
  const lines = ["Opening a 10,000-rung program on /ladder (Chromium), median of 3"];
  for (const [label, text] of [
    ["older form, rungs written twice", JSON.stringify(entry)],
    ["each rung once", JSON.stringify(once)],
  ] as const) {
    const opens = await openTimes(page, devhost.url, text);
    lines.push(
      `  ${label.padEnd(32)} ${(text.length / 1e6).toFixed(2)} MB stored, first paint ${median(opens).toFixed(0)} ms (runs: ${opens.map((t) => t.toFixed(0)).join(", ")})`,
    );
  }
  const deep = `{"name":"Deep","tags":[{"name":"Start","type":"BOOL","value":0}],"rungs":[{"id":"r1","branches":[],"outputs":[],"logic":${deepTree(800)}}]}`;
  await storeBenchProgram(page, deep, "Deep");
  const start = Date.now();
  await page.goto(`${devhost.url}monitor`);
  await page.getByRole("combobox", { name: "Program" }).waitFor({ timeout: 300_000 });
  lines.push(`A tree 800 deep: /monitor shows the program after ${Date.now() - start} ms`);
  console.log(lines.join("\n"));
});
