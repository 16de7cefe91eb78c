// The HMI designer against the real back end: a screen bound to a seal-in
// program, operated, alarmed, saved and reopened; undo across a drag.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { aScanLater } from "../support/hmiClock";
import { openDesignerOnSealIn } from "../support/hmiDesigner";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });
// Long flows with a reload each; a loaded machine needs more than the default time.
test.slow();

const layer = (page: Page, name: string) => page.locator(`[data-widget][aria-label="${name}"]`);
const operated = (page: Page, name: string) =>
  page.getByTestId("hmi-glass").locator(`[data-widget-id][aria-label="${name}"]`);
const properties = (page: Page) => page.getByTestId("hmi-properties");
const toolbar = (page: Page) => page.getByRole("toolbar", { name: "Designer tools" });

async function addNamed(page: Page, label: string, name: string): Promise<void> {
  await page.getByRole("complementary", { name: "Tools" }).getByRole("button", { name: label, exact: true }).click();
  await properties(page).getByLabel("Name", { exact: true }).fill(name);
}

/** Opens a closed section of the property editor. */
async function section(page: Page, title: string): Promise<void> {
  const details = properties(page).locator("details", { has: page.locator(`summary:text-is("${title}")`) });
  if ((await details.getAttribute("open")) === null) await details.locator("summary").click();
}

async function boxOf(l: Locator) {
  const box = await l.boundingBox();
  if (box === null) throw new Error("not on screen");
  return box;
}

test("design a screen on a seal-in program, operate it, save and reopen it", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await openDesignerOnSealIn(page, devhost.url);
  await expect(page.getByText("4 PLC tags")).toBeVisible();

  for (const [name, tag, x] of [
    ["Start", "Start_PB", "80"],
    ["Stop", "Stop_PB", "240"],
  ] as const) {
    await addNamed(page, "Button", name);
    await section(page, "Type");
    await properties(page).getByLabel("Caption").fill(name);
    await section(page, "Action");
    await properties(page).getByLabel("Writes").selectOption(tag);
    await properties(page).getByLabel("X", { exact: true }).fill(x);
  }

  await addNamed(page, "Lamp", "Motor");
  await section(page, "Value");
  await properties(page).getByLabel("Tag or expression").selectOption("plc:Motor");

  // A clock, clear of the rest: it moves on with each second's scan, which the checks below wait for.
  await addNamed(page, "Clock", "Clock");
  await properties(page).getByLabel("X", { exact: true }).fill("600");
  await properties(page).getByLabel("Y", { exact: true }).fill("400");

  // A drag moves the lamp on the 8 px grid; undo puts it back in one step per move.
  const lamp = layer(page, "Motor");
  const before = await boxOf(lamp);
  await page.mouse.move(before.x + before.width / 2, before.y + before.height / 2);
  await page.mouse.down();
  await page.mouse.move(before.x + before.width / 2 + 200, before.y + before.height / 2 + 120, { steps: 4 });
  await page.mouse.up();
  const after = await boxOf(lamp);
  expect(after.x).toBeGreaterThan(before.x + 100);
  const x = Number(await properties(page).getByLabel("X", { exact: true }).inputValue());
  expect(x % 8).toBe(0);
  for (let i = 0; i < 10 && (await boxOf(lamp)).x !== before.x; i++) await page.keyboard.press("Control+z");
  expect((await boxOf(lamp)).x).toBeCloseTo(before.x, 0);
  await page.keyboard.press("Control+Shift+z");
  expect((await boxOf(lamp)).x).toBeGreaterThan(before.x);

  // An alarm on the motor, popped up as critical.
  await page.getByRole("button", { name: "Setup" }).click();
  const setup = page.getByRole("complementary", { name: "Setup" });
  await setup.getByRole("button", { name: "Add an alarm" }).click();
  await setup.getByLabel("Alarm message").fill("Motor running");
  await setup.getByLabel("Tag", { exact: true }).selectOption("plc:Motor");
  await setup.getByLabel("Priority").selectOption("critical");
  await setup.getByRole("button", { name: "Close" }).click();
  await keepScreenshot(page, testInfo, "hmi-designer");

  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByRole("button", { name: "Saved" })).toBeDisabled();

  // Reopened from the list after a fresh load of /hmi, everything is there.
  await page.goto(new URL("hmi", devhost.url).href);
  const listed = page.getByRole("link", { name: /7" panel application/ });
  await expect(listed).toBeVisible();
  await listed.click();
  await expect(layer(page, "Start")).toBeVisible();
  await expect(layer(page, "Motor")).toBeVisible();
  const tree = page.getByRole("complementary", { name: "Project" });
  await tree.getByText("Alarms 1", { exact: true }).click();
  await expect(tree.getByText("Motor running · crit")).toBeVisible();

  await toolbar(page).getByRole("button", { name: "Run", exact: true }).click();
  const motor = operated(page, "Motor");
  const clock = operated(page, "Clock");
  await expect(motor).toHaveAttribute("data-lit", "false");
  // Press and hold Start: the motor runs, and after release stays on through the next scan.
  const start = await boxOf(operated(page, "Start"));
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
  await page.mouse.down();
  await expect(motor).toHaveAttribute("data-lit", "true");
  await aScanLater(clock);
  await expect(motor).toHaveAttribute("data-lit", "true");
  await page.mouse.up();
  await aScanLater(clock);
  await expect(motor).toHaveAttribute("data-lit", "true");

  // The alarm pops up and is acknowledged.
  const popup = page.getByRole("alertdialog");
  await expect(popup).toContainText("Motor running");
  await expect(page.getByTestId("alarm-count")).toContainText("1 alarm, 1 unacknowledged");
  await keepScreenshot(page, testInfo, "hmi-operate");
  await popup.getByRole("button", { name: "Acknowledge" }).click();
  await expect(page.getByTestId("alarm-count")).not.toContainText("unacknowledged");

  // Stop drops the motor; a plain click on Start runs it again.
  await operated(page, "Stop").click();
  await expect(motor).toHaveAttribute("data-lit", "false");
  await aScanLater(clock);
  await expect(motor).toHaveAttribute("data-lit", "false");
  await operated(page, "Start").click();
  await expect(motor).toHaveAttribute("data-lit", "true");

  await toolbar(page).getByRole("button", { name: "Stop", exact: true }).click();
  await expect(toolbar(page).getByRole("button", { name: "Run", exact: true })).toBeVisible();
});
