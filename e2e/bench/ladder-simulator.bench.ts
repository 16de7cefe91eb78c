// The simulator running a 1,000-rung program (steady, or every coil changing every scan) at the
// page's fastest scan rate: time per scan, scan to painted frame, missed periods per
// minute, and the JS heap over a long run. Prints figures only.
// KIRV_BENCH_MINUTES sets the run's length (10 by default).
import base from "../playwright.config";
import { test } from "../support/fixtures";
import { WINDOW } from "../support/screens";
import { scanMsChoices } from "../../packages/ladder/src/model/program";
import { generateProgram } from "../../packages/ladder/bench/generateProgram";
import { openBenchProgram } from "./benchProgram";

const launch = base.use?.launchOptions ?? {};
test.use({
  viewport: WINDOW,
  launchOptions: { ...launch, args: [...(launch.args ?? []), "--enable-precise-memory-info"] },
});

const minutes = Number(process.env.KIRV_BENCH_MINUTES ?? 10);
// KIRV_BENCH_BUSY=1 changes every coil every scan; by default the outputs settle.
const busy = process.env.KIRV_BENCH_BUSY === "1";
// KIRV_BENCH_SCAN_MS picks another of the page's scan rates (100 is the default rate).
const scanMs = Number(process.env.KIRV_BENCH_SCAN_MS ?? Math.min(...scanMsChoices));

interface Figures {
  scans: number[];
  repaints: number[];
  starts: number[];
}

declare global {
  interface Window {
    __simBench?: Figures;
  }
}

const percentile = (list: number[], p: number) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))] ?? 0;
};

test("simulator with 1,000 rungs at the fastest scan rate", async ({ page, devhost }) => {
  test.setTimeout((minutes + 3) * 60_000);
  // Times every callback of an interval at the scan rate, and the frame painted after it.
  await page.addInitScript((period) => {
    const figures: Figures = { scans: [], repaints: [], starts: [] };
    window.__simBench = figures;
    const original = window.setInterval.bind(window);
    window.setInterval = ((handler: TimerHandler, timeout?: number, ...rest: unknown[]) => {
      if (timeout !== period || typeof handler !== "function") return original(handler, timeout, ...rest);
      return original(() => {
        const start = performance.now();
        (handler as () => void)();
        const end = performance.now();
        figures.starts.push(start);
        figures.scans.push(end - start);
        requestAnimationFrame(() => setTimeout(() => figures.repaints.push(performance.now() - end), 0));
      }, timeout);
    }) as typeof window.setInterval;
  }, scanMs);

  await openBenchProgram(page, devhost.url, { ...generateProgram(1000, busy), name: "Bench", scanMs }, 1000);
  await page.getByRole("button", { name: "Simulate" }).click();
  await page.getByTestId("sim-status").filter({ hasText: "RUN" }).waitFor({ timeout: 60_000 });

  const heap = () =>
    page.evaluate(
      () => (performance as unknown as { memory: { usedJSHeapSize: number } }).memory.usedJSHeapSize / 2 ** 20,
    );
  const heapLine: string[] = [];
  const window_ = async () => {
    await page.evaluate(() => {
      const f = window.__simBench!;
      f.scans.length = 0;
      f.repaints.length = 0;
      f.starts.length = 0;
    });
    await page.waitForTimeout(60_000);
    return page.evaluate(() => ({ ...window.__simBench! }));
  };
  let first: Figures | null = null;
  for (let minute = 1; minute <= minutes; minute++) {
    const figures = await window_();
    first ??= figures;
    heapLine.push(`${minute}:${(await heap()).toFixed(1)}`);
    const gaps = figures.starts.slice(1).map((t, i) => t - figures.starts[i]!);
    const missed = gaps.reduce((sum, gap) => sum + Math.max(0, Math.round(gap / scanMs) - 1), 0);
    console.log(
      `minute ${minute}: ${figures.scans.length} scans, scan median ${percentile(figures.scans, 0.5).toFixed(2)} ms ` +
        `p95 ${percentile(figures.scans, 0.95).toFixed(2)} ms, scan to painted frame median ` +
        `${percentile(figures.repaints, 0.5).toFixed(1)} ms p95 ${percentile(figures.repaints, 0.95).toFixed(1)} ms, ` +
        `missed periods ${missed}`,
    );
  }
  const rows = await page.getByRole("list", { name: "Messages" }).getByRole("listitem").count();
  console.log(`Simulator, 1,000 rungs${busy ? ", every coil changing" : ""}, scan every ${scanMs} ms (Chromium)
  JS heap by minute (MiB)   ${heapLine.join("  ")}
  message rows at the end   ${rows}`);
});
