// The HMI designer's frame against the real back end: its menus by keyboard,
// docked panels whose layout survives a reload, and the recorded run drawer.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openDesignerOnSealIn } from "../support/hmiDesigner";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });
// Long flows with a reload each; a loaded machine needs more than the default time.
test.slow();

/** Opens a menu from the keyboard and picks the item `tabs` stops further on. */
async function chooseByKeyboard(page: Page, menu: string, tabs: number): Promise<void> {
  await page.getByRole("menubar").getByRole("button", { name: menu }).focus();
  await page.keyboard.press("Enter");
  await expect(page.getByRole("menu", { name: menu })).toBeVisible();
  for (let i = 0; i < tabs; i++) await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  await expect(page.getByRole("menu", { name: menu })).toBeHidden();
}

test("menus by keyboard; a closed panel stays closed after a reload and comes back from the strip", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await openDesignerOnSealIn(page, devhost.url);
  const layers = page.locator("[data-widget]");
  await expect(layers).toHaveCount(0);

  // Insert, seventh item: Lamp. It lands selected, named by its kind in Properties.
  await chooseByKeyboard(page, "Insert", 7);
  await expect(layers).toHaveCount(1);
  await expect(page.getByRole("region", { name: "Properties" })).toContainText("lamp");

  // Escape closes an open menu without acting.
  await page.getByRole("menubar").getByRole("button", { name: "Edit" }).focus();
  await page.keyboard.press("Enter");
  await expect(page.getByRole("menu", { name: "Edit" })).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(page.getByRole("menu", { name: "Edit" })).toBeHidden();
  await expect(layers).toHaveCount(1);

  // Edit, first item: Undo takes the lamp back; View, second item: Tools closes.
  await chooseByKeyboard(page, "Edit", 1);
  await expect(layers).toHaveCount(0);
  await chooseByKeyboard(page, "View", 2);
  await expect(page.getByRole("region", { name: "Tools" })).toBeHidden();
  await expect(page.getByRole("region", { name: "Project" })).toBeVisible();
  await keepScreenshot(page, testInfo, "hmi-designer-frame");

  // The open application's id is in the address, so a reload comes back to it.
  await page.reload();
  await expect(page.getByTestId("hmi-designer")).toBeVisible();
  await expect(page.getByRole("region", { name: "Tools" })).toBeHidden();
  await page.getByRole("button", { name: "Tools", exact: true }).click();
  await expect(page.getByRole("region", { name: "Tools" })).toBeVisible();

  // The recorded run drawer, from the Run menu, before any trend exists.
  await page.getByRole("menubar").getByRole("button", { name: "Run" }).click();
  await page.getByRole("menuitem", { name: "Recorded run…" }).click();
  await expect(page.getByRole("complementary", { name: "Recorded run" })).toContainText("No trends are defined yet.");
});
