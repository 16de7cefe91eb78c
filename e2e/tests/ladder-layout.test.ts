// The ladder editor's own layout and windows as a user meets them: a closed panel
// stays closed over a reload until Reset layout, seams resize, the guided tour walks
// the screen and Escape ends it, Export as PDF writes a real PDF of the rungs, and a
// floating window pushed off the screen comes back inside after a reload.
import { execFileSync } from "node:child_process";
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

async function openSeeded(page: Page, url: string) {
  await page.goto(`${url}ladder`);
  await page.evaluate(
    (text) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seal in", doc: text }),
    JSON.stringify({
      name: "Seal in",
      scanMs: 100,
      tags: [
        { name: "Start", type: "BOOL", value: 0, address: "I0.0", isInput: true, device: "PUSHBUTTON_NO" },
        { name: "Stop", type: "BOOL", value: 1, address: "I0.1", isInput: true, device: "PUSHBUTTON_NC" },
        { name: "Motor", type: "BOOL", value: 0, address: "Q0.0", isOutput: true, device: "MOTOR" },
      ],
      rungs: [
        {
          id: "r1",
          comment: "Motor seal-in",
          branches: [[{ id: "a", type: "XIC", tag: "Start" }], [{ id: "m1", type: "XIC", tag: "Motor" }]],
          outputs: [{ id: "m", type: "OTE", tag: "Motor" }],
        },
        {
          id: "r2",
          branches: [[{ id: "s", type: "XIO", tag: "Stop" }]],
          outputs: [{ id: "t", type: "TON", tag: "Delay", preset: 5000 }],
        },
      ],
    }),
  );
  await page.reload();
  await expect(page.getByRole("region", { name: "Network 2" })).toBeVisible();
}

const seam = (page: Page, title: string) => page.getByRole("separator", { name: `Resize ${title}` });
const dock = (page: Page) => page.getByLabel("Dock", { exact: true });

test("a closed panel stays closed after a reload, seams resize, and Reset layout restores both", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  await page.getByRole("button", { name: "Close Messages" }).click();
  await expect(seam(page, "Messages")).toHaveCount(0);

  // The I/O panel is right of its seam: dragging the seam 50 px left widens it by 50.
  const ioPanel = page.locator('section[data-tour="panel-io"]');
  const before = (await ioPanel.boundingBox())!;
  const grip = (await seam(page, "I/O and tags").boundingBox())!;
  await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
  await page.mouse.down();
  await page.mouse.move(grip.x + grip.width / 2 - 50, grip.y + grip.height / 2, { steps: 5 });
  await page.mouse.up();
  await expect(seam(page, "I/O and tags")).toHaveAttribute("aria-valuenow", "322");
  expect(Math.round((await ioPanel.boundingBox())!.width - before.width)).toBe(50);

  await page.reload();
  await expect(page.getByRole("region", { name: "Network 2" })).toBeVisible();
  await expect(seam(page, "Messages")).toHaveCount(0);
  await expect(dock(page).getByRole("button", { name: "Messages" })).toBeVisible();
  await expect(seam(page, "I/O and tags")).toHaveAttribute("aria-valuenow", "322");
  await keepScreenshot(page, testInfo, "ladder-layout-messages-closed");

  await dock(page).getByRole("button", { name: "Reset layout" }).click();
  await expect(seam(page, "Messages")).toHaveAttribute("aria-valuenow", "150");
  await expect(seam(page, "I/O and tags")).toHaveAttribute("aria-valuenow", "272");
  await expect(dock(page).getByRole("button", { name: "Reset layout" })).toHaveCount(0);
  await page.reload();
  await expect(page.locator('section[data-tour="panel-messages"]')).toBeVisible();
  await keepScreenshot(page, testInfo, "ladder-layout-reset");
});

test("the guided tour spotlights each part, opens closed panels for their step, and Escape ends it", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  await page.getByRole("button", { name: "Close Messages" }).click();
  const start = page.getByRole("region", { name: "Network 1" }).getByRole("button", { name: "XIC Start" });
  await start.click();
  await expect(start).toHaveAttribute("data-selected", "true");

  const tourButton = page.getByRole("button", { name: "Take the guided tour" });
  await expect(tourButton).toHaveAttribute("data-flagged", "true");
  await tourButton.click();
  const tour = page.getByRole("dialog", { name: "KIRV Mini tour" });
  await expect(tour.getByRole("heading")).toHaveText("Welcome to KIRV Mini");
  await expect(page.getByTestId("tour-ring")).toHaveCount(0);

  await tour.getByRole("button", { name: "Next" }).click();
  await expect(tour.getByRole("heading")).toHaveText("Your project");
  // The ring surrounds the project panel grown by 4 px.
  const panel = (await page.locator('section[data-tour="panel-tree"]').boundingBox())!;
  await expect
    .poll(async () => {
      const ring = (await page.getByTestId("tour-ring").boundingBox())!;
      return [ring.x - panel.x, ring.width - panel.width].map(Math.round);
    })
    .toEqual([-4, 8]);
  await keepScreenshot(page, testInfo, "ladder-tour-project");

  for (const title of ["The ladder", "Instructions", "Tags and I/O", "Compile, download, run", "Messages"]) {
    await page.keyboard.press("ArrowRight");
    await expect(tour.getByRole("heading")).toHaveText(title);
  }
  // Messages was closed: its step opens it.
  await expect(page.locator('section[data-tour="panel-messages"]')).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(tour).toHaveCount(0);
  // The layout from before the tour is back, the selection untouched, the flag stored.
  await expect(page.locator('section[data-tour="panel-messages"]')).toHaveCount(0);
  await expect(start).toHaveAttribute("data-selected", "true");
  await expect(tourButton).not.toHaveAttribute("data-flagged", "true");
  expect(await page.evaluate(() => localStorage.getItem("kirv-tour-seen-v1"))).toBe("1");
  await page.reload();
  await expect(page.getByRole("button", { name: "Take the guided tour" })).not.toHaveAttribute("data-flagged", "true");
});

test("Export as PDF saves and writes a PDF that poppler reads, with every rung and the I/O schedule", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  await page.getByRole("button", { name: "File" }).click();
  const download = page.waitForEvent("download");
  await page.getByRole("menuitem", { name: "Export as PDF" }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe("Seal-in.pdf");
  const path = testInfo.outputPath("Seal-in.pdf");
  await file.saveAs(path);

  const info = execFileSync("pdfinfo", [path], { encoding: "utf8" });
  expect(info).toMatch(/^Pages:\s+3$/m);
  expect(info).toMatch(/^Page size:\s+841\.89 x 595\.28 pts \(A4\)/m);
  const text = execFileSync("pdftotext", ["-layout", path, "-"], { encoding: "utf8" });
  for (const line of [
    "Seal in",
    "I/O schedule",
    "Routine Main",
    "Network 1 Motor seal-in",
    "[XIC(Start),XIC(Motor)]OTE(Motor);",
    "Network 2",
    "XIO(Stop)TON(Delay,5000,0);",
  ]) {
    expect(text.replace(/ +/g, " ")).toContain(line);
  }
  expect(text).toMatch(/Stop\s+I0\.1\s+BOOL\s+input\s+Pushbutton \(NC\)/);
  await expect(page.getByRole("list", { name: "Messages" })).toContainText("Exported Seal-in.pdf.");
});

test("Export as PDF prints Cyrillic and Greek names as written and names the characters it could not print", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(`${devhost.url}ladder`);
  await page.evaluate(
    (text) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Насос 4", doc: text }),
    JSON.stringify({
      name: "Насос 4",
      scanMs: 100,
      tags: [
        { name: "Пуск", type: "BOOL", value: 0, address: "I0.0", isInput: true, comment: "Кнопка пуска, Ωμέγα" },
        { name: "Motor", type: "BOOL", value: 0, address: "Q0.0", isOutput: true },
      ],
      rungs: [
        {
          id: "r1",
          comment: "Conveyor 搬送",
          branches: [[{ id: "a", type: "XIC", tag: "Пуск" }]],
          outputs: [{ id: "m", type: "OTE", tag: "Motor" }],
        },
      ],
    }),
  );
  await page.reload();
  await expect(page.getByRole("region", { name: "Network 1" })).toBeVisible();
  await page.getByRole("button", { name: "File" }).click();
  const download = page.waitForEvent("download");
  await page.getByRole("menuitem", { name: "Export as PDF" }).click();
  const file = await download;
  const path = testInfo.outputPath(file.suggestedFilename());
  await file.saveAs(path);
  const text = execFileSync("pdftotext", [path, "-"], { encoding: "utf8" });
  for (const part of ["Насос 4", "Кнопка пуска, Ωμέγα", "XIC(Пуск)OTE(Motor);", "Conveyor \uFFFD\uFFFD"]) {
    expect(text).toContain(part);
  }
  await expect(page.getByRole("list", { name: "Messages" })).toContainText(
    "Exported Насос-4.pdf. 2 characters could not be printed and show as \uFFFD: 搬 送.",
  );
  await keepScreenshot(page, testInfo, "ladder-pdf-unprinted");
});

test("a floating window dragged off the screen comes back inside after a reload in a smaller window", async ({
  page,
  devhost,
}, testInfo) => {
  await openSeeded(page, devhost.url);
  await dock(page).getByRole("button", { name: "Simulator" }).click();
  await page.getByRole("button", { name: "Pop the simulator out into its own window" }).click();
  const win = page.getByRole("dialog", { name: "KIRV Mini, Simulator" });
  await expect(win).toBeVisible();
  const bar = (await win.getByTestId("window-title-bar").boundingBox())!;
  await page.mouse.move(bar.x + 40, bar.y + 18);
  await page.mouse.down();
  await page.mouse.move(bar.x + 2000, bar.y + 2000, { steps: 8 });
  await page.mouse.up();
  // The title bar stops where a grip of it stays on screen.
  await expect.poll(async () => (await win.boundingBox())!.x).toBe(WINDOW.width - 120);
  await expect.poll(async () => (await win.boundingBox())!.y).toBe(WINDOW.height - 60);
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("edw-win-kirv-sim") ?? "null"));
  expect(stored).toEqual({ x: WINDOW.width - 120, y: WINDOW.height - 60, w: 360, h: 560 });

  await page.setViewportSize({ width: 960, height: 600 });
  await page.reload();
  await page.getByRole("button", { name: "View" }).click();
  await page.getByRole("menuitem", { name: "Simulator in its own window" }).click();
  const box = (await page.getByRole("dialog", { name: "KIRV Mini, Simulator" }).boundingBox())!;
  expect(box).toEqual({ x: 960 - 120, y: 600 - 80, width: 360, height: 560 });
  await keepScreenshot(page, testInfo, "ladder-floating-simulator-960");

  // Its grip on screen brings it back; its corner resizes it, never narrower than 240 px.
  const moved = page.getByRole("dialog", { name: "KIRV Mini, Simulator" });
  await page.mouse.move(box.x + 20, box.y + 18);
  await page.mouse.down();
  await page.mouse.move(box.x - 580, box.y - 500, { steps: 5 });
  await page.mouse.up();
  await expect.poll(async () => (await moved.boundingBox())!.x).toBe(240);
  const corner = (await moved.getByTitle("Resize", { exact: true }).boundingBox())!;
  await page.mouse.move(corner.x + 10, corner.y + 10);
  await page.mouse.down();
  await page.mouse.move(corner.x - 400, corner.y + 10, { steps: 5 });
  await page.mouse.up();
  await expect.poll(async () => (await moved.boundingBox())!.width).toBe(240);
  await moved.getByRole("button", { name: "Close" }).click();
  await expect(moved).toHaveCount(0);
  await expect(dock(page).getByRole("button", { name: "Simulator" })).toBeVisible();
});
