// The HMI designer against the real back end: a new screen becomes current, alarm
// states and the recording carry on across Stop and Run, a trend draws every pen
// of its one list, a damaged application file comes in repaired, and the glass
// keeps its room in a small window.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { fromMenu, importApplication, openDesignerOnSealIn } from "../support/hmiDesigner";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const toolbar = (page: Page) => page.getByRole("toolbar", { name: "Designer tools" });
const setup = (page: Page) => page.getByRole("complementary", { name: "Setup" });
const glass = (page: Page) => page.getByTestId("hmi-glass");
const objects = (page: Page) => page.locator("[data-widget]");

/** The recorded run's From and Points, read from its drawer, which is closed again. */
async function recording(page: Page): Promise<{ from: string; points: number }> {
  await fromMenu(page, "Run", "Recorded run…");
  const drawer = page.getByRole("complementary", { name: "Recorded run" });
  const value = (term: string) => drawer.locator("div", { has: page.locator(`dt:text-is("${term}")`) }).locator("dd");
  const from = await value("From").innerText();
  const points = Number((await value("Points").innerText()).replace(/,/g, ""));
  await drawer.getByRole("button", { name: "Close" }).click();
  return { from, points };
}

test("a new screen is current; alarms and the recording carry on across Stop and Run; every pen is drawn", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await openDesignerOnSealIn(page, devhost.url);

  // A lamp on the first screen; the tag-table layout after New screen goes onto the new one.
  await page.getByRole("complementary", { name: "Tools" }).getByRole("button", { name: "Lamp", exact: true }).click();
  await expect(objects(page)).toHaveCount(1);
  await fromMenu(page, "Screen", "New screen");
  await expect(toolbar(page).getByLabel("Screen")).toHaveValue(/.+/);
  await expect(toolbar(page).getByLabel("Screen").locator("option:checked")).toHaveText("Screen 2");
  await expect(objects(page)).toHaveCount(0);
  await fromMenu(page, "Insert", "Lay out this screen from the tag table");
  await expect.poll(() => objects(page).count()).toBeGreaterThan(1);
  await toolbar(page).getByLabel("Screen").selectOption({ label: "Overview" });
  await expect(objects(page)).toHaveCount(1);

  // A critical alarm on the stop button, which is 1 at rest; a trend of two pens sampled fast.
  await page.getByRole("button", { name: "Setup" }).click();
  await setup(page).getByRole("button", { name: "Add an alarm" }).click();
  await setup(page).getByLabel("Alarm message").fill("Stop circuit healthy");
  await setup(page).getByLabel("Tag", { exact: true }).selectOption("plc:Stop_PB");
  await setup(page).getByLabel("Priority").selectOption("critical");
  await setup(page).getByRole("tab", { name: "trends" }).click();
  await setup(page).getByRole("button", { name: "Add a trend" }).click();
  await setup(page).getByLabel("Interval").fill("100");
  await setup(page).getByRole("button", { name: "+ pen" }).click();
  await setup(page).getByRole("button", { name: "+ pen" }).click();
  await setup(page).getByLabel("Pen tag").nth(1).selectOption("Stop_PB");
  await setup(page).getByRole("button", { name: "Close" }).click();
  await page.getByRole("complementary", { name: "Tools" }).getByRole("button", { name: "Trend", exact: true }).click();

  const count = page.getByTestId("alarm-count");
  await toolbar(page).getByRole("button", { name: "Run", exact: true }).click();
  const popup = page.getByRole("alertdialog");
  await expect(popup).toContainText("Stop circuit healthy");
  await expect(count).toContainText("1 alarm, 1 unacknowledged");
  await popup.getByRole("button", { name: "Acknowledge" }).click();
  await expect(count).not.toContainText("unacknowledged");
  // Both pens of the trend are drawn on its widget.
  await expect(glass(page).locator("polyline")).toHaveCount(2);
  await keepScreenshot(page, testInfo, "hmi-two-pens");
  await toolbar(page).getByRole("button", { name: "Stop", exact: true }).click();
  const first = await recording(page);
  expect(first.points).toBeGreaterThan(0);

  await toolbar(page).getByRole("button", { name: "Run", exact: true }).click();
  await expect(count).toContainText("1 alarm");
  await expect(count).not.toContainText("unacknowledged");
  await expect(popup).toHaveCount(0);
  await expect(glass(page).locator("polyline")).toHaveCount(2);
  await toolbar(page).getByRole("button", { name: "Stop", exact: true }).click();
  const second = await recording(page);
  expect(second.from).toBe(first.from);
  expect(second.points).toBeGreaterThan(first.points);
});

test("a damaged application file comes in repaired and every panel still opens", async ({
  page,
  devhost,
  modelServer,
}) => {
  await modelServer.queue(tagsReply([]));
  const fetched: string[] = [];
  page.on("request", (r) => {
    if (r.url().startsWith("http://e.invalid/")) fetched.push(r.url());
  });
  await openDesignerOnSealIn(page, devhost.url);
  const doc = {
    screens: [
      {
        id: "s1",
        name: "Main",
        widgets: [
          null,
          5,
          { id: "lamp", kind: "lamp", name: "Lamp", fill: "url(http://e.invalid/a.png)", value: null },
          {
            id: "btn",
            kind: "button",
            name: "Go",
            rect: { x: 80, y: 8, w: 96, h: 36 },
            onPress: "x",
            animations: [{}],
          },
        ],
      },
    ],
    alarms: [null, { id: "a", priority: "high" }],
    trends: [{ id: "t", pens: "x" }, null],
    recipes: [{}],
    faceplates: [{}],
    tags: [null, {}],
    connection: { protocol: {} },
  };
  await importApplication(page, {
    name: "damaged.hmi.json",
    mimeType: "application/json",
    buffer: Buffer.from(JSON.stringify({ name: "Damaged", doc })),
  });
  await expect(page.getByRole("status")).toContainText("Imported damaged.hmi.json: 1 screen.");
  await expect(page.getByRole("status")).toContainText("could not be read and were repaired");
  for (const name of ["Lamp", "Go"]) {
    await page.locator(`[data-widget][aria-label="${name}"]`).click();
    await expect(page.getByTestId("hmi-properties").getByLabel("Name", { exact: true })).toHaveValue(name);
  }
  await page.getByRole("button", { name: "Setup" }).click();
  for (const tab of await setup(page).getByRole("tab").all()) {
    await tab.click();
    await expect(tab).toHaveAttribute("aria-selected", "true");
  }
  await expect(page.getByTestId("hmi-designer")).toBeVisible();
  expect(fetched).toEqual([]);
});

test("the glass keeps at least half the work area in a small window", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await openDesignerOnSealIn(page, devhost.url);
  await keepScreenshot(page, testInfo, "hmi-1280x800");
  await page.setViewportSize({ width: 960, height: 600 });
  const row = page.getByTestId("hmi-designer");
  await expect(async () => {
    const area = await page.getByTestId("hmi-glass-area").boundingBox();
    const whole = await row.boundingBox();
    expect(area && whole && area.width >= whole.width / 2).toBe(true);
  }).toPass();
  await keepScreenshot(page, testInfo, "hmi-960x600");
});
