// The rung canvas measured from the page at 100 % and 160 %: cell size, the wire's
// height in a cell, the rows of a cell, a branch's shorter leg wired to its right
// rail, the frame while running, the instruction bar; and the monitor's read-only
// rungs drawn with the same cells, numbered "001", with live timer values.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openSeededLadder } from "../support/ladder";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const el = (id: string, type: string, tag: string, extra: Record<string, unknown> = {}) => ({
  kind: "el",
  id,
  type,
  tag,
  ...extra,
});
const series = (id: string, children: unknown[]) => ({ kind: "series", id, children });

/** A seal-in, a timer rung, a compare/move rung and a contact without a tag. */
const drawing = {
  name: "Drawing",
  scanMs: 20,
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO", address: "I0.0" },
    { name: "Stop", type: "BOOL", value: 1, isInput: true, device: "PUSHBUTTON_NC", address: "I0.1" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0" },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.1" },
    { name: "T1", type: "TIMER", value: 0, preset: 7000, address: "T1" },
    { name: "Level", type: "INT", value: 90, address: "MW2" },
  ],
  rungs: [
    {
      id: "r1",
      comment: "Seal-in",
      branches: [],
      logic: series("s1", [
        {
          kind: "parallel",
          id: "p1",
          children: [
            series("l1", [el("start", "XIC", "Start"), el("stop1", "XIC", "Stop")]),
            series("l2", [el("seal", "XIC", "Motor")]),
          ],
        },
      ]),
      outputs: [el("motor", "OTE", "Motor"), el("lamp", "OTE", "Lamp")],
    },
    {
      id: "r2",
      comment: "Timer",
      branches: [[el("run", "XIC", "Motor")]],
      outputs: [el("t1", "TON", "T1", { preset: 7000 })],
    },
    {
      id: "r3",
      comment: "Compare and move",
      branches: [[el("grt", "GRT", "Level", { operand: "80" }), el("dn", "XIC", "T1.DN")]],
      outputs: [el("mov", "MOV", "Level", { dest: "T1.PRE" })],
    },
    { id: "r4", branches: [[el("blank", "XIO", "")]], outputs: [] },
  ],
};

async function box(locator: Locator) {
  const found = await locator.boundingBox();
  if (!found) throw new Error("not drawn");
  return found;
}

const network = (page: Page, n: number) => page.getByRole("region", { name: `Network ${n}` });
const cell = (page: Page, id: string) => page.locator(`[data-el-id="${id}"]`);
/** The network of each instruction of the seeded program. */
const home: Record<string, number> = {
  start: 1,
  stop1: 1,
  seal: 1,
  motor: 1,
  lamp: 1,
  run: 2,
  t1: 2,
  grt: 3,
  dn: 3,
  mov: 3,
  blank: 4,
};
/** A cell scrolled into view: networks far off screen are drawn as empty frames. */
async function shown(page: Page, id: string) {
  await network(page, home[id]!).scrollIntoViewIfNeeded();
  await expect(cell(page, id)).toBeVisible();
  return cell(page, id);
}
const row = (page: Page, id: string, name: string) => cell(page, id).locator(`[data-row="${name}"]`);

for (const { label, steps, zoom } of [
  { label: "100%", steps: 0, zoom: 1 },
  { label: "160%", steps: 3, zoom: 1.6 },
]) {
  test(`at ${label} the canvas draws ladder cells, wires and branch rails to size`, async ({
    page,
    devhost,
  }, testInfo) => {
    await openSeededLadder(page, devhost.url, drawing);
    for (let i = 0; i < steps; i++) await page.getByRole("button", { name: "Zoom in" }).click();
    await expect(page.getByTitle("Back to 100%  ·  Ctrl 0")).toHaveText(label);
    const near = (value: number, want: number) => expect(Math.abs(value - want)).toBeLessThan(1.5);

    // Every cell is 74 × 66, and the wire beside it runs 29 px below the cell's top.
    for (const id of ["start", "stop1", "seal", "motor", "t1", "grt", "mov", "blank"]) {
      const b = await box(await shown(page, id));
      near(b.width, 74 * zoom);
      near(b.height, 66 * zoom);
    }
    const start = await box(await shown(page, "start"));
    const gapWire = await box(network(page, 1).locator("[data-gap] > span").first());
    near(gapWire.y + gapWire.height / 2 - start.y, 29 * zoom);
    // The main wire runs on the first leg: the left rail's top cell and the coil share it.
    const motor = await box(cell(page, "motor"));
    near(motor.y, start.y);

    // The rows: the tag, "no tag" in red, the detail and the address from the tags.
    const rows: Array<[string, string, string]> = [
      ["start", "XIC", "I0.0"],
      ["t1", "TON 7000", "T1"],
      ["grt", "GRT 80", "MW2"],
      ["dn", "XIC", "T1"],
      ["mov", "MOV → T1.PRE", "MW2"],
    ];
    for (const [id, detail, address] of rows) {
      await shown(page, id);
      await expect(row(page, id, "detail")).toHaveText(detail);
      await expect(row(page, id, "address")).toHaveText(address);
    }
    await shown(page, "blank");
    await expect(row(page, "blank", "tag")).toHaveText("no tag");
    await expect(row(page, "blank", "tag")).toHaveCSS("color", "rgb(179, 56, 44)");
    await expect(row(page, "blank", "address")).toHaveCSS("color", "rgba(0, 0, 0, 0)");
    await shown(page, "start");
    await expect(row(page, "start", "tag")).toHaveCSS("color", "rgb(15, 23, 42)");

    // Symbols: contacts, a box and coils, not plain boxes.
    await expect((await shown(page, "blank")).locator("svg[data-symbol=XIO] rect")).toHaveCount(5);
    await expect((await shown(page, "t1")).locator("svg[data-symbol=TON] text")).toHaveText("TON");
    await expect((await shown(page, "start")).locator("svg[data-symbol=XIC] rect")).toHaveCount(4);
    await expect(cell(page, "motor").locator("svg[data-symbol=OTE] path")).toHaveCount(2);

    // The shorter leg (one contact against two) is wired on to the branch's right rail.
    const branch = network(page, 1).getByRole("group", { name: "Branch" });
    const rail = await box(branch.locator("[data-branch-rail=right]"));
    const legWire = await box(branch.locator("[data-leg='1'] [data-wire] > span").last());
    near(legWire.x + legWire.width, rail.x + rail.width);
    near(legWire.y + legWire.height, rail.y + rail.height);
    // The rails reach from the first leg's wire to the last one's: 66 px + 2.
    near(rail.height, 68 * zoom);
    // The coil column never lies over the logic, even when the network scrolls sideways.
    await shown(page, "mov");
    const lastGap = await box(network(page, 3).locator("[data-gap]").last());
    expect((await box(network(page, 3).locator("[data-output-column]"))).x).toBeGreaterThanOrEqual(
      lastGap.x + lastGap.width - 1,
    );
    await shown(page, "start");
    // The two coils are joined by their bar, from the first coil's wire to the second's.
    const bar = await box(network(page, 1).locator("[data-coil-bar]"));
    near(bar.height, 68 * zoom);
    await keepScreenshot(page, testInfo, `ladder-canvas-${label.replace("%", "")}`);
  });
}

test("the instruction bar: its group tabs in order, Delete only with a selection, Branch armed", async ({
  page,
  devhost,
}) => {
  await openSeededLadder(page, devhost.url, drawing);
  const bar = page.getByRole("region", { name: "Instructions" });
  await expect(bar.getByRole("tab")).toHaveText([
    "Contacts",
    "Coils",
    "Timers & counters",
    "Compare",
    "Move & maths",
    "Program",
  ]);
  await expect(bar.getByRole("tab", { name: "Contacts" })).toHaveAttribute("aria-selected", "true");
  const names = await bar
    .getByRole("tabpanel")
    .getByRole("button")
    .evaluateAll((els) => els.map((e) => e.getAttribute("aria-label")));
  expect(names).toEqual(["Examine On (XIC)", "Examine Off (XIO)", "One Shot (ONS)"]);
  await bar.getByRole("tab", { name: "Timers & counters" }).click();
  await expect(bar.getByRole("tabpanel").getByRole("button")).toHaveCount(5);

  const del = bar.getByRole("button", { name: "Delete", exact: true });
  await expect(del).toBeDisabled();
  await cell(page, "start").click();
  await expect(del).toBeEnabled();
  await page.keyboard.press("Escape");
  await expect(del).toBeDisabled();

  // A two-click branch: a gap, Branch, and Branch asks for the other end.
  await expect(page.getByTestId("palette-hint")).toHaveText("Click a + on a network to choose where instructions go");
  await network(page, 2).locator("[data-gap]").first().click();
  await bar.getByRole("button", { name: "Branch" }).click();
  await expect(bar.getByRole("button", { name: "Pick the other end" })).toBeVisible();
  await network(page, 2).locator("[data-gap]").nth(1).click();
  await expect(bar.getByRole("button", { name: "Branch", exact: true })).toBeVisible();
  await expect(page.getByTestId("palette-hint")).toHaveText("Inserting into branch 2");
});

test("a palette button clicked after its tip has shown places the instruction", async ({ page, devhost }) => {
  await page.setViewportSize({ width: 960, height: 600 });
  await openSeededLadder(page, devhost.url, drawing);
  await shown(page, "blank");
  await network(page, 4).locator("[data-gap]").last().click();
  const xic = page.getByRole("region", { name: "Instructions" }).getByRole("button", { name: "Examine On (XIC)" });
  await xic.hover();
  const tip = page.getByRole("tooltip");
  await expect(tip).toBeVisible();
  // The tip stands clear of its button, so the click reaches the button.
  const t = await box(tip);
  const b = await box(xic);
  expect(t.y + t.height <= b.y || t.y >= b.y + b.height).toBe(true);
  await xic.click();
  await expect(network(page, 4).locator("[data-el-id]")).toHaveCount(2);
});

test("while running the frame turns green and the strip says what is watched", async ({ page, devhost }, testInfo) => {
  await openSeededLadder(page, devhost.url, drawing);
  const frame = page.getByTestId("canvas-frame");
  const strip = page.getByTestId("editing-strip");
  await expect(strip).toContainText("Editing Main");
  await expect(frame).toHaveCSS("border-top-color", "rgb(201, 210, 220)");
  await page.getByRole("button", { name: "Simulate" }).click();
  await expect(strip).toContainText("ONLINE");
  await expect(strip).toContainText("Watching Main · click an input contact to operate it");
  await expect(frame).toHaveCSS("border-top-color", "rgb(22, 163, 74)");
  // Press Start: the seal-in holds the motor, the coil and the left rail turn green.
  const start = cell(page, "start");
  await start.hover();
  await page.mouse.down();
  await expect(cell(page, "motor")).toHaveAttribute("data-powered", "true");
  await page.mouse.up();
  await expect(cell(page, "seal")).toHaveAttribute("data-powered", "true");
  await expect(cell(page, "motor").locator("svg")).toHaveCSS("color", "rgb(34, 197, 94)");
  await expect(network(page, 1).locator("[data-rail=left]")).toHaveCSS("background-color", "rgb(34, 197, 94)");
  await keepScreenshot(page, testInfo, "ladder-canvas-running");
  await page.setViewportSize({ width: 960, height: 600 });
  await keepScreenshot(page, testInfo, "ladder-canvas-running-960");
  await page.getByRole("button", { name: "Stop" }).first().click();
  await expect(strip).toContainText("Editing Main");
});

test("the monitor draws the same cells, numbered 001, with live timer values and nothing to add", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(devhost.url);
  await page.evaluate(
    (doc) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Drawing", doc }),
    JSON.stringify(drawing),
  );
  await page.goto(`${devhost.url}monitor`);
  const rung1 = page.getByRole("region", { name: "Rung 1" });
  await expect(rung1.locator("header")).toContainText("001");
  await expect(rung1.locator("header")).toContainText("Seal-in");
  await expect(page.getByRole("region", { name: "Rung 3" }).locator("header")).toContainText("003");
  const b = await box(cell(page, "start"));
  expect(Math.round(b.width)).toBe(74);
  expect(Math.round(b.height)).toBe(66);
  await expect(cell(page, "start").locator("svg[data-symbol=XIC]")).toHaveCount(1);
  await expect(cell(page, "motor").locator("svg[data-symbol=OTE] path")).toHaveCount(2);
  await page.getByRole("region", { name: "Rung 3" }).scrollIntoViewIfNeeded();
  await expect(row(page, "grt", "address")).toHaveText("MW2");
  await expect(page.getByText("+ Add network")).toHaveCount(0);
  await expect(page.locator("[data-gap]")).toHaveCount(0);

  await page.getByRole("button", { name: "Run", exact: true }).click();
  await page.getByRole("switch", { name: "Force Start" }).click();
  await expect(cell(page, "motor")).toHaveAttribute("data-powered", "true");
  // The timer's cell shows its accumulated and preset time as it runs.
  await expect(row(page, "t1", "detail")).toHaveText(/^\d+\.\d \/ 7\.0 s$/);
  await expect(row(page, "t1", "detail")).not.toHaveText("0.0 / 7.0 s");
  // A number shows its live value (the run starts from cleared values).
  await expect(row(page, "grt", "detail")).toHaveText("0");
  await keepScreenshot(page, testInfo, "monitor-rungs");
  await page.setViewportSize({ width: 960, height: 600 });
  await keepScreenshot(page, testInfo, "monitor-rungs-960");
});
