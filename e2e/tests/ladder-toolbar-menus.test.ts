// The editor's toolbar and menus: the manual's button and F1 toggling it, the View
// menu opening the tag table or the program in the Project panel, the word mark in
// the menu bar, hover tips with help links on the toolbar, and the hint line under
// the work area.
import { expect, test } from "../support/fixtures";
import { WINDOW } from "../support/screens";

test.use({ viewport: WINDOW });

test("the manual opens from its button and F1 closes it again, even from its search field", async ({
  page,
  devhost,
}) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  await expect(page.getByTestId("wordmark")).toHaveText("KIRV");
  const help = page.getByRole("dialog", { name: "KIRV Mini help" });
  await page.getByRole("button", { name: "Open the manual" }).click();
  await expect(help.getByRole("heading", { name: "Getting started" })).toBeVisible();
  await help.getByPlaceholder("Search the manual…").focus();
  await page.keyboard.press("F1");
  await expect(help).toHaveCount(0);
  await page.keyboard.press("F1");
  await expect(help).toBeVisible();
  await page.keyboard.press("F1");
  await expect(help).toHaveCount(0);
});

test("View opens the tag table or the program in the Project panel, reopening the panel", async ({ page, devhost }) => {
  await page.goto(`${devhost.url}ladder`);
  const project = page.getByRole("region", { name: "Project" });
  await project.getByRole("button", { name: "Close Project" }).click();
  await expect(project).toHaveCount(0);
  await page.getByRole("button", { name: "View", exact: true }).click();
  await page.getByRole("menuitem", { name: "Tag table" }).click();
  await expect(project).toBeVisible();
  await expect(page.getByTestId("tree-tag-table")).toBeVisible();
  await page.getByRole("button", { name: "View", exact: true }).click();
  await page.getByRole("menuitem", { name: "Program", exact: true }).click();
  await expect(page.getByTestId("tree-tag-table")).toHaveCount(0);
});

test("toolbar tips link to the manual; the hint line sits under the work area", async ({ page, devhost }) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  await page.getByRole("button", { name: "Compile", exact: true }).hover();
  const tip = page.getByRole("tooltip");
  await expect(tip).toContainText("Check the program for problems without running it.");
  // The tip stays clear of its control, so its link can be reached from it.
  const control = (await page.getByRole("button", { name: "Compile", exact: true }).boundingBox())!;
  const box = (await tip.boundingBox())!;
  expect(box.y >= control.y + control.height || box.y + box.height <= control.y).toBe(true);
  await tip.getByRole("button", { name: /^Help: .+ →$/ }).click();
  await expect(page.getByRole("dialog", { name: "KIRV Mini help" })).toBeVisible();
  await page.keyboard.press("Escape");

  // Branch with nothing to branch around explains itself on the hint line.
  await page.keyboard.press("n");
  await page.keyboard.press("b");
  const hint = page.getByRole("button", { name: "Close the hint" }).locator("xpath=..");
  await expect(hint).toContainText("Select a contact and press Branch");
  const dock = (await page.getByLabel("Dock", { exact: true }).boundingBox())!;
  expect((await hint.boundingBox())!.y).toBeGreaterThanOrEqual(dock.y + dock.height);
  await page.getByRole("button", { name: "Close the hint" }).click();
  await expect(hint).toHaveCount(0);
});
