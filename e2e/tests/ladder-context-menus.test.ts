// Right-click menus of the rung canvas in the smallest window: each stays inside
// the window wherever it opens, and works from the keyboard alone.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openSeededLadder } from "../support/ladder";
import { openAssistant } from "../support/ladderPage";
import { keepScreenshot } from "../support/screens";

test.use({ viewport: { width: 960, height: 600 } });
test.slow();

const openSeeded = (page: Page, url: string) =>
  openSeededLadder(
    page,
    url,
    {
      name: "Menus",
      scanMs: 100,
      tags: [],
      rungs: [
        {
          id: "r1",
          comment: "Pump",
          branches: [
            [
              { id: "a", type: "XIC", tag: "A" },
              { id: "b", type: "XIC", tag: "B" },
            ],
            [{ id: "c", type: "XIO", tag: "C" }],
          ],
          outputs: [{ id: "m", type: "OTE", tag: "Motor" }],
        },
        { id: "r2", branches: [[{ id: "d", type: "XIC", tag: "D" }]], outputs: [] },
      ],
    },
    "Network 2",
  );

const menu = (page: Page) => page.getByRole("menu");
const cells = (page: Page, network: string) =>
  page
    .getByRole("region", { name: network })
    .locator("[data-el-id]")
    .evaluateAll((els) => els.map((e) => e.getAttribute("aria-label")));

async function expectInsideWindow(page: Page) {
  const box = (await menu(page).boundingBox())!;
  const size = page.viewportSize()!;
  expect(box.x).toBeGreaterThanOrEqual(8);
  expect(box.y).toBeGreaterThanOrEqual(8);
  expect(box.x + box.width).toBeLessThanOrEqual(size.width - 8 + 0.5);
  expect(box.y + box.height).toBeLessThanOrEqual(size.height - 8 + 0.5);
}

test("menus opened at every corner of the canvas stay 8 px inside a 960 × 600 window", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 1" });
  const targets = [
    { name: "instruction", target: network.getByRole("button", { name: "XIC A" }), heading: "Examine On · XIC" },
    { name: "coil", target: network.getByRole("button", { name: "OTE Motor" }), heading: "Coil · OTE" },
    { name: "network", target: network.locator("header"), heading: "Network 1, Pump" },
    { name: "branch", target: network.getByRole("group", { name: "Branch" }), heading: "Branch" },
  ];
  const size = page.viewportSize()!;
  for (const { name, target, heading } of targets) {
    const box = (await target.boundingBox())!;
    // The pointer's own spot, then the window's far corner as if the target were there.
    for (const at of [
      { x: box.x + 4, y: box.y + 4 },
      { x: size.width - 3, y: size.height - 3 },
    ]) {
      await target.evaluate(
        (element, spot) =>
          element.dispatchEvent(
            new MouseEvent("contextmenu", {
              bubbles: true,
              cancelable: true,
              button: 2,
              clientX: spot.x,
              clientY: spot.y,
            }),
          ),
        at,
      );
      await expect(menu(page), name).toBeVisible();
      await expect(menu(page)).toContainText(heading);
      await expectInsideWindow(page);
      if (at.x > size.width / 2) await keepScreenshot(page, testInfo, `ladder-menu-${name}-corner`);
      await page.keyboard.press("Escape");
      await expect(menu(page)).toHaveCount(0);
    }
  }
  // A real right click, and a press outside closes the menu.
  await network.getByRole("button", { name: "XIC A" }).click({ button: "right" });
  await expectInsideWindow(page);
  await page.mouse.click(5, size.height - 5);
  await expect(menu(page)).toHaveCount(0);
});

test("Shift+F10 opens the menu of the focused instruction; arrows and Enter run an item", async ({ page, devhost }) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 2" });
  await network.scrollIntoViewIfNeeded();
  await network.getByRole("button", { name: "XIC D" }).focus();
  await page.keyboard.press("Shift+F10");
  await expect(menu(page)).toContainText("Examine On · XIC");
  await expect(menu(page).getByRole("menuitem", { name: "Edit…" })).toBeFocused();
  await expectInsideWindow(page);
  // Edit, Copy, Cut, Paste (disabled, skipped), then the first insert.
  for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowDown");
  await expect(menu(page).getByRole("menuitem", { name: "Insert Examine On before" })).toBeFocused();
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await expect(menu(page)).toHaveCount(0);
  await expect.poll(() => cells(page, "Network 2")).toEqual(["XIO no tag", "XIC D"]);
  await page.keyboard.press("Escape");
  await page.getByRole("region", { name: "Network 1" }).scrollIntoViewIfNeeded();

  // The Menu key on the network's collapse toggle opens the network's menu; End reaches Delete.
  await page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "Collapse this network" }).focus();
  await page.keyboard.press("ContextMenu");
  await expect(menu(page)).toContainText("Network 1, Pump");
  await expect(menu(page)).toContainText("3 instructions · 1 coil");
  await page.keyboard.press("End");
  await expect(menu(page).getByRole("menuitem", { name: "Delete this network" })).toBeFocused();
  await page.keyboard.press("ArrowUp");
  await expect(menu(page).getByRole("menuitem", { name: "Move down" })).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "XIC D" })).toBeVisible();
  await expect(page.getByRole("region", { name: "Network 2" })).toContainText("Pump");
});

test("a branch stored as plain legs: its menu adds a leg, and deleting it with three instructions asks first", async ({
  page,
  devhost,
}) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 1" });
  const branch = network.getByRole("group", { name: "Branch" });
  await branch.click({ button: "right", position: { x: 3, y: 3 } });
  await expect(menu(page)).toContainText("2 legs · 3 instructions inside");
  await menu(page).getByRole("menuitem", { name: "Add a leg to this branch" }).click();
  await branch.click({ button: "right", position: { x: 3, y: 3 } });
  await expect(menu(page)).toContainText("3 legs · 3 instructions inside");
  await menu(page).getByRole("menuitem", { name: "Delete the branch and its 3 instructions" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete 3 instructions?" });
  await expect(dialog).toContainText("Everything inside this branch goes with it: A, B, C.");
  await dialog.getByRole("button", { name: "Delete 3" }).click();
  await expect.poll(() => cells(page, "Network 1")).toEqual(["OTE Motor"]);
  await expect(page.getByText("Branch deleted with 3 instructions.")).toBeVisible();
});

test("the write-logic assistant opened in a large window stays wholly inside once the window is 960 × 600", async ({
  page,
  devhost,
}, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openSeeded(page, devhost.url);
  const dock = await openAssistant(page);
  await expect(dock).toBeVisible();
  await page.setViewportSize({ width: 960, height: 600 });
  await expect
    .poll(async () => {
      const box = (await dock.boundingBox())!;
      return box.x >= 0 && box.y >= 0 && box.x + box.width <= 960 && box.y + box.height <= 600;
    })
    .toBe(true);
  await keepScreenshot(page, testInfo, "ladder-assistant-960x600");
});
