// The built-in manual: F1 opens it, search finds the instruction reference, and
// Escape closes it without touching the editor's selection behind it.
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });

test("F1 opens the help, search finds an instruction, Escape closes it and keeps the selection", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(`${devhost.url}ladder`);
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  await page.keyboard.press("a");
  await page.keyboard.press("Escape");
  const contact = page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: /^XIC/ });
  await contact.click();
  await expect(contact).toHaveAttribute("data-selected", "true");

  await page.keyboard.press("F1");
  const help = page.getByRole("dialog", { name: "KIRV Mini help" });
  await expect(help.getByRole("heading", { name: "Getting started" })).toBeVisible();
  const search = help.getByPlaceholder("Search the manual…");
  await search.fill("instruction");
  const topics = help.getByRole("navigation", { name: "Help topics" });
  await expect(topics.getByRole("button").first()).toContainText("Instruction reference");
  await topics.getByRole("button", { name: /Instruction reference/ }).click();
  await expect(search).toHaveValue("");
  const ton = help.locator("#instr-TON");
  await ton.scrollIntoViewIfNeeded();
  await expect(ton).toContainText("Timer On Delay.");
  await expect(ton).toContainText("Watch out. Presets are milliseconds");
  await keepScreenshot(page, testInfo, "ladder-help-instruction-reference");

  await search.fill("xyz");
  await expect(topics).toContainText("Nothing matched “xyz”.");
  await page.keyboard.press("Escape");
  await expect(help).toHaveCount(0);
  await expect(contact).toHaveAttribute("data-selected", "true");
});
