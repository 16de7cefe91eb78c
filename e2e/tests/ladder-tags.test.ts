// Tags from the user's side: a new tag's address, ticking input moves it, an
// address or a name with advice is never stored, and the stored program agrees.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openTagTable } from "../support/ladderPage";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

interface StoredTag {
  name: string;
  address?: string;
  isInput?: boolean;
}

async function storedTags(page: Page): Promise<StoredTag[]> {
  const record = (await page.evaluate(() => window.__KIRV__!.invoke("ladder_load", { projectId: null }))) as {
    doc: string;
  } | null;
  return record ? (JSON.parse(record.doc) as { tags: StoredTag[] }).tags : [];
}

test("a new tag sits at M0.0, ticking input moves it to I0.0, and advice keeps the old address and name", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(`${devhost.url}ladder`);
  await openTagTable(page);
  const table = page.getByRole("table", { name: "Tags" });
  await page.getByRole("button", { name: "Add a tag" }).click();
  await expect(table.getByLabel("Name of NewTag1")).toHaveValue("NewTag1");
  await expect(table.getByLabel("Address of NewTag1")).toHaveValue("M0.0");
  await page.getByRole("button", { name: "Add a tag" }).click();
  await expect(table.getByLabel("Address of NewTag2")).toHaveValue("M0.1");

  const card = page.locator('[data-tag-card="NewTag1"]');
  await card.getByLabel("input").check();
  await expect(table.getByLabel("Address of NewTag1")).toHaveValue("I0.0");
  await expect(table.getByLabel("Device of NewTag1")).toHaveValue("PUSHBUTTON_NO");
  await expect(page.getByRole("region", { name: "Inputs" }).getByTitle("NewTag1, click to toggle")).toBeVisible();

  const address = table.getByLabel("Address of NewTag1");
  await address.fill("I0.8");
  await expect(table.getByRole("alert")).toHaveText(
    /Bits run 0 to 7\. After I0\.7 comes I1\.0, not I0\.8, the number after the dot is the bit inside the byte\./,
  );
  await expect(address).toHaveAttribute("aria-invalid", "true");
  await keepScreenshot(page, testInfo, "ladder-tag-address-advice");
  await address.press("Enter");
  await expect(address).toHaveValue("I0.0");
  await expect(table.getByRole("alert")).toHaveCount(0);

  // A duplicate or empty name is refused with advice and the old name stays.
  const second = table.getByLabel("Name of NewTag2");
  await second.fill("NewTag1");
  await expect(table.getByRole("alert")).toContainText('Another tag is already called "NewTag1"');
  await second.press("Enter");
  await expect(table.getByLabel("Name of NewTag2")).toHaveValue("NewTag2");
  await table.getByLabel("Name of NewTag2").fill("");
  await expect(table.getByRole("alert")).toContainText("A tag needs a name.");
  await table.getByLabel("Name of NewTag2").blur();
  await expect(table.getByLabel("Name of NewTag2")).toHaveValue("NewTag2");
  // A good name is stored on leaving the field.
  await table.getByLabel("Name of NewTag2").fill("Lamp");
  await table.getByLabel("Name of NewTag2").blur();
  await expect(table.getByLabel("Name of Lamp")).toHaveValue("Lamp");

  await expect
    .poll(() => storedTags(page))
    .toMatchObject([
      { name: "NewTag1", address: "I0.0", isInput: true },
      { name: "Lamp", address: "M0.1" },
    ]);
});

test("the table orders by address without moving the tags in the program", async ({ page, devhost }) => {
  await page.goto(`${devhost.url}ladder`);
  await openTagTable(page);
  const table = page.getByRole("table", { name: "Tags" });
  for (let i = 0; i < 3; i++) await page.getByRole("button", { name: "Add a tag" }).click();
  await page.locator('[data-tag-card="NewTag3"]').getByLabel("input").check();
  await expect(table.getByLabel("Address of NewTag3")).toHaveValue("I0.0");
  await page.getByLabel("Order the table").selectOption("address");
  const names = () =>
    table
      .getByRole("row")
      .locator("input[aria-label^='Name of']")
      .evaluateAll((fields) => fields.map((field) => (field as HTMLInputElement).value));
  await expect.poll(names).toEqual(["NewTag3", "NewTag1", "NewTag2"]);
  await page.getByLabel("Order the table").selectOption("added");
  await expect.poll(names).toEqual(["NewTag1", "NewTag2", "NewTag3"]);
});
