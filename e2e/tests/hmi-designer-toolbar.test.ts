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
  /** Its content is cut short. */
  readonly clipped: boolean;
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
        clipped: el.scrollWidth > el.clientWidth,
      };
    }),
  }));
}

/** The toolbar's items, left to right, with nothing the file menu already offers. */
const expectedItems = (running: boolean, viewMode: string) => [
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
  viewMode,
  "Saved",
];

// Each step presses a toolbar button (none for the first) and leaves the designer running or not,
// docked or in focus mode, where the window is the designer's alone.
const STEPS = [
  { press: null, running: false, viewMode: "Focus mode" },
  { press: "Run", running: true, viewMode: "Focus mode" },
  { press: "Focus mode", running: true, viewMode: "Full screen" },
  { press: "Stop", running: false, viewMode: "Full screen" },
] as const;

for (const size of [WINDOW, { width: 960, height: 600 }]) {
  const wide = size.width === WINDOW.width;
  test(`at ${size.width}×${size.height} the toolbar is one row with every control in the window`, async ({
    page,
    devhost,
    modelServer,
  }, testInfo) => {
    await page.setViewportSize(size);
    await modelServer.queue(tagsReply([]));
    await openDesignerOnSealIn(page, devhost.url);

    for (const step of STEPS) {
      if (step.press !== null) await toolbar(page).getByRole("button", { name: step.press, exact: true }).click();
      const where = `${step.running ? "running" : "stopped"}, ${step.viewMode === "Focus mode" ? "docked" : "focus"}`;
      await expect(toolbar(page).getByTestId("alarm-count")).toHaveCount(step.running ? 1 : 0);
      const { bar, items } = await itemsOf(page);
      expect(
        items.map((i) => i.name),
        where,
      ).toEqual(expectedItems(step.running, step.viewMode));
      const tallest = Math.max(...items.map((i) => i.bottom - i.top));
      expect(bar.height, `one row of controls, ${where}`).toBeLessThan(2 * tallest);
      for (const item of items) {
        const what = `${item.name}, ${where}`;
        expect(item.top, what).toBeGreaterThanOrEqual(bar.top);
        expect(item.bottom, what).toBeLessThanOrEqual(bar.bottom);
        expect(item.left, what).toBeGreaterThanOrEqual(0);
        expect(item.right, what).toBeLessThanOrEqual(size.width);
        expect(item.hit, `${what} can be clicked`).toBe(true);
        // At the studio's size every text shows whole.
        if (wide) expect(item.clipped, what).toBe(false);
      }
      // Nothing of the toolbar lies over the glass.
      const glass = await page.getByTestId("hmi-glass").boundingBox();
      expect(glass!.y).toBeGreaterThanOrEqual(bar.bottom);
      if (step.press === "Run") await keepScreenshot(page, testInfo, `hmi-toolbar-${size.width}`);
    }

    // The buttons keep their names and still act.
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
