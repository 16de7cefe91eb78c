// Networks dragged by their title bar onto the drop zones between them, palette
// instructions dropped on a cell's halves, and Ctrl+wheel zoom over the canvas.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { centreInView, dragOnto } from "../support/drag";
import { openSeededLadder } from "../support/ladder";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const openSeeded = (page: Page, url: string) =>
  openSeededLadder(
    page,
    url,
    {
      name: "Order",
      scanMs: 100,
      tags: [],
      rungs: ["One", "Two", "Three"].map((comment, i) => ({
        id: `r${i + 1}`,
        comment,
        branches: [[{ id: `e${i + 1}`, type: "XIC", tag: `In${i + 1}` }]],
        outputs: [],
      })),
    },
    "Network 3",
  );

const zones = (page: Page) => page.locator("[data-rung-zone]");

/**
 * Resolves once the page has taken the next drag start: the capture listener runs before the
 * page's own (which may stop the event), and the tasks and frames after it let the page draw.
 */
async function afterNextDragStart(page: Page): Promise<() => Promise<void>> {
  await page.evaluate(() => {
    const task = () => new Promise((done) => setTimeout(done, 0));
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    (window as { dragTaken?: Promise<unknown> }).dragTaken = new Promise((done) =>
      window.addEventListener("dragstart", () => void task().then(task).then(frame).then(frame).then(done), {
        once: true,
        capture: true,
      }),
    );
  });
  return async () => {
    await page.evaluate(() => (window as { dragTaken?: Promise<unknown> }).dragTaken);
  };
}

test("a network dragged by its title bar onto a drop zone moves there; zones show only for networks", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  await expect(zones(page)).toHaveCount(0);

  // An instruction drag shows no network drop zones.
  const cell = page.getByRole("button", { name: "XIC In1" });
  const cellBox = (await cell.boundingBox())!;
  const dragStarted = await afterNextDragStart(page);
  await page.mouse.move(cellBox.x + 10, cellBox.y + 10);
  await page.mouse.down();
  await page.mouse.move(cellBox.x + 40, cellBox.y + 40, { steps: 4 });
  await dragStarted();
  await expect(zones(page)).toHaveCount(0);
  await page.mouse.move(cellBox.x + 10, cellBox.y + 10, { steps: 2 });
  await page.mouse.up();

  const bar = page.getByRole("region", { name: "Network 1" }).locator("header");
  const barBox = (await bar.boundingBox())!;
  await page.mouse.move(barBox.x + barBox.width / 2, barBox.y + barBox.height / 2);
  await page.mouse.down();
  await page.mouse.move(barBox.x + barBox.width / 2, barBox.y + barBox.height / 2 + 20, { steps: 4 });
  await expect(zones(page)).toHaveCount(4);
  // The zone between networks 2 and 3, scrolled into the canvas (the window is short).
  await centreInView(zones(page).nth(2));
  const between = (await zones(page).nth(2).boundingBox())!;
  await page.mouse.move(between.x + 40, between.y + between.height / 2, { steps: 8 });
  // Drag-over comes with the next move inside the zone.
  await page.mouse.move(between.x + 60, between.y + between.height / 2, { steps: 2 });
  await expect(zones(page).nth(2)).toHaveCSS("height", "26px");
  await page.mouse.up();
  await expect(zones(page)).toHaveCount(0);
  await expect(page.getByRole("region", { name: "Network 1" })).toContainText("Two");
  await expect(page.getByRole("region", { name: "Network 2" })).toContainText("One");
  await keepScreenshot(page, testInfo, "ladder-network-dragged");
});

test("a palette contact dropped on a cell's left half goes before it, on its right half after it", async ({
  page,
  devhost,
}) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 2" });
  const target = network.getByRole("button", { name: "XIC In2" });
  const box = (await target.boundingBox())!;
  const palette = page.locator('[data-tour="panel-instructions"]');
  const cells = () =>
    network.locator("[data-el-id]").evaluateAll((els) => els.map((e) => e.getAttribute("aria-label")));
  await dragOnto(page, palette.getByRole("button", { name: "Examine Off (XIO)", exact: true }), target, {
    targetPosition: { x: box.width - 4, y: box.height / 2 },
  });
  // The second drag starts once the first drop has been taken and drawn.
  await expect.poll(cells).toEqual(["XIC In2", "XIO no tag"]);
  await dragOnto(page, palette.getByRole("button", { name: "One Shot (ONS)", exact: true }), target, {
    targetPosition: { x: 4, y: box.height / 2 },
  });
  await expect.poll(cells).toEqual(["ONS no tag", "XIC In2", "XIO no tag"]);
});

test("Ctrl with the wheel over the canvas zooms in and out, stopping at the ends", async ({ page, devhost }) => {
  await openSeeded(page, devhost.url);
  const percent = page.getByTitle("Back to 100%  ·  Ctrl 0");
  const canvas = page.locator('[data-tour="canvas"]');
  const box = (await canvas.boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + 40);
  await page.keyboard.down("Control");
  await page.mouse.wheel(0, -100);
  await expect(percent).toHaveText("115%");
  for (let i = 0; i < 4; i++) await page.mouse.wheel(0, 100);
  await expect(percent).toHaveText("67%");
  for (let i = 0; i < 3; i++) await page.mouse.wheel(0, 100);
  await expect(percent).toHaveText("50%");
  await page.keyboard.up("Control");
  await expect(page.getByRole("button", { name: "Zoom out" })).toBeDisabled();
});
