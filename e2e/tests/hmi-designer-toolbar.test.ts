// The HMI designer's toolbar against the real back end: one row at the size the studio
// opens at, every control on screen and reachable in a small window, and each file
// action offered once, from the place it belongs.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openDesignerOnSealIn } from "../support/hmiDesigner";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.slow();

const toolbar = (page: Page) => page.getByRole("toolbar", { name: "Designer tools" });

interface Item {
  readonly name: string;
  readonly top: number;
  readonly bottom: number;
  readonly left: number;
  readonly right: number;
  /** A click at its centre reaches it (nothing covers or clips it). */
  readonly hit: boolean;
}

/** The toolbar's items in order: their names, where they lie and whether they can be clicked. */
function itemsOf(page: Page): Promise<{ bar: DOMRect; items: Item[] }> {
  return toolbar(page).evaluate((bar) => ({
    bar: bar.getBoundingClientRect().toJSON() as DOMRect,
    items: Array.from(bar.children).map((el) => {
      const r = el.getBoundingClientRect();
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return {
        name: el.getAttribute("aria-label") ?? el.textContent?.trim() ?? "",
        top: r.top,
        bottom: r.bottom,
        left: r.left,
        right: r.right,
        hit: at !== null && el.contains(at),
      };
    }),
  }));
}

/** The toolbar's items, left to right, with nothing the file menu already offers. */
const expectedItems = (running: boolean) => [
  "Application name",
  "Screen",
  '800×480 · 7" panel',
  running ? "Stop" : "Run",
  ...(running ? ["0 alarms"] : []),
  "4 PLC tags",
  "Assist",
  "Setup",
  "Zoom out",
  "Zoom in",
  "Zoom",
  "Focus mode",
  "Saved",
];

for (const size of [WINDOW, { width: 960, height: 600 }]) {
  test(`at ${size.width}×${size.height} the toolbar is one row with every control in the window`, async ({
    page,
    devhost,
    modelServer,
  }, testInfo) => {
    await page.setViewportSize(size);
    await modelServer.queue(tagsReply([]));
    await openDesignerOnSealIn(page, devhost.url);

    for (const running of [false, true]) {
      if (running) await toolbar(page).getByRole("button", { name: "Run", exact: true }).click();
      await expect(toolbar(page).getByTestId("alarm-count")).toHaveCount(running ? 1 : 0);
      const { bar, items } = await itemsOf(page);
      expect(items.map((i) => i.name)).toEqual(expectedItems(running));
      const tallest = Math.max(...items.map((i) => i.bottom - i.top));
      expect(bar.height, "one row of controls").toBeLessThan(2 * tallest);
      for (const item of items) {
        expect(item.top, item.name).toBeGreaterThanOrEqual(bar.top);
        expect(item.bottom, item.name).toBeLessThanOrEqual(bar.bottom);
        expect(item.left, item.name).toBeGreaterThanOrEqual(0);
        expect(item.right, item.name).toBeLessThanOrEqual(size.width);
        expect(item.hit, `${item.name} can be clicked`).toBe(true);
      }
      // Nothing of the toolbar lies over the glass.
      const glass = await page.getByTestId("hmi-glass").boundingBox();
      expect(glass!.y).toBeGreaterThanOrEqual(bar.bottom);
    }
    await keepScreenshot(page, testInfo, `hmi-toolbar-${size.width}`);

    // Narrow, the buttons keep their names and still act.
    await toolbar(page).getByRole("button", { name: "Stop", exact: true }).click();
    await toolbar(page).getByRole("button", { name: "Setup" }).click();
    await expect(page.getByRole("complementary", { name: "Setup" })).toBeVisible();
  });
}

test("each file action is offered once, from the File menu, and acts from there", async ({
  page,
  devhost,
  modelServer,
}) => {
  await page.setViewportSize(WINDOW);
  await modelServer.queue(tagsReply([]));
  await openDesignerOnSealIn(page, devhost.url);
  await page.getByRole("complementary", { name: "Tools" }).getByRole("button", { name: "Lamp", exact: true }).click();

  const file = page.getByRole("menu", { name: "File" });
  await page.getByRole("menubar").getByRole("button", { name: "File" }).click();
  // Save is the one file action the toolbar holds as well.
  for (const [label, buttons] of [
    ["Save", 1],
    ["Export JSON", 0],
    ["Export as a running panel…", 0],
    ["Import JSON…", 0],
    ["Import symbol (SVG)…", 0],
    ["Open the ladder program", 0],
    ["Close", 0],
  ] as const) {
    // A menu item's name is its label and then its shortcut, if it has one.
    const item = new RegExp(`^${label.replace(/[().]/g, "\\$&")}( |$)`);
    await expect(file.getByRole("menuitem", { name: item }), label).toHaveCount(1);
    await expect(page.getByRole("button", { name: label, exact: true }), label).toHaveCount(buttons);
  }
  await expect(toolbar(page).getByRole("button", { name: "Save", exact: true })).toBeEnabled();

  const downloading = page.waitForEvent("download");
  await file.getByRole("menuitem", { name: "Export JSON" }).click();
  expect((await downloading).suggestedFilename()).toBe("7-panel-application.hmi.json");

  for (const label of ["Import JSON…", "Import symbol (SVG)…"]) {
    const choosing = page.waitForEvent("filechooser");
    await page.getByRole("menubar").getByRole("button", { name: "File" }).click();
    await file.getByRole("menuitem", { name: label }).click();
    const chooser = await choosing;
    expect(chooser.isMultiple()).toBe(false);
    expect(await chooser.element().getAttribute("aria-label"), label).toBe(label.replace("…", ""));
  }
});
