// The monitor and convert views as an engineer sees them: warnings and refusals drawn in
// the theme's warning and danger colours, a program of an unknown project listed by its
// name alone, the assistant's first frame clear of the live values, a docked assistant
// given room on every side, and a dock hung off the left edge grabbed back.
import type { Locator, Page } from "@playwright/test";
import { exportProjectFile } from "@kirv/ladder";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.slow();

// A program whose conversion leaves something to check (a division) and something to do by hand
// (a contact on the output side).
const mixer = exportProjectFile(
  {
    name: "Mixer",
    tags: [
      { name: "Go", type: "BOOL", value: 0 },
      { name: "Rate", type: "INT", value: 0 },
    ],
    rungs: [
      {
        id: "r1",
        branches: [[{ id: "a", type: "XIC", tag: "Go" }]],
        outputs: [
          { id: "d", type: "DIV", tag: "Rate", operand: "2" },
          { id: "x", type: "XIC", tag: "Go" },
        ],
      },
    ],
  } as never,
  "Mixer",
);

const WARNING = "rgb(224, 165, 58)";
const DANGER = "rgb(210, 71, 71)";

// Saved against a project the app does not know, with a rung that names a tag it does not have.
const press = {
  name: "Press",
  tags: [
    { name: "Go", type: "BOOL", value: 0, isInput: true },
    { name: "Ram", type: "BOOL", value: 0, isOutput: true },
  ],
  rungs: [
    { id: "r1", branches: [[{ id: "a", type: "XIC", tag: "Ghost" }]], outputs: [{ id: "o", type: "OTE", tag: "Ram" }] },
  ],
};

async function save(page: Page, devhost: { url: string }) {
  await page.goto(devhost.url);
  await page.evaluate(async (doc) => {
    const kirv = window.__KIRV__!;
    await kirv.invoke("ladder_save", { projectId: "no-such-project-7f3a", name: "Broken", doc: "{not json" });
    await kirv.invoke("ladder_save", { projectId: "no-such-project-2c1b", name: "Press", doc });
  }, JSON.stringify(press));
}

const styleOf = (locator: Locator) =>
  locator.evaluate((el) => {
    const s = getComputedStyle(el);
    return { color: s.color, background: s.backgroundColor, border: s.borderBottomColor };
  });

type Box = { x: number; y: number; width: number; height: number };
const box = async (locator: Locator): Promise<Box> => (await locator.boundingBox())!;
const apart = (a: Box, b: Box) =>
  a.x + a.width <= b.x + 0.5 ||
  b.x + b.width <= a.x + 0.5 ||
  a.y + a.height <= b.y + 0.5 ||
  b.y + b.height <= a.y + 0.5;
const inside = (a: Box, size: { width: number; height: number }) =>
  a.x >= -0.5 && a.y >= -0.5 && a.x + a.width <= size.width + 0.5 && a.y + a.height <= size.height + 0.5;

test.describe("warnings in their colours", () => {
  test.use({ viewport: WINDOW });

  test("the monitor's banners and the selector", async ({ page, devhost }, testInfo) => {
    await save(page, devhost);
    await page.goto(`${devhost.url}monitor`);
    await expect(page.getByLabel("Program").locator("option")).toHaveText(["Press"]);
    const body = await styleOf(page.locator("body"));
    const check = page.getByRole("status").filter({ hasText: '"Ghost" is not in the tag table.' });
    const unreadable = page.getByRole("status").filter({ hasText: "could not be read" });
    for (const banner of [check, unreadable]) {
      const look = await styleOf(banner);
      expect(look.background).not.toBe("rgba(0, 0, 0, 0)");
      expect(look.background).not.toBe(body.background);
      expect(look.border).not.toBe(look.background);
    }
    await keepScreenshot(page, testInfo, "monitor-warning-banners");
  });

  test("the conversion report's severities and the refusal box", async ({ page, devhost }, testInfo) => {
    await page.goto(`${devhost.url}convert`);
    await page.getByLabel("Program file").setInputFiles({
      name: mixer.filename,
      mimeType: "application/json",
      buffer: Buffer.from(mixer.text),
    });
    const report = page.getByRole("complementary", { name: "Conversion report" });
    const item = (label: string) =>
      report
        .getByRole("listitem")
        .filter({ hasText: new RegExp(`^${label} `) })
        .first();
    await expect(item("Check")).toBeVisible();
    const colours = {
      check: (await styleOf(item("Check"))).color,
      byHand: (await styleOf(item("By hand"))).color,
      note: (await styleOf(item("Note"))).color,
    };
    expect(colours.check).toBe(WARNING);
    expect(colours.byHand).toBe(DANGER);
    expect([WARNING, DANGER]).not.toContain(colours.note);

    await page
      .getByLabel("Program file")
      .setInputFiles({ name: "Line 3.ACD", mimeType: "application/octet-stream", buffer: Buffer.from("x") });
    const refusal = page.getByRole("alert");
    await expect(refusal).toContainText("Line 3.ACD is a Studio 5000 project");
    const look = await styleOf(refusal);
    expect(look.color).toBe(DANGER);
    expect(look.background).not.toBe("rgba(0, 0, 0, 0)");
    await keepScreenshot(page, testInfo, "convert-severities");
  });
});

test.describe("the monitor's assistant", () => {
  test.use({ viewport: { width: 960, height: 600 } });

  test("first floats clear of the live values, and docked on any side leaves the view its room", async ({
    page,
    devhost,
  }, testInfo) => {
    const size = { width: 960, height: 600 };
    await save(page, devhost);
    await page.goto(`${devhost.url}monitor`);
    const dock = page.getByRole("region", { name: "KIRV AI, the logic" });
    await expect(dock).toHaveAttribute("data-mode", "floating");
    const floating = await box(dock);
    expect(inside(floating, size), JSON.stringify(floating)).toBe(true);
    for (const panel of ["Outputs", "Watch", "Trend", "Sequence"]) {
      const panelBox = await box(page.getByRole("region", { name: panel, exact: true }));
      expect(apart(floating, panelBox), `${panel}: ${JSON.stringify(panelBox)}`).toBe(true);
    }
    await keepScreenshot(page, testInfo, "monitor-assistant-first");

    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    const run = page.getByRole("button", { name: "Run", exact: true });
    const step = page.getByRole("button", { name: "Step", exact: true });
    const panels = page.getByRole("complementary", { name: "Live values" });
    await dock.getByTitle("Dock it to the bottom.").click();
    for (const side of ["bottom", "right", "left", "top"]) {
      if (side !== "bottom") await dock.getByTitle(`Dock it to the ${side}.`).click();
      await expect(dock).toHaveAttribute("data-mode", side);
      await expect
        .poll(async () => {
          const docked = await box(dock);
          const others = [await box(sidebar), await box(run), await box(step), await box(panels)];
          return inside(docked, size) && others.every((other) => apart(docked, other) && inside(other, size));
        }, `docked ${side}`)
        .toBe(true);
      await keepScreenshot(page, testInfo, `monitor-assistant-${side}`);
    }
  });

  test("hung off the left edge, whatever of its title bar is left grabs it back", async ({ page, devhost }) => {
    await save(page, devhost);
    await page.goto(`${devhost.url}monitor`);
    const dock = page.getByRole("region", { name: "KIRV AI, the logic" });
    await expect(dock).toHaveAttribute("data-mode", "floating");
    const title = dock.getByRole("heading", { name: "KIRV AI, the logic" });
    const start = await box(title);
    await page.mouse.move(start.x + 10, start.y + start.height / 2);
    await page.mouse.down();
    await page.mouse.move(-2000, start.y + start.height / 2, { steps: 4 });
    await page.mouse.up();
    await expect.poll(async () => (await box(dock)).x).toBeLessThan(0);

    // Grab the middle of what is left of the bar inside the window, and bring it back.
    const bar = await box(dock.locator("header"));
    const left = Math.max(bar.x, 0);
    const grab = { x: (left + bar.x + bar.width) / 2, y: bar.y + bar.height / 2 };
    await page.mouse.move(grab.x, grab.y);
    await page.mouse.down();
    await page.mouse.move(grab.x + 300, grab.y, { steps: 6 });
    await page.mouse.up();
    await expect.poll(async () => (await box(dock)).x).toBeGreaterThanOrEqual(0);
    await expect(dock).toHaveAttribute("data-mode", "floating");
  });
});
