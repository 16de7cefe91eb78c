// The CAD canvas in Chromium with a sheet of 10,000 and of 50,000 entities: the time from
// opening the sheet to its first painted frame, then, with the whole sheet in view and at a
// working zoom of 4 px per mm, the frame intervals while panning (middle button), while
// zooming (wheel, in and out) and while the pointer moves with the Line tool and snapping on.
// One input event a frame; a frame's work is the time from its start to after its paint. Each
// sheet is measured with the editor's panels open and with the side panels closed (a wider canvas).
// Prints figures only.
import type { Page } from "@playwright/test";
import { cadStatus, command } from "../support/cad";
import { test } from "../support/fixtures";
import { WINDOW, tagsReply } from "../support/screens";
import { generateDrawing } from "../../packages/cad/bench/generateDrawing";

test.use({ viewport: WINDOW });

declare global {
  interface Window {
    __firstPaint?: number;
  }
}

const FRAMES = 120;
const sorted = (list: number[]) => [...list].sort((a, b) => a - b);
const pct = (list: number[], p: number) => sorted(list)[Math.min(list.length - 1, Math.floor(list.length * p))] ?? 0;
const ms = (value: number) => `${value.toFixed(1)} ms`;

type Gesture = "pan" | "zoom" | "move";

/** Drives one gesture for FRAMES frames, one event a frame; answers the frame intervals and work. */
function drive(page: Page, gesture: Gesture) {
  return page.evaluate(
    ({ gesture, count }) =>
      new Promise<{ intervals: number[]; work: number[]; end: number }>((resolve) => {
        const canvas = document.querySelector('canvas[aria-label="Drawing"]')!;
        const box = canvas.getBoundingClientRect();
        const cx = box.left + box.width / 2;
        const cy = box.top + box.height / 2;
        const intervals: number[] = [];
        const work: number[] = [];
        let last = 0;
        let i = 0;
        let x = cx;
        let y = cy;
        const step = (now: number) => {
          if (last) intervals.push(now - last);
          last = now;
          if (i === count) {
            resolve({ intervals, work, end: now });
            return;
          }
          const start = performance.now();
          if (gesture === "zoom") {
            const deltaY = i % 20 < 10 ? -100 : 100;
            canvas.dispatchEvent(new WheelEvent("wheel", { bubbles: true, clientX: cx, clientY: cy, deltaY }));
          } else {
            if (gesture === "pan") {
              const way = i % 40 < 20 ? 1 : -1;
              x += 7 * way;
              y += 3 * way;
            } else {
              x = cx + Math.sin(i / 9) * box.width * 0.4;
              y = cy + Math.cos(i / 13) * box.height * 0.4;
            }
            const buttons = gesture === "pan" ? 4 : 0;
            const init = { bubbles: true, clientX: x, clientY: y, pointerId: 1, pointerType: "mouse", buttons };
            canvas.dispatchEvent(new PointerEvent("pointermove", init));
          }
          // A task posted from the frame runs once the frame has been rendered and painted.
          const channel = new MessageChannel();
          channel.port1.onmessage = () => work.push(performance.now() - start);
          channel.port2.postMessage(null);
          i++;
          requestAnimationFrame(step);
        };
        requestAnimationFrame(step);
      }),
    { gesture, count: FRAMES },
  );
}

/** Waits for a few quiet frames so a settling redraw is not counted in the next gesture. */
const settle = (page: Page) => page.waitForTimeout(600);

/** The longest frame (Chromium reports those over 50 ms) while the view settles after a gesture. */
async function settling(page: Page, since: number): Promise<string> {
  await settle(page);
  const frames = await page.evaluate(
    (since) =>
      (window as unknown as { __frames: PerformanceEntry[] }).__frames
        .filter((f) => f.startTime + f.duration >= since)
        .map((f) => f.duration),
    since,
  );
  return frames.length ? ms(Math.max(...frames)) : "none over 50 ms";
}

async function gestures(page: Page, label: string): Promise<string> {
  const canvas = page.locator('canvas[aria-label="Drawing"]');
  const box = (await canvas.boundingBox())!;
  const zoom = (await cadStatus(page).textContent())?.match(/([\d.]+)x/)?.[1] ?? "?";
  const lines = [`  ${label} (${zoom}x)`];
  const report = (name: string, run: { intervals: number[]; work: number[] }) => {
    const median = pct(run.intervals, 0.5);
    lines.push(
      `    ${name.padEnd(34)} median ${ms(median)} (${(1000 / median).toFixed(0)} fps), 95th ${ms(pct(run.intervals, 0.95))}, ` +
        `work median ${ms(pct(run.work, 0.5))}, 95th ${ms(pct(run.work, 0.95))}`,
    );
  };

  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down({ button: "middle" });
  const pan = await drive(page, "pan");
  await page.mouse.up({ button: "middle" });
  report("panning", pan);
  lines.push(`    ${"longest frame as the pan settles".padEnd(34)} ${await settling(page, pan.end)}`);
  const zooming = await drive(page, "zoom");
  report("zooming", zooming);
  lines.push(`    ${"longest frame as the zoom settles".padEnd(34)} ${await settling(page, zooming.end)}`);
  await command(page, "L");
  report("pointer moves, Line tool, snapping", await drive(page, "move"));
  await page.keyboard.press("Escape");
  await command(page, "S");
  await settle(page);
  return lines.join("\n");
}

async function run(page: Page, url: string, n: number, id: string, panels: boolean): Promise<string> {
  await page.goto(`${url}cad`);
  await page.evaluate(
    ({ count, panels }) => {
      sessionStorage.setItem("bench-entities", String(count));
      const closed = { open: false, size: 240 };
      const layout = { sheets: closed, properties: closed, library: closed };
      if (panels) localStorage.removeItem("kirv.cad.layout.v1");
      else localStorage.setItem("kirv.cad.layout.v1", JSON.stringify(layout));
    },
    { count: n, panels },
  );
  await page.goto(`${url}cad?id=${id}`);
  await page.waitForFunction(() => window.__firstPaint !== undefined, null, { timeout: 120_000 });
  const firstPaint = await page.evaluate(() => window.__firstPaint!);
  const box = (await page.locator('canvas[aria-label="Drawing"]').boundingBox())!;
  await settle(page);

  const lines = [
    `CAD canvas, ${n} entities, ${panels ? "panels open" : "side panels closed"}, canvas ${Math.round(box.width)} x ${Math.round(box.height)} px (Chromium)`,
    `  open to first painted frame          ${ms(firstPaint)}`,
  ];
  lines.push(await gestures(page, "whole sheet in view"));

  // Wheel in about the centre until about 4 px per mm.
  const zoom = Number((await cadStatus(page).textContent())?.match(/([\d.]+)x/)?.[1] ?? "1");
  const steps = Math.round(Math.log(4 / zoom) / Math.log(1.12));
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  for (let i = 0; i < steps; i++) await page.mouse.wheel(0, -100);
  await settle(page);
  lines.push(await gestures(page, "working zoom"));
  return lines.join("\n");
}

test("CAD canvas with 10,000 and 50,000 entities: first draw, panning, zooming, pointer moves", async ({
  page,
  devhost,
  modelServer,
}) => {
  test.setTimeout(600_000);
  await modelServer.queue(tagsReply([]));
  await page.goto(`${devhost.url}cad`);
  await page.getByLabel("Sheet name").waitFor();
  // The sheets are stored empty and handed to the page in full when it lists them, since a
  // stored drawing is limited to 4 MB and 50,000 entities take about 5 MB.
  const sizes = [10_000, 50_000];
  const docs: Record<string, string> = {};
  const sheets: Array<{ id: string; n: number }> = [];
  for (const n of sizes) {
    const record = (await page.evaluate(
      (name) => window.__KIRV__!.invoke("cad_create", { projectId: null, name, doc: '{"version":1}' }),
      `Bench ${n}`,
    )) as { id: string };
    docs[record.id] = JSON.stringify(generateDrawing(n));
    sheets.push({ id: record.id, n });
  }
  await page.addInitScript((docs) => {
    const define = Object.defineProperty;
    Object.defineProperty = function (target, key, descriptor) {
      if (target === window && key === "__KIRV__") {
        Object.defineProperty = define;
        const bridge = descriptor.value as NonNullable<Window["__KIRV__"]>;
        const invoke: typeof bridge.invoke = async (cmd, args) => {
          const answer = await bridge.invoke(cmd, args);
          if (cmd !== "cad_list") return answer;
          return (answer as Array<{ id: string }>).map((sheet) => {
            const doc = docs[sheet.id];
            return doc ? { ...sheet, doc } : sheet;
          });
        };
        return define(target, key, { ...descriptor, value: Object.freeze({ ...bridge, invoke }) });
      }
      return define(target, key, descriptor);
    } as typeof define;
  }, docs);
  // From the navigation's start to the end of the first frame painted once the sheet is open;
  // and every long frame, for the frames that settle a gesture.
  await page.addInitScript(() => {
    const w = window as unknown as { __frames: PerformanceEntry[] };
    w.__frames = [];
    new PerformanceObserver((list) => w.__frames.push(...list.getEntries())).observe({
      type: "long-animation-frame",
    });
    const count = sessionStorage.getItem("bench-entities");
    if (!count) return;
    const look = () => {
      const status = document.querySelector('[data-testid="cad-status"]');
      if (status?.textContent?.includes(`${count} entities`)) {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => (window.__firstPaint = performance.now());
        channel.port2.postMessage(null);
      } else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const reports: string[] = [];
  for (const { id, n } of sheets) {
    for (const panels of [true, false]) reports.push(await run(page, devhost.url, n, id, panels));
  }
  console.log(reports.join("\n"));
});
