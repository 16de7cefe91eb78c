// The rung canvas with a program of 1,000 rungs: DOM nodes on the page, frame times
// while the canvas scrolls from top to bottom, and while the simulator runs at its
// fastest scan rate the work per frame and how many networks the page touches per
// scan, for a program whose every rung changes each scan and one whose rungs settle.
// Prints figures only.
import type { Page } from "@playwright/test";
import { test } from "../support/fixtures";
import { WINDOW } from "../support/screens";
import { generateProgram } from "../../packages/ladder/bench/generateProgram";
import { openBenchProgram } from "./benchProgram";

test.use({ viewport: WINDOW });

const sorted = (list: number[]) => [...list].sort((a, b) => a - b);
const pct = (list: number[], p: number) => sorted(list)[Math.min(list.length - 1, Math.floor(list.length * p))] ?? 0;
const ms = (value: number) => `${value.toFixed(1)} ms`;

async function open(page: Page, url: string, busy: boolean, tagsShown: boolean) {
  await openBenchProgram(page, url, generateProgram(1000, busy), 1000, { io: { open: tagsShown, size: 272 } });
  await page.waitForTimeout(500);
}

/** Scrolls the canvas to the bottom 40 px a frame; answers the frame intervals and the most DOM nodes seen. */
function scroll(page: Page) {
  return page.evaluate(
    () =>
      new Promise<{ frames: number[]; nodes: number; rungsDrawn: number }>((resolve) => {
        let scroller = document.querySelector('[data-tour="canvas"]')! as HTMLElement;
        while (scroller.scrollHeight <= scroller.clientHeight) scroller = scroller.parentElement!;
        const frames: number[] = [];
        let nodes = 0;
        let rungsDrawn = 0;
        let last = performance.now();
        const step = (now: number) => {
          frames.push(now - last);
          last = now;
          nodes = Math.max(nodes, document.getElementsByTagName("*").length);
          rungsDrawn = Math.max(rungsDrawn, document.querySelectorAll("section[data-rung] [data-el-id]").length);
          scroller.scrollTop += 40;
          if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1 || frames.length > 1500) {
            resolve({ frames: frames.slice(1), nodes, rungsDrawn });
          } else requestAnimationFrame(step);
        };
        requestAnimationFrame(step);
      }),
  );
}

/** Runs the simulator for `seconds`: per frame, the time from the frame's start to after its paint, and the networks whose DOM changed. */
function simulate(page: Page, seconds: number) {
  return page.evaluate(
    (duration) =>
      new Promise<{ work: number[]; touched: number[]; frames: number }>((resolve) => {
        const work: number[] = [];
        const touched: number[] = [];
        let changed = new Set<Element>();
        const observer = new MutationObserver((records) => {
          for (const record of records) {
            const node = record.target instanceof Element ? record.target : record.target.parentElement;
            const rung = node?.closest("section[data-rung]");
            if (rung) changed.add(rung);
          }
        });
        observer.observe(document.body, { subtree: true, attributes: true, childList: true, characterData: true });
        const end = performance.now() + duration * 1000;
        const frame = () => {
          const start = performance.now();
          // A task posted from the frame runs once the frame has been rendered and painted.
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            work.push(performance.now() - start);
            touched.push(changed.size);
            changed = new Set();
            if (performance.now() < end) requestAnimationFrame(frame);
            else {
              observer.disconnect();
              resolve({ work, touched, frames: work.length });
            }
          };
          channel.port2.postMessage(null);
        };
        requestAnimationFrame(frame);
      }),
    seconds,
  );
}

async function run(page: Page, url: string, busy: boolean, tagsShown = true) {
  await open(page, url, busy, tagsShown);
  const nodes = await page.evaluate(() => document.getElementsByTagName("*").length);
  const scrolled = await scroll(page);
  await page.evaluate(() => {
    let scroller = document.querySelector('[data-tour="canvas"]')! as HTMLElement;
    while (scroller.scrollHeight <= scroller.clientHeight) scroller = scroller.parentElement!;
    scroller.scrollTop = 0;
  });
  await page.getByRole("combobox", { name: "Scan rate" }).selectOption("20");
  const scansBefore = 0;
  await page.getByRole("button", { name: "Simulate" }).click();
  const sim = await simulate(page, 5);
  const scans = Number(
    (await page.locator('[data-tour="toolbar"] .animate-pulse').locator("xpath=..").textContent()) ?? "0",
  );
  await page.getByRole("button", { name: "Stop" }).first().click();
  const active = sim.touched.filter((n) => n > 0);
  return `Ladder canvas, 1,000 rungs, ${busy ? "every rung changes each scan" : "rungs settle after the first scans"}, I/O panel ${tagsShown ? "open" : "closed"} (Chromium)
  DOM nodes after opening              ${nodes}
  scroll to the bottom, 40 px a frame  ${scrolled.frames.length} frames: median ${ms(pct(scrolled.frames, 0.5))}, 95th ${ms(pct(scrolled.frames, 0.95))}, worst ${ms(pct(scrolled.frames, 1))}; over 16.7 ms: ${scrolled.frames.filter((f) => f > 16.7).length}
  most DOM nodes while scrolling       ${scrolled.nodes} (instruction cells drawn at most: ${scrolled.rungsDrawn} of 8,000)
  simulating at 20 ms, 5 s             ${scans - scansBefore} scans, ${sim.frames} frames
  frame work, start to after paint     median ${ms(pct(sim.work, 0.5))}, 95th ${ms(pct(sim.work, 0.95))}, worst ${ms(pct(sim.work, 1))}
  networks whose DOM changed a frame   median ${pct(active, 0.5)}, most ${pct(active, 1)} (frames with a change: ${active.length})`;
}

test("ladder canvas with 1,000 rungs: DOM size, scrolling and simulating", async ({ page, devhost }) => {
  test.setTimeout(600_000);
  const busy = await run(page, devhost.url, true);
  const quiet = await run(page, devhost.url, false);
  const canvasOnly = await run(page, devhost.url, true, false);
  console.log(`${busy}\n${quiet}\n${canvasOnly}`);
});
