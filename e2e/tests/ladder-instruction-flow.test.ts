// A user's first rung: a contact dragged from the palette, named and declared from
// the instruction editor's advice, a coil through "+ output", and a seal-in branch
// drawn by dragging from one gap to another, at 100 % and zoomed in.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { dragOnto } from "../support/drag";
import { openSeededLadder, pointerDrag } from "../support/ladder";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

interface StoredTag {
  name: string;
  type: string;
  isInput?: boolean;
  isOutput?: boolean;
  device?: string;
}

async function storedTags(page: Page): Promise<StoredTag[]> {
  const record = (await page.evaluate(() => window.__KIRV__!.invoke("ladder_load", { projectId: null }))) as {
    doc: string;
  } | null;
  return record ? (JSON.parse(record.doc) as { tags: StoredTag[] }).tags : [];
}

const openEmpty = (page: Page, url: string) =>
  openSeededLadder(page, url, {
    name: "Flow",
    scanMs: 100,
    tags: [],
    rungs: [{ id: "r1", branches: [], outputs: [] }],
  });

const editor = (page: Page) => page.getByRole("dialog", { name: "Instruction editor" });
const palette = (page: Page) => page.locator('[data-tour="panel-instructions"]');

/** Types a tag into the open instruction editor and declares it with one of the advice buttons. */
async function nameAndDeclare(page: Page, tag: string, device: string) {
  const field = editor(page).getByLabel("Tag");
  await expect(field).toBeFocused();
  await field.fill(tag);
  const advice = editor(page).getByRole("note");
  await expect(advice).toContainText(`“${tag}” is not declared yet.`);
  await advice.getByRole("button", { name: device, exact: true }).click();
  await expect(advice).toHaveCount(0);
}

test("a contact dragged from the palette is named and declared with the advice button; a coil comes through + output", async ({
  page,
  devhost,
}, testInfo) => {
  await openEmpty(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 1" });
  await dragOnto(
    page,
    palette(page).getByRole("button", { name: "Examine On (XIC)", exact: true }),
    network.locator("[data-gap]").first(),
  );
  const contact = network.getByRole("button", { name: "XIC no tag" });
  await expect(contact).toBeVisible();
  await contact.dblclick();
  await expect(editor(page)).toContainText("XIC, Examine On");
  await nameAndDeclare(page, "Start", "Pushbutton (NO)");
  await keepScreenshot(page, testInfo, "ladder-instruction-editor");
  await editor(page).getByRole("button", { name: "Done" }).click();
  await expect(editor(page)).toHaveCount(0);

  await network.getByRole("button", { name: "+ output" }).click();
  const picker = page.getByRole("dialog", { name: "Add an instruction" });
  await expect(picker.getByRole("region")).toHaveText([/^Bit/, /^Timer\/Counter/, /^Move\/Math/]);
  await expect(picker.getByRole("button", { name: /\((EQU|JSR)\)/ })).toHaveCount(0);
  await keepScreenshot(page, testInfo, "ladder-output-picker");
  await picker.getByRole("button", { name: "Coil (OTE)" }).click();
  await expect(picker).toHaveCount(0);
  await nameAndDeclare(page, "Motor", "Motor / contactor");
  await page.keyboard.press("Escape");
  await expect(editor(page)).toHaveCount(0);

  await expect(network.locator("[data-el-id]")).toHaveCount(2);
  await expect(network.getByRole("button", { name: "+ parallel coil" })).toBeVisible();
  await expect
    .poll(() => storedTags(page))
    .toEqual([
      expect.objectContaining({ name: "Start", type: "BOOL", isInput: true, device: "PUSHBUTTON_NO" }),
      expect.objectContaining({ name: "Motor", type: "BOOL", isOutput: true, device: "MOTOR" }),
    ]);
});

for (const { label, steps } of [
  { label: "100%", steps: 0 },
  { label: "135%", steps: 2 },
]) {
  test(`at ${label} a seal-in is built by a gap-to-gap drag around the start contact`, async ({
    page,
    devhost,
  }, testInfo) => {
    await openEmpty(page, devhost.url);
    for (let i = 0; i < steps; i++) await page.getByRole("button", { name: "Zoom in" }).click();
    await expect(page.getByTitle("Back to 100%  ·  Ctrl 0")).toHaveText(label);
    const network = page.getByRole("region", { name: "Network 1" });
    const gaps = network.locator("[data-gap]");
    await dragOnto(page, palette(page).getByRole("button", { name: "Examine On (XIC)", exact: true }), gaps.first());
    await expect(network.locator("[data-el-id]")).toHaveCount(1);
    await dragOnto(page, palette(page).getByRole("button", { name: "Examine Off (XIO)", exact: true }), gaps.last());
    await expect(network.locator("[data-el-id]")).toHaveCount(2);

    // From the gap before Start to the gap after it: Start alone is wrapped.
    await pointerDrag(page, gaps.nth(0), gaps.nth(1));
    const branch = network.getByRole("group", { name: "Branch" });
    await expect(branch.getByRole("button", { name: "XIC no tag" })).toHaveCount(1);
    await expect(network.getByRole("button", { name: "XIO no tag" })).toBeVisible();
    await expect(branch.getByRole("button", { name: "XIO no tag" })).toHaveCount(0);

    await dragOnto(
      page,
      palette(page).getByRole("button", { name: "Examine On (XIC)", exact: true }),
      branch.locator("[data-gap]").last(),
    );
    await expect(branch.locator("[data-el-id]")).toHaveCount(2);
    await keepScreenshot(page, testInfo, `ladder-seal-in-${label}`);
  });
}
