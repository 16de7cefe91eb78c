// The CAD editor fits the window: at the size the studio opens at and at its smallest, the canvas
// keeps the main area beside the default panels, every control and tab stays inside its box, the
// status line's fields are whole, and the assistant, floating or docked, leaves the canvas in view.
import type { Locator, Page } from "@playwright/test";
import { cadStatus as status, command } from "../support/cad";
import { expect, test } from "../support/fixtures";
import { keepScreenshot, tagsReply } from "../support/screens";

type Box = { x: number; y: number; width: number; height: number };

const boxOf = async (locator: Locator): Promise<Box> => {
  const box = await locator.boundingBox();
  expect(box, "the element is laid out").not.toBeNull();
  return box!;
};

// Half a pixel of slack for subpixel layout.
function expectInside(inner: Box, outer: Box, what: string) {
  expect(inner.x, `${what}: left edge`).toBeGreaterThanOrEqual(outer.x - 0.5);
  expect(inner.y, `${what}: top edge`).toBeGreaterThanOrEqual(outer.y - 0.5);
  expect(inner.x + inner.width, `${what}: right edge`).toBeLessThanOrEqual(outer.x + outer.width + 0.5);
  expect(inner.y + inner.height, `${what}: bottom edge`).toBeLessThanOrEqual(outer.y + outer.height + 0.5);
}

function expectApart(a: Box, b: Box, what: string) {
  const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
  const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
  expect(across <= 0.5 || down <= 0.5, `${what}: ${JSON.stringify(a)} overlaps ${JSON.stringify(b)}`).toBe(true);
}

// Every status field shows its whole text: nothing scrolled away inside it, nothing cut by the line.
async function expectStatusWhole(page: Page) {
  const line = await boxOf(status(page));
  const fields = status(page).getByTestId("cad-status-field");
  expect(await fields.count()).toBeGreaterThan(0);
  for (const field of await fields.all()) {
    const text = (await field.textContent()) ?? "";
    const { scroll, client } = await field.evaluate((el) => ({ scroll: el.scrollWidth, client: el.clientWidth }));
    expect(scroll, `status field "${text}" is clipped`).toBeLessThanOrEqual(client);
    expectInside(await boxOf(field), line, `status field "${text}"`);
  }
}

// Docked, the assistant is as thick as the dock's rules make it (at least 280 by 190 px); in the
// smallest window that leaves the editor too little to draw in, so there it is only floated.
const WINDOWS = [
  { name: "1280x800", width: 1280, height: 800, docks: ["bottom", "right"], widens: true },
  { name: "960x600", width: 960, height: 600, docks: [], widens: false },
];

for (const size of WINDOWS) {
  test(`the editor fits a ${size.name} window`, async ({ page, devhost, modelServer }, testInfo) => {
    const window = { x: 0, y: 0, width: size.width, height: size.height };
    await page.setViewportSize(size);
    await modelServer.queue(tagsReply([]));
    await page.goto(new URL("/cad", devhost.url).toString());
    await expect(status(page)).toContainText("0 entities · 5 layers");

    // The canvas keeps at least half of the editor's width beside the three default panels.
    const canvas = await boxOf(page.locator('canvas[aria-label="Drawing"]'));
    const sidebar = await boxOf(page.getByRole("navigation").first());
    const editorWidth = size.width - sidebar.width;
    expect(canvas.width).toBeGreaterThanOrEqual(editorWidth / 2 - 1);
    for (const name of ["Sheets", "Properties", "Library", "Command"]) {
      const panel = await boxOf(page.getByRole("region", { name, exact: true }).first());
      expectInside(panel, window, `the ${name} panel`);
      expectApart(panel, canvas, `the ${name} panel and the canvas`);
    }

    // Dragging the edge of one panel in the right column widens the whole column (where there is room).
    if (size.widens) {
      const right = await boxOf(page.getByTestId("cad-column-right"));
      const edge = await boxOf(page.getByRole("separator", { name: "Resize Library" }));
      await page.mouse.move(edge.x + edge.width / 2, edge.y + 40);
      await page.mouse.down();
      await page.mouse.move(edge.x + edge.width / 2 - 60, edge.y + 40, { steps: 4 });
      await page.mouse.up();
      await expect.poll(async () => (await boxOf(page.getByTestId("cad-column-right"))).width).toBe(right.width + 60);
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("kirv.cad.layout.v1") ?? "{}"));
      expect([stored.properties?.size, stored.library?.size]).toEqual([right.width + 60, right.width + 60]);
      expect((await boxOf(page.getByRole("region", { name: "Properties" }))).width).toBe(right.width + 60);
      expect((await boxOf(page.locator('canvas[aria-label="Drawing"]'))).width).toBe(canvas.width - 60);
      await page.getByRole("menubar").getByRole("button", { name: "View", exact: true }).click();
      await page.getByRole("menu", { name: "View" }).getByRole("menuitem", { name: "Reset layout" }).click();
      await expect.poll(async () => (await boxOf(page.getByTestId("cad-column-right"))).width).toBe(right.width);
    }

    // The Library's tabs all sit inside the panel, and each one opens.
    const library = page.getByRole("region", { name: "Library", exact: true });
    const libraryBox = await boxOf(library);
    for (const tab of await library.getByRole("tab").all()) {
      expectInside(await boxOf(tab), libraryBox, `the ${await tab.textContent()} tab`);
    }
    await library.getByRole("tab", { name: "Layers" }).click();
    await expect(library.getByRole("button", { name: "WIRING", exact: true })).toBeVisible();
    await library.getByRole("tab", { name: "Sheets" }).click();

    // Every tool and every control of the bar above the canvas is on screen; the name stays usable.
    for (const tool of await page.getByRole("toolbar", { name: "Tools" }).getByRole("button").all()) {
      expectInside(await boxOf(tool), window, `the ${await tool.getAttribute("aria-label")} tool`);
    }
    const name = await boxOf(page.getByLabel("Sheet name"));
    expect(name.width).toBeGreaterThanOrEqual(120);
    for (const label of ["Project", "Active layer"]) expectInside(await boxOf(page.getByLabel(label)), window, label);
    for (const text of ["Import DXF", "Export DXF", "PDF", "Save"]) {
      expectInside(await boxOf(page.getByRole("button", { name: text, exact: true })), window, text);
    }

    // The status line with most of its fields at once: pointer, ortho, a polyline under way.
    await expectStatusWhole(page);
    await command(page, "ORTHO");
    await command(page, "PL");
    await command(page, "0,0");
    await command(page, "@20,0");
    await page.mouse.move(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2);
    await expect(status(page)).toContainText("X ");
    await expect(status(page)).toContainText("ortho 90");
    await expect(status(page)).toContainText("right click to close");
    await expectStatusWhole(page);
    // The long prompt leaves the command line room to type in, inside its panel.
    const input = await boxOf(page.getByLabel("Command line"));
    expect(input.width).toBeGreaterThanOrEqual(160);
    expectInside(input, await boxOf(page.getByRole("region", { name: "Command" }).first()), "the command line");
    await keepScreenshot(page, testInfo, `cad-fit-${size.name}`);
    // When the polyline's fields go, the line keeps its height: the canvas does not jump.
    const placing = await boxOf(page.locator('canvas[aria-label="Drawing"]'));
    // The first Escape leaves the command line, the second drops the points.
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await expect(status(page)).not.toContainText("right click to close");
    await page.mouse.move(placing.x + 10, placing.y + 10);
    await page.mouse.move(placing.x + 30, placing.y + 30);
    expect(await boxOf(page.locator('canvas[aria-label="Drawing"]'))).toEqual(placing);

    // Called up, the assistant floats clear of the canvas, inside the window.
    await page.getByTestId("assistant-bar").getByRole("button", { name: "KIRV AI, draw" }).click();
    const dock = page.getByRole("region", { name: "KIRV AI, draw" });
    await expect(dock).toHaveAttribute("data-mode", "floating");
    const drawing = page.locator('canvas[aria-label="Drawing"]');
    expectInside(await boxOf(dock), window, "the floating assistant");
    expectApart(await boxOf(dock), await boxOf(drawing), "the floating assistant and the canvas");
    await keepScreenshot(page, testInfo, `cad-fit-${size.name}-assistant`);

    // Docked to the bottom and then the right, the editor makes room for it.
    for (const side of size.docks) {
      await dock.getByTitle(`Dock it to the ${side}.`).click();
      await expect(dock).toHaveAttribute("data-mode", side);
      const docked = await boxOf(dock);
      expectInside(docked, window, `the assistant docked to the ${side}`);
      await expect
        .poll(async () => {
          const c = await boxOf(drawing);
          const clear = side === "bottom" ? c.y + c.height <= docked.y + 0.5 : c.x + c.width <= docked.x + 0.5;
          return clear && c.width > 0 && c.height > 0;
        })
        .toBe(true);
      await keepScreenshot(page, testInfo, `cad-fit-${size.name}-assistant-${side}`);
      await expectStatusWhole(page);
    }
  });
}
