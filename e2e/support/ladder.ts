// The ladder page with a stored scratch program, and pointer gestures on its canvas.
import type { Locator, Page } from "@playwright/test";
import { expect } from "./fixtures";

/** Stores a scratch program and opens the ladder page on it, once the given network shows. */
export async function openSeededLadder(
  page: Page,
  url: string,
  doc: { name: string; [field: string]: unknown },
  network = "Network 1",
) {
  await page.goto(`${url}ladder`);
  await page.evaluate(([name, text]) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name, doc: text }), [
    doc.name,
    JSON.stringify(doc),
  ] as const);
  await page.reload();
  await expect(page.getByRole("region", { name: network })).toBeVisible();
}

/** Presses the pointer on one element and lets it go over another, moving in steps. */
export async function pointerDrag(page: Page, from: Locator, to: Locator) {
  const start = (await from.boundingBox())!;
  const end = (await to.boundingBox())!;
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
  await page.mouse.down();
  await page.mouse.move(end.x + end.width / 2, end.y + end.height / 2, { steps: 5 });
  await page.mouse.up();
}

type DragWatch = { taken: boolean; ended: Promise<void> };

/**
 * Drags `source` onto `target` (at `position` inside it, else its middle) with the pointer. It lets
 * go only once the page has taken a drag-over there (a busy page may answer the first ones late),
 * and returns once the drag has ended, so the next drag never meets this one's end.
 */
export async function dropOn(page: Page, source: Locator, target: Locator, position?: { x: number; y: number }) {
  await page.evaluate(() => {
    const watch = { taken: false } as DragWatch;
    watch.ended = new Promise((done) =>
      window.addEventListener("dragend", () => done(), { once: true, capture: true }),
    );
    window.addEventListener("dragover", (event) => (watch.taken = event.defaultPrevented));
    (window as { dragWatch?: DragWatch }).dragWatch = watch;
  });
  await source.hover();
  await page.mouse.down();
  const box = (await target.boundingBox())!;
  const x = box.x + (position?.x ?? box.width / 2);
  const y = box.y + (position?.y ?? box.height / 2);
  await page.mouse.move(x, y, { steps: 4 });
  // Every move is one more drag-over for the page to answer.
  let nudge = 0;
  await expect
    .poll(async () => {
      nudge = 1 - nudge;
      await page.mouse.move(x + nudge, y);
      return page.evaluate(() => (window as { dragWatch?: DragWatch }).dragWatch!.taken);
    })
    .toBe(true);
  await page.mouse.up();
  await page.evaluate(() => (window as { dragWatch?: DragWatch }).dragWatch!.ended);
}
