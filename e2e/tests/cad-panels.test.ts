// The CAD editor's frame: the Properties panel edits the selection, the layer list hides, locks
// and picks the active layer, the menu bar closes panels (kept over a reload) and resets the
// layout, and the background theme is chosen from its menu.
import type { Page } from "@playwright/test";
import { cadStatus as status, command, screenOf } from "../support/cad";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

async function menu(page: Page, name: string, item: string) {
  await page.getByRole("menubar").getByRole("button", { name, exact: true }).click();
  await page.getByRole("menu", { name }).getByRole("menuitem", { name: item, exact: true }).click();
}

test("properties, layers, panels and the background from the menu bar", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await page.goto(new URL("/cad", devhost.url).toString());
  await expect(status(page)).toContainText("0 entities · 5 layers");
  const properties = page.getByRole("region", { name: "Properties" });
  await expect(properties).toContainText("Nothing selected.");

  await command(page, "L");
  await command(page, "0,0");
  await command(page, "@100,0");
  await command(page, "S");
  await command(page, "ZOOMFIT");
  await page.locator('canvas[aria-label="Drawing"]').click({ position: { x: 5, y: 5 } });
  await page.keyboard.press("Control+a");
  await expect(status(page)).toContainText("1 selected");

  // One line: its type, layer, end points and length; an edit is one undo step.
  await expect(properties).toContainText("line");
  await expect(properties.getByLabel("Length")).toHaveText("100 mm");
  await properties.getByLabel("To X").fill("150");
  await properties.getByLabel("To X").press("Enter");
  await expect(properties.getByLabel("Length")).toHaveText("150 mm");
  await properties.getByLabel("To Y").fill("not a number");
  await properties.getByLabel("To Y").press("Enter");
  await expect(properties.getByLabel("To Y")).toHaveValue("0");
  await expect(properties.getByLabel("Length")).toHaveText("150 mm");
  await properties.getByLabel("Layer").selectOption("PANEL");
  await page.getByRole("toolbar", { name: "Tools" }).getByRole("button", { name: "Undo" }).click();
  await page.getByRole("toolbar", { name: "Tools" }).getByRole("button", { name: "Undo" }).click();
  await expect(properties).toContainText("Nothing selected.");
  await page.keyboard.press("Control+a");
  await expect(properties.getByLabel("Length")).toHaveText("100 mm");
  await expect(properties.getByLabel("Layer")).toHaveValue("0");

  // A plain drag moves the selected line 20 mm up, snapped to the grid; one undo step.
  const frame = { minX: 0, maxX: 100, minY: 0, maxY: 0 };
  const mid = await screenOf(page, frame, 50, 0);
  const up = await screenOf(page, frame, 50, 20);
  await page.mouse.move(mid.x, mid.y);
  await page.mouse.down();
  await page.mouse.move(up.x, up.y, { steps: 4 });
  await page.mouse.up();
  await expect(properties.getByLabel("From Y")).toHaveValue("20");
  await expect(properties.getByLabel("To Y")).toHaveValue("20");
  await expect(status(page)).toContainText("1 entities");
  await page.getByRole("toolbar", { name: "Tools" }).getByRole("button", { name: "Undo" }).click();
  await page.keyboard.press("Control+a");
  await expect(properties.getByLabel("From Y")).toHaveValue("0");

  // The layer list: the active layer, hiding and locking (each an undoable commit).
  const library = page.getByRole("region", { name: "Library" });
  await library.getByRole("tab", { name: "Layers" }).click();
  await library.getByRole("button", { name: "WIRING", exact: true }).click();
  await expect(page.getByLabel("Active layer")).toHaveValue("WIRING");
  await library.getByRole("button", { name: "Hide 0" }).click();
  await library.getByRole("button", { name: "Lock 0" }).click();
  await expect(library.getByRole("button", { name: "Show 0" })).toBeVisible();
  await expect(library.getByRole("button", { name: "Unlock 0" })).toBeVisible();
  // Select all skips the locked layer's line.
  await page.locator('canvas[aria-label="Drawing"]').click({ position: { x: 5, y: 5 } });
  await page.keyboard.press("Control+a");
  await expect(status(page)).not.toContainText("selected");
  await keepScreenshot(page, testInfo, "cad-layers");
  await page.getByRole("toolbar", { name: "Tools" }).getByRole("button", { name: "Undo" }).click();
  await expect(library.getByRole("button", { name: "Lock 0" })).toBeVisible();

  // Panels: closed from the View menu, still closed after a reload, back with Reset layout.
  await menu(page, "View", "Hide library");
  await expect(library).toHaveCount(0);
  await page.reload();
  await expect(status(page)).toContainText("5 layers");
  await expect(page.getByRole("region", { name: "Library" })).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Library", exact: true })).toBeVisible();
  await menu(page, "View", "Reset layout");
  await expect(page.getByRole("region", { name: "Library" })).toBeVisible();

  // Background: the chosen theme is marked in use and kept.
  await menu(page, "Background", "Paper");
  await page.getByRole("menubar").getByRole("button", { name: "Background" }).click();
  await expect(page.getByRole("menuitem", { name: "Paper  ·  in use" })).toBeVisible();
  await page.keyboard.press("Escape");
  expect(await page.evaluate(() => localStorage.getItem("kirv.cad.theme"))).toBe("paper");
  await keepScreenshot(page, testInfo, "cad-paper-theme");
});
