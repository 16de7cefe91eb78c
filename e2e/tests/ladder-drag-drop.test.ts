// Drag and drop on the rung canvas: palette instructions land at the gap nearest
// the pointer, coils move between networks, and nothing dragged in from outside
// the page becomes an instruction.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { dragOnto } from "../support/drag";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

async function openSeeded(page: Page, url: string) {
  await page.goto(`${url}ladder`);
  await page.evaluate(
    (text) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seeded", doc: text }),
    JSON.stringify({
      name: "Seeded",
      scanMs: 100,
      tags: [],
      rungs: [
        {
          id: "r1",
          branches: [
            [
              { id: "a", type: "XIC", tag: "A" },
              { id: "b", type: "XIC", tag: "B" },
            ],
          ],
          outputs: [{ id: "m", type: "OTE", tag: "Motor" }],
        },
        { id: "r2", branches: [[{ id: "c", type: "XIC", tag: "C" }]], outputs: [] },
      ],
    }),
  );
  await page.reload();
  await expect(page.getByRole("region", { name: "Network 2" })).toBeVisible();
}

/** Zoom in by the buttons: three steps from 100 % reach 160 %. */
async function zoomIn(page: Page, steps: number) {
  for (let i = 0; i < steps; i++) await page.getByRole("button", { name: "Zoom in" }).click();
}

const zooms = [
  { label: "100%", steps: 0 },
  { label: "160%", steps: 3 },
];

const cells = (page: Page, network: string) =>
  page
    .getByRole("region", { name: network })
    .locator("[data-el-id]")
    .evaluateAll((els) => els.map((e) => e.getAttribute("aria-label")));

for (const { label, steps } of zooms) {
  test(`at ${label} palette drops land at the nearest gap, coils move to another network's outputs`, async ({
    page,
    devhost,
  }, testInfo) => {
    await openSeeded(page, devhost.url);
    await zoomIn(page, steps);
    await expect(page.getByTitle("Back to 100%  ·  Ctrl 0")).toHaveText(label);
    const palette = page.locator('[data-tour="panel-instructions"]');
    const network1 = page.getByRole("region", { name: "Network 1" });

    // Between A and B: the second gap of the top series.
    const between = network1.locator("[data-gap]").nth(1);
    await dragOnto(page, palette.getByRole("button", { name: "Examine Off (XIO)", exact: true }), between);
    await expect.poll(() => cells(page, "Network 1")).toEqual(["XIC A", "XIO no tag", "XIC B", "OTE Motor"]);

    // A contact dropped over the output column still goes to the nearest gap.
    await dragOnto(
      page,
      palette.getByRole("button", { name: "Examine On (XIC)", exact: true }),
      network1.getByRole("group", { name: "Outputs" }),
    );
    await expect
      .poll(() => cells(page, "Network 1"))
      .toEqual(["XIC A", "XIO no tag", "XIC B", "XIC no tag", "OTE Motor"]);

    // The canvas sits between the instruction bar and Messages: scrolled so the coil and Network 2's
    // title bar both show, then dropped on that title bar, which stays put at every zoom.
    await network1.hover();
    await page.mouse.wheel(0, 80);
    await dragOnto(
      page,
      network1.getByRole("button", { name: "OTE Motor" }),
      page.getByRole("region", { name: "Network 2" }).locator("header"),
    );
    await expect.poll(() => cells(page, "Network 2")).toEqual(["XIC C", "OTE Motor"]);
    await expect.poll(() => cells(page, "Network 1")).toEqual(["XIC A", "XIO no tag", "XIC B", "XIC no tag"]);
    await keepScreenshot(page, testInfo, `ladder-drag-drop-${label}`);
  });
}

test("text dragged in from outside the page never becomes an instruction", async ({ page, devhost }) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 2" });
  const outside = await page.evaluateHandle(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "XIC");
    data.setData("application/kirv-instruction", "XIC");
    return data;
  });
  await network.dispatchEvent("dragover", { dataTransfer: outside });
  await network.dispatchEvent("drop", { dataTransfer: outside });
  await expect.poll(() => cells(page, "Network 2")).toEqual(["XIC C"]);
  await expect(network.locator("[data-drop-hint]")).toHaveCount(0);
});

for (const { label, steps } of zooms) {
  test(`at ${label} dragging from one gap to another draws a branch around what lies between`, async ({
    page,
    devhost,
  }, testInfo) => {
    await openSeeded(page, devhost.url);
    await zoomIn(page, steps);
    const network = page.getByRole("region", { name: "Network 1" });
    const gaps = network.locator("[data-gap]");
    await expect(gaps).toHaveCount(3);
    const from = (await gaps.nth(0).boundingBox())!;
    const to = (await gaps.nth(1).boundingBox())!;
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 5 });
    await page.mouse.up();

    const branch = network.getByRole("group", { name: "Branch" });
    await expect(branch).toHaveCount(1);
    await expect(branch.getByRole("button", { name: "XIC A" })).toBeVisible();
    await expect(network.getByRole("button", { name: "XIC B" })).toBeVisible();
    await expect(branch.getByRole("button", { name: "XIC B" })).toHaveCount(0);

    // Another instruction goes onto the new leg by a drop on its gap: a seal-in.
    const legGap = branch.locator("[data-gap]").last();
    await dragOnto(
      page,
      page.locator('[data-tour="panel-instructions"]').getByRole("button", { name: "Examine On (XIC)", exact: true }),
      legGap,
    );
    await expect(branch.locator("[data-el-id]")).toHaveCount(2);
    await keepScreenshot(page, testInfo, `ladder-gap-drag-branch-${label}`);
  });
}

test("a network's comment is renamed from its title and a collapsed network opens when it takes a drop", async ({
  page,
  devhost,
}) => {
  await openSeeded(page, devhost.url);
  const network = page.getByRole("region", { name: "Network 2" });
  await network.getByRole("button", { name: "Rename this network" }).click();
  await page.keyboard.type("  Conveyor start  ");
  await page.keyboard.press("Enter");
  await expect(network.getByTitle("Double-click to rename")).toHaveText("Conveyor start");
  await network.getByTitle("Double-click to rename").dblclick();
  await page.keyboard.type(" changed");
  await page.keyboard.press("Escape");
  await expect(network.getByTitle("Double-click to rename")).toHaveText("Conveyor start");

  await network.getByTitle("Collapse this network").click();
  await expect(network.locator("[data-el-id]")).toHaveCount(0);
  await dragOnto(
    page,
    page.locator('[data-tour="panel-instructions"]').getByRole("button", { name: "Examine Off (XIO)", exact: true }),
    network,
  );
  await expect.poll(() => cells(page, "Network 2")).toEqual(["XIO no tag", "XIC C"]);
});
