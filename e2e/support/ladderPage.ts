// Helpers for flows on the ladder page.
import type { Page } from "@playwright/test";

/** The floating assistant stands over the panels' lower right corner: it is put away first. */
export async function putAssistantAway(page: Page): Promise<void> {
  await page
    .getByRole("region", { name: "KIRV AI, write logic" })
    .getByTitle("Put it away. It comes back from the bar.")
    .click();
}

/** The tag table shows under the project tree once the tree's "Tag table" row is clicked. */
export async function openTagTable(page: Page): Promise<void> {
  await page
    .getByRole("region", { name: "Project" })
    .getByRole("button", { name: /^Tag table/ })
    .click();
}
