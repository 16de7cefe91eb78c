// The ways into the manual from the editor: a panel's help button opens it at the
// panel's topic, and the tour's Read more link ends the tour and opens it at the step's.
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });

test("a panel's help button and the tour's Read more open the manual at their topic", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  const help = page.getByRole("dialog", { name: "KIRV Mini help" });

  const ioHelp = page.getByRole("button", { name: "Help for I/O and tags" });
  await ioHelp.hover();
  await expect(page.getByRole("tooltip")).toHaveText("Help: I/O and tagsOpen the manual at this panel.");
  await ioHelp.click();
  await expect(help.getByRole("heading", { level: 3 })).toHaveText("Addresses");
  await keepScreenshot(page, testInfo, "ladder-help-from-panel");
  await page.keyboard.press("Escape");
  await expect(help).toHaveCount(0);

  await page.getByRole("button", { name: "Take the guided tour" }).click();
  const tour = page.getByRole("dialog", { name: "KIRV Mini tour" });
  await tour.getByRole("button", { name: "Next" }).click();
  await expect(tour.getByRole("heading")).toHaveText("Your project");
  await tour.getByRole("button", { name: "Read more: The project tree →" }).click();
  await expect(tour).toHaveCount(0);
  await expect(help.getByRole("heading", { level: 3 })).toHaveText("The project tree");
  await keepScreenshot(page, testInfo, "ladder-help-from-tour");
  // The tour has ended: Escape closes the manual and nothing comes back.
  await page.keyboard.press("Escape");
  await expect(help).toHaveCount(0);
  await expect(tour).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem("kirv-tour-seen-v1"))).toBe("1");
});
