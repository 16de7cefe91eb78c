// Helpers for flows on the ladder page.
import type { Locator, Page } from "@playwright/test";

/** The assistant starts put away in its bar under the dock strip: its button there floats it. */
export async function openAssistant(page: Page): Promise<Locator> {
  await page.getByTestId("assistant-bar").getByRole("button", { name: "KIRV AI, write logic" }).click();
  return page.getByRole("region", { name: "KIRV AI, write logic" });
}

/** The tag table shows under the project tree once the tree's "Tag table" row is clicked. */
export async function openTagTable(page: Page): Promise<void> {
  await page
    .getByRole("region", { name: "Project" })
    .getByRole("button", { name: /^Tag table/ })
    .click();
}
