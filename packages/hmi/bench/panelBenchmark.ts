// Exported panel size and time to first frame in Chromium, for the worked
// example and for a 200-widget application on a 1,000-rung program.
// Run: npm run bench:panel -w @kirv/hmi
import { chromium } from "@playwright/test";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { workedExamples, type LadderProgram } from "@kirv/ladder";
import { generateProgram } from "../../ladder/bench/generateProgram";
import { bundlePanelRuntime } from "../scripts/build-panel-runtime.mjs";
import { buildPanelHtml, newApplication, writesActions, type HmiApplication, type HmiWidget } from "../src/index";

function withWidgets(name: string, widgets: HmiWidget[]): HmiApplication {
  const base = newApplication(name);
  return { ...base, screens: [{ ...(base.screens[0] as HmiApplication["screens"][number]), widgets }] };
}

const example = workedExamples.find((e) => e.key === "motor-seal-in")?.program as LadderProgram;
const rect = (i: number) => ({ x: (i % 20) * 40, y: Math.floor(i / 20) * 48, w: 38, h: 44 });
const small = withWidgets("Motor seal-in", [
  { id: "start", kind: "button", text: "Start", rect: rect(0), ...writesActions("button", { name: "Start_PB" }) },
  { id: "lamp", kind: "lamp", rect: rect(1), value: { kind: "plc", tag: "Motor" } },
]);
const big = generateProgram(1000);
const outputs = big.tags.filter((t) => t.isOutput).map((t) => t.name);
const KINDS = ["numeric", "lamp", "bar", "symbol", "button", "text", "gauge", "tank"];
const large = withWidgets(
  "200 widgets",
  Array.from({ length: 200 }, (_, i) => ({
    id: `w${i}`,
    kind: KINDS[i % KINDS.length] as string,
    rect: rect(i),
    value: { kind: "plc" as const, tag: outputs[(i * 5) % outputs.length] as string },
  })),
);

const runtime = await bundlePanelRuntime();
const dir = mkdtempSync(join(tmpdir(), "kirv-panel-bench-"));
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  console.log(`runtime.js: ${(runtime.length / 1024).toFixed(1)} KiB`);
  for (const [label, doc, program] of [
    ["worked example (motor seal-in, 2 widgets)", small, example],
    ["200 widgets, 1,000-rung program", large, big],
  ] as const) {
    const html = buildPanelHtml({ doc, program, name: doc.name, runtime, exportedAt: new Date() });
    const file = join(dir, `${label.length}.html`);
    writeFileSync(file, html);
    const times: number[] = [];
    for (let run = 0; run < 5; run++) {
      const context = await browser.newContext();
      const page = await context.newPage();
      const t0 = Date.now();
      await page.goto(pathToFileURL(file).href, { waitUntil: "commit" });
      // The first frame drawn with the screen's widgets in it.
      await page.waitForFunction(
        () =>
          new Promise((done) =>
            requestAnimationFrame(() => done((document.getElementById("root")?.querySelectorAll("*").length ?? 0) > 3)),
          ),
      );
      times.push(Date.now() - t0);
      await context.close();
    }
    times.sort((a, b) => a - b);
    console.log(
      `${label}: ${(Buffer.byteLength(html) / 1024).toFixed(1)} KiB, first frame after opening ${times[2]} ms (median of 5, ${times[0]}-${times[4]} ms)`,
    );
  }
} finally {
  await browser.close();
}
