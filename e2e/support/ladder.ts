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
