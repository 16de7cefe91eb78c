// The ladder editor in the studio's smallest window and a common one: the assistant
// starts in its bar and leaves the canvas and the palette uncovered, the panels keep
// their minimum sizes, menus open inside the window, the simulator's front plate and
// wiring view fit the docked panel at 100 % (scrolling inside it only when zoomed in),
// and the tag table under the tree keeps its size and scrolls.
import type { Locator, Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { openSeededLadder } from "../support/ladder";
import { openTagTable } from "../support/ladderPage";
import { keepScreenshot } from "../support/screens";

test.slow();

const sizes = [
  { width: 960, height: 600 },
  { width: 1280, height: 800 },
];

const program = {
  name: "Fill station",
  scanMs: 100,
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0", device: "PUSHBUTTON_NO" },
    { name: "Stop", type: "BOOL", value: 0, isInput: true, address: "I0.1", device: "PUSHBUTTON_NC" },
    { name: "Guard", type: "BOOL", value: 0, isInput: true, address: "I0.2", device: "SELECTOR" },
    { name: "Level", type: "INT", value: 0, isInput: true, address: "IW64", device: "VALUE" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0", device: "MOTOR" },
    { name: "Lamp", type: "BOOL", value: 0, isOutput: true, address: "Q0.1", device: "LAMP" },
    { name: "Fill", type: "TIMER", value: 0, preset: 5000, address: "T0" },
  ],
  rungs: [
    {
      id: "r1",
      comment: "Motor seal-in",
      branches: [[{ id: "a", type: "XIC", tag: "Start" }], [{ id: "b", type: "XIC", tag: "Motor" }]],
      outputs: [{ id: "m", type: "OTE", tag: "Motor" }],
    },
    {
      id: "r2",
      branches: [[{ id: "s", type: "XIO", tag: "Stop" }]],
      outputs: [{ id: "t", type: "TON", tag: "Fill", preset: 5000 }],
    },
  ],
};

type Box = { x: number; y: number; width: number; height: number };

const box = async (locator: Locator): Promise<Box> => (await locator.boundingBox())!;

/** The box lies within the outer one, give or take half a pixel of rounding. */
function expectWithin(inner: Box, outer: Box, what: string) {
  const within =
    inner.x >= outer.x - 0.5 &&
    inner.y >= outer.y - 0.5 &&
    inner.x + inner.width <= outer.x + outer.width + 0.5 &&
    inner.y + inner.height <= outer.y + outer.height + 0.5;
  expect(within, `${what} ${JSON.stringify(inner)} inside ${JSON.stringify(outer)}`).toBe(true);
}

/** What the pointer would hit at the centre and near the corners of the element belongs to it. */
async function expectUncovered(locator: Locator, what: string) {
  const hits = await locator.evaluate((el) => {
    const r = el.getBoundingClientRect();
    const points = [
      [r.left + r.width / 2, r.top + r.height / 2],
      [r.left + 6, r.top + 6],
      [r.right - 6, r.top + 6],
      [r.left + 6, r.bottom - 6],
      [r.right - 6, r.bottom - 6],
    ];
    return points.map(([x, y]) => {
      const hit = document.elementFromPoint(x!, y!);
      return hit !== null && el.contains(hit);
    });
  });
  expect(hits, `${what} is covered`).toEqual([true, true, true, true, true]);
}

const panel = (page: Page, id: string) => page.locator(`section[data-tour="panel-${id}"]`);

for (const size of sizes) {
  const at = `${size.width}x${size.height}`;

  test.describe(`at ${size.width} × ${size.height}`, () => {
    test.use({ viewport: size });

    test("the editor leaves the canvas and palette uncovered, keeps panel minimums, and opens menus inside", async ({
      page,
      devhost,
    }, testInfo) => {
      await openSeededLadder(page, devhost.url, program, "Network 2");
      const window = { x: 0, y: 0, ...size };

      // The assistant waits in its bar under the dock strip; nothing floats over the editor.
      const bar = page.getByTestId("assistant-bar");
      await expect(bar).toBeVisible();
      await expect(page.getByRole("region", { name: "KIRV AI, write logic" })).toHaveCount(0);
      expectWithin(await box(bar), window, "assistant bar");
      const strip = await box(page.getByLabel("Dock", { exact: true }));
      expect((await box(bar)).y).toBeGreaterThanOrEqual(strip.y + strip.height);

      // The canvas keeps its minimum width and a usable height, and nothing lies over it.
      // The scrolling body that holds the zoomed rungs, inside the frame's 1 px border.
      const canvasBody = page.locator('[data-tour="canvas"]');
      expect((await box(canvasBody)).width).toBeGreaterThanOrEqual(360 - 2);
      expect((await box(page.getByTestId("panel-row"))).height).toBeGreaterThanOrEqual(170);
      await expectUncovered(canvasBody, "canvas");
      await expectUncovered(
        page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "XIC Start" }),
        "XIC Start",
      );

      // Every instruction button shows whole inside the instruction bar, uncovered.
      const palette = await box(panel(page, "instructions"));
      expectWithin(palette, window, "instruction bar");
      const groups: Array<[string, string]> = [
        ["", "Branch"],
        ["Contacts", "Examine On (XIC)"],
        ["Coils", "Coil (OTE)"],
        ["Timers & counters", "Timer On (TON)"],
        ["Compare", "Equal (EQU)"],
        ["Program", "Call routine (JSR)"],
        ["Move & maths", "Move (MOV)"],
        ["Move & maths", "Divide (DIV)"],
      ];
      for (const [tab, name] of groups) {
        if (tab) await panel(page, "instructions").getByRole("tab", { name: tab }).click();
        const button = panel(page, "instructions").getByRole("button", { name, exact: true });
        expectWithin(await box(button), palette, name);
        await expectUncovered(button, name);
      }

      // Side panels give up room down to their minimums before the row scrolls sideways.
      const row = page.getByTestId("panel-row");
      const overflows = await row.evaluate((el) => el.scrollWidth > el.clientWidth + 1);
      const tree = (await box(panel(page, "tree"))).width;
      const io = (await box(panel(page, "io"))).width;
      if (overflows) expect([tree, io]).toEqual([150, 210]);
      else expectWithin(await box(panel(page, "io")), window, "I/O panel");
      expect(tree).toBeGreaterThanOrEqual(150);
      expect(io).toBeGreaterThanOrEqual(210);
      expect((await box(panel(page, "messages"))).height).toBeGreaterThanOrEqual(90);
      await keepScreenshot(page, testInfo, `ladder-editor-${at}`);

      // Each menu of the menu bar opens inside the window.
      for (const name of ["File", "Edit", "View", "History", "Tools", "Help"]) {
        await page.getByRole("button", { name, exact: true }).click();
        const menu = page.getByRole("menu", { name });
        await expect(menu).toBeVisible();
        expectWithin(await box(menu), window, `${name} menu`);
        await page.keyboard.press("Escape");
        await expect(menu).toHaveCount(0);
      }
    });

    test("simulating, the front plate and the wiring view fit the simulator panel and scroll inside it", async ({
      page,
      devhost,
    }, testInfo) => {
      await page.clock.install();
      await openSeededLadder(page, devhost.url, program, "Network 2");
      const window = { x: 0, y: 0, ...size };
      await page.getByRole("button", { name: "Simulate" }).click();
      await page.clock.runFor(3000);
      const sim = panel(page, "sim");
      await expect(sim.getByTestId("sim-status")).toHaveText("RUN");

      // The docked simulator is brought into view, whole, even where the row has to scroll for it.
      const simBox = await box(sim);
      expectWithin(simBox, window, "simulator panel");
      expect(simBox.width).toBeGreaterThanOrEqual(240);
      await expectUncovered(sim.getByRole("button", { name: "Wiring" }), "Wiring tab");

      // Device rows stay one line each: names and devices are cut with an ellipsis, never wrapped.
      for (const name of ["Start", "Stop", "Guard", "Level"]) {
        const rowBox = await box(sim.locator(`[data-input="${name}"]`));
        expect(rowBox.height, `${name} row`).toBeLessThanOrEqual(46);
        expect(rowBox.x + rowBox.width).toBeLessThanOrEqual(simBox.x + simBox.width + 0.5);
      }
      // At 100 % the whole front plate fits across the panel: nothing to scroll sideways to.
      const plateBody = sim.getByTestId("sim-body");
      const across = (el: Element) => el.scrollWidth <= el.clientWidth;
      expect(await plateBody.evaluate(across), "front plate fits across the panel").toBe(true);
      const plateBox = await box(sim.getByRole("img", { name: /front plate$/ }));
      expect(plateBox.x + plateBox.width).toBeLessThanOrEqual(simBox.x + simBox.width + 0.5);
      await keepScreenshot(page, testInfo, `ladder-simulating-${at}`);

      // Zoomed in, the plate takes room in the panel: the status row moves below it, and the body scrolls.
      const plate = sim.getByRole("img", { name: /front plate$/ });
      const plainHeight = (await box(plate)).height;
      // Each step is taken before the next click: the panel's layout moves with the zoom.
      await sim.getByTitle("Zoom in").click();
      await expect(sim.getByTitle("Back to 100%")).toHaveText("125%");
      await sim.getByTitle("Zoom in").click();
      await expect(sim.getByTitle("Back to 100%")).toHaveText("150%");
      const zoomed = await box(plate);
      expect(zoomed.height).toBeGreaterThan(plainHeight * 1.4);
      const status = await box(sim.getByTestId("sim-status"));
      expect(status.y).toBeGreaterThanOrEqual(zoomed.y + zoomed.height);
      const body = sim.getByTestId("front-plate-zoom").locator("..");
      const scroll = await body.evaluate((el) => ({ width: el.scrollWidth, client: el.clientWidth }));
      expect(scroll.width).toBeGreaterThan(scroll.client);
      await sim.getByTestId("sim-status").scrollIntoViewIfNeeded();
      await expectUncovered(sim.getByTestId("sim-status"), "status");
      await keepScreenshot(page, testInfo, `ladder-front-plate-150-${at}`);
      await sim.getByTitle("Back to 100%").click();
      await expect(sim.getByTitle("Back to 100%")).toHaveText("100%");

      // The wiring view fits across the panel with its labels at their size: every terminal,
      // inputs and outputs, lies inside the panel without scrolling sideways.
      await sim.getByRole("button", { name: "Wiring" }).click();
      const drawing = sim.getByRole("img", { name: "Wiring diagram" });
      await expect.poll(() => plateBody.evaluate(across), "wiring view fits across the panel").toBe(true);
      const drawnRight = async () => {
        const drawn = await box(drawing);
        return drawn.x + drawn.width;
      };
      await expect.poll(drawnRight).toBeLessThanOrEqual(simBox.x + simBox.width + 0.5);
      for (const label of ["I0.0", "I0.1", "I0.2", "IW64", "Q0.0", "Q0.1", "Start", "Motor", "Lamp", "M"]) {
        const text = drawing.getByText(label, { exact: true }).first();
        const at = await box(text);
        expect(at.x, `${label} in the wiring view`).toBeGreaterThanOrEqual(simBox.x - 0.5);
        expect(at.x + at.width, `${label} in the wiring view`).toBeLessThanOrEqual(simBox.x + simBox.width + 0.5);
        // Drawn at least as tall as 8 px type, not shrunk with the drawing.
        expect(at.height, `${label} stays readable`).toBeGreaterThanOrEqual(8);
      }
      await keepScreenshot(page, testInfo, `ladder-wiring-${at}`);
    });

    test("the tag table under the project tree scrolls inside its panel", async ({ page, devhost }, testInfo) => {
      await openSeededLadder(page, devhost.url, program, "Network 2");
      await openTagTable(page);
      const table = page.getByRole("table", { name: "Tags" });
      const tree = await box(panel(page, "tree"));
      const address = table.getByLabel("Address of Fill");
      await address.scrollIntoViewIfNeeded();
      expectWithin(await box(address), tree, "address of the last tag");
      await expectUncovered(address, "address field");
      await expect(address).toHaveValue("T0");

      // Each field keeps to its column: left to right, none running into the next.
      const fields = ["Name of Level", "Address of Level", "Type of Level", "Use of Level", "Device of Level"];
      const boxes = [];
      for (const label of fields) boxes.push(await box(table.getByLabel(label, { exact: true })));
      for (let i = 1; i < boxes.length; i++) {
        const left = boxes[i - 1]!;
        expect(left.x + left.width, `${fields[i - 1]} runs into ${fields[i]}`).toBeLessThanOrEqual(boxes[i]!.x + 0.5);
      }
      await keepScreenshot(page, testInfo, `ladder-tag-table-${at}`);
    });

    test("the tag table under the tree keeps its height and type size, and a name's advice opens a line under its row", async ({
      page,
      devhost,
    }, testInfo) => {
      await openSeededLadder(page, devhost.url, program, "Network 2");
      await openTagTable(page);
      const tree = panel(page, "tree");
      const under = tree.getByTestId("tree-tag-table");
      const table = under.getByRole("table", { name: "Tags" });

      // At least 16rem high, drawn at its own size: scrolled into view, not scaled down.
      expect((await box(under)).height).toBeGreaterThanOrEqual(256);
      const name = table.getByLabel("Name of Start", { exact: true });
      await expect(name).toBeInViewport();
      expect((await box(name)).height).toBeGreaterThanOrEqual(18);
      const drawnAt = await name.evaluate(
        (el) => el.getBoundingClientRect().height / parseFloat(getComputedStyle(el).height),
      );
      expect(drawnAt, "the table is not scaled down").toBeCloseTo(1, 2);
      await keepScreenshot(page, testInfo, `ladder-tag-table-tree-${at}`);

      // Every row has its bin, drawn, reached by scrolling inside the table.
      const bin = table.getByRole("button", { name: "Delete Fill" });
      await bin.scrollIntoViewIfNeeded();
      expect((await box(bin.locator("svg"))).width).toBeGreaterThanOrEqual(10);
      await expectUncovered(bin.locator("svg"), "bin of Fill");

      // A taken name opens its advice under the row: the next row moves down below it, uncovered.
      const stopName = table.getByLabel("Name of Stop", { exact: true });
      const next = table.getByLabel("Name of Guard", { exact: true });
      await stopName.scrollIntoViewIfNeeded();
      const apart = async () => (await box(next)).y - (await box(stopName)).y;
      const before = await apart();
      await stopName.fill("Start");
      const advice = table.getByRole("alert");
      await expect(advice).toContainText('Another tag is already called "Start".');
      await next.scrollIntoViewIfNeeded();
      const adviceBox = await box(advice);
      expect(await apart()).toBeGreaterThan(before + 20);
      expect((await box(next)).y).toBeGreaterThanOrEqual(adviceBox.y + adviceBox.height - 0.5);
      await expectUncovered(next, "the next row's name");
      // The advice reads whole inside the tree's column, however far the table is scrolled sideways.
      expectWithin(adviceBox, await box(tree), "advice");
      await keepScreenshot(page, testInfo, `ladder-tag-table-advice-${at}`);
      await stopName.press("Escape");
      await expect(stopName).toHaveValue("Stop");
      await expect(advice).toHaveCount(0);

      // In its own window, Escape in a field leaves the field; docked again, it is back under the tree.
      await under.getByRole("button", { name: "Pop out", exact: true }).click();
      const window = page.getByRole("dialog", { name: "KIRV Mini, Tag table" });
      await expect(under).toHaveCount(0);
      const address = window.getByLabel("Address of Lamp", { exact: true });
      await address.fill("Q0.9");
      await address.press("Escape");
      await expect(window).toBeVisible();
      await expect(address).toHaveValue("Q0.1");
      await window.getByRole("button", { name: "Dock back into the editor" }).click();
      await expect(window).toHaveCount(0);
      await expect(tree.getByTestId("tree-tag-table").getByRole("table", { name: "Tags" })).toBeVisible();
    });
  });
}
