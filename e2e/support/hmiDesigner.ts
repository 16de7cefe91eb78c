// Opens the HMI designer on a new application, with the motor seal-in program
// stored as the scratch ladder program it binds to.
import { expect, type Page } from "@playwright/test";
import { workedExamples } from "@kirv/ladder";

const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")!.program;

export async function openDesignerOnSealIn(page: Page, hostUrl: string): Promise<void> {
  await page.goto(new URL("hmi", hostUrl).href);
  await page.evaluate(
    (doc) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seal-in", doc }),
    JSON.stringify(sealIn),
  );
  await page.getByRole("button", { name: /^7" panel/ }).click();
  await expect(page.getByTestId("hmi-designer")).toBeVisible();
}

/** Picks an item of the designer's menu bar; the item's name starts with `item`. */
export async function fromMenu(page: Page, menu: string, item: string): Promise<void> {
  await page.getByRole("menubar").getByRole("button", { name: menu }).click();
  await page.getByRole("menu", { name: menu }).getByRole("menuitem", { name: item }).click();
}

/** Hands a file to File, Import JSON…. */
export async function importApplication(
  page: Page,
  file: { name: string; mimeType: string; buffer: Buffer },
): Promise<void> {
  const choosing = page.waitForEvent("filechooser");
  await fromMenu(page, "File", "Import JSON…");
  await (await choosing).setFiles(file);
}
