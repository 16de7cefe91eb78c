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
