// The CAD page in use: New sheet opens what it makes, the command line's suggestions and
// command list are on top and pressed, a refused save and a failed model say why (whole,
// at both window sizes), a DXF that is not one or reaches too far is refused, and no
// sheet throws a script error while it opens.
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Locator, Page } from "@playwright/test";
import { importLines, cadStatus as status } from "../support/cad";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

const SIZES = [
  { name: "1280x800", ...WINDOW },
  { name: "960x600", width: 960, height: 600 },
];

// Every script error of the page, so that a flow fails on one.
function pageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  return errors;
}

async function openCad(page: Page, url: string) {
  await page.goto(new URL("/cad", url).toString());
  await expect(page.getByLabel("Sheet name")).toHaveValue("Untitled drawing");
}

// The element is wholly inside the window and nothing covers its middle.
async function onTop(page: Page, element: Locator, what: string) {
  const box = (await element.boundingBox())!;
  const view = page.viewportSize()!;
  expect(box.x, what).toBeGreaterThanOrEqual(0);
  expect(box.y, what).toBeGreaterThanOrEqual(0);
  expect(box.x + box.width, what).toBeLessThanOrEqual(view.width);
  expect(box.y + box.height, what).toBeLessThanOrEqual(view.height);
  const hit = await element.evaluate((el) => {
    const r = el.getBoundingClientRect();
    const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return !!top && (el === top || el.contains(top));
  });
  expect(hit, `${what} is on top`).toBe(true);
}

// The note shows its whole text inside the window: not cut, not clipped.
async function noteWhole(page: Page, text: string | RegExp) {
  const note = page.getByRole("status", { name: "Note" });
  await expect(note).toHaveText(text);
  const box = (await note.boundingBox())!;
  expect(box.x + box.width).toBeLessThanOrEqual(page.viewportSize()!.width);
  const fits = await note.evaluate((el) => [el.scrollWidth, el.clientWidth, el.scrollHeight, el.clientHeight]);
  expect(fits[0]! <= fits[1]! && fits[2]! <= fits[3]!, `the note's scrolled and shown sizes ${fits.join(", ")}`).toBe(
    true,
  );
}

test("New sheet opens the sheet it creates, from the Sheets panel and from the File menu", async ({
  page,
  devhost,
  modelServer,
}) => {
  const errors = pageErrors(page);
  await modelServer.queue(tagsReply([]));
  await openCad(page, devhost.url);
  const sheets = page.getByRole("region", { name: "Sheets" });
  const first = page.url();

  await sheets.getByTitle("New sheet in this set").click();
  await expect(page.getByLabel("Sheet name")).toHaveValue("New sheet");
  const made = page.url();
  expect(made).not.toBe(first);
  await expect(sheets.locator('[aria-current="page"]')).toHaveText("New sheet");
  await expect(status(page)).toContainText("0 entities · 5 layers");

  await page.getByRole("button", { name: "File" }).click();
  await page.getByRole("menu", { name: "File" }).getByRole("menuitem", { name: "New sheet" }).click();
  await expect.poll(() => page.url()).not.toBe(made);
  await expect(page.getByLabel("Sheet name")).toHaveValue("New sheet");
  await expect(sheets.getByRole("listitem").filter({ hasText: "New sheet" })).toHaveCount(2);
  await expect(sheets.locator('[aria-current="page"]')).toHaveText("New sheet");
  expect(new URL(page.url()).searchParams.get("id")).not.toBe(new URL(made).searchParams.get("id"));
  expect(errors).toEqual([]);
});

for (const size of SIZES) {
  test.describe(`at ${size.name}`, () => {
    test.use({ viewport: { width: size.width, height: size.height } });

    test("the suggestions and the command list are on top, inside the window, and a suggestion runs", async ({
      page,
      devhost,
      modelServer,
    }, testInfo) => {
      const errors = pageErrors(page);
      await modelServer.queue(tagsReply([]));
      await openCad(page, devhost.url);
      const line = page.getByLabel("Command line");
      await line.fill("RE");
      const suggestions = page.getByRole("list", { name: "Suggestions" });
      const rectangle = suggestions.getByRole("button", { name: /^RECTANGLE/ });
      await expect(rectangle).toBeVisible();
      await onTop(page, suggestions, "the suggestions");
      await onTop(page, rectangle, "RECTANGLE");
      await keepScreenshot(page, testInfo, `cad-suggestions-${size.name}`);
      await rectangle.click();
      await expect(page.getByTestId("cad-prompt")).toHaveText("Rectangle");
      await expect(suggestions).toHaveCount(0);
      await expect(status(page)).toContainText("0 entities");

      await line.fill("?");
      await line.press("Enter");
      const list = page.getByRole("dialog", { name: "Commands" });
      await expect(list).toBeVisible();
      await onTop(page, list.getByRole("button", { name: "close" }), "the list's close button");
      const box = (await list.boundingBox())!;
      expect(box.y).toBeGreaterThanOrEqual(0);
      expect(box.x + box.width).toBeLessThanOrEqual(size.width);
      await expect(list.getByText("POLARARRAY")).toBeAttached();
      await keepScreenshot(page, testInfo, `cad-command-list-${size.name}`);
      await list.getByRole("button", { name: "close" }).click();
      await expect(list).toHaveCount(0);
      expect(errors).toEqual([]);
    });

    test("a refused save and a failed model say why, whole", async ({ page, devhost, modelServer }, testInfo) => {
      test.slow(); // a 60,000-line file is read and drawn
      const errors = pageErrors(page);
      await modelServer.queue({ ...tagsReply([{ name: "tiny", size: 1 }]), repeat: true });
      await modelServer.queue({ path: "/api/chat", status: 500, json: { error: "model 'tiny' not found" } });
      await openCad(page, devhost.url);

      // A drawing beyond the store's size is refused before it is sent, with its size.
      await importLines(page, 60_000, () => noteWhole(page, "Imported 60000 entities."));
      await page.getByRole("button", { name: "Save", exact: true }).click();
      await noteWhole(
        page,
        /^Could not save: that drawing is too large to store: \d\.\d MB, and a sheet holds at most 4 MB\.$/,
      );
      await keepScreenshot(page, testInfo, `cad-save-refused-${size.name}`);
      await expect(page.getByTitle("Unsaved changes")).toBeVisible();

      // A sheet deleted behind the editor's back.
      await page.getByRole("button", { name: "Undo" }).first().click();
      await expect(status(page)).toContainText("0 entities");
      await page.evaluate(async (id) => {
        await window.__KIRV__!.invoke("cad_delete", { id });
      }, new URL(page.url()).searchParams.get("id"));
      await page.getByRole("button", { name: "Save", exact: true }).click();
      await noteWhole(page, "Could not save: this sheet is no longer stored; it may have been deleted.");

      // The model server's own reason reaches the dock.
      await page.getByTestId("assistant-bar").getByRole("button", { name: "KIRV AI, draw" }).click();
      const dock = page.getByRole("region", { name: "KIRV AI, draw" });
      await dock.getByRole("textbox").fill("A contact at 100,100");
      await dock.getByRole("textbox").press("Enter");
      // The back end's reason for the failed request, rather than a sentence that hides it.
      await expect(dock).toContainText("HTTP status server error (500 Internal Server Error)");
      await expect(dock).not.toContainText("Could not draw that.");
      await keepScreenshot(page, testInfo, `cad-model-failed-${size.name}`);
      expect(errors).toEqual([]);
    });
  });
}

test("a file that is not DXF, or reaches beyond a drawing, keeps the sheet and says why", async ({
  page,
  devhost,
  modelServer,
}) => {
  const errors = pageErrors(page);
  await modelServer.queue(tagsReply([]));
  await openCad(page, devhost.url);
  await page.getByLabel("Command line").fill("L");
  await page.getByLabel("Command line").press("Enter");
  for (const at of ["0,0", "@40,0"]) {
    await page.getByLabel("Command line").fill(at);
    await page.getByLabel("Command line").press("Enter");
  }
  await expect(status(page)).toContainText("1 entities");

  const dir = await mkdtemp(join(tmpdir(), "kirv-e2e-cad-"));
  try {
    const notes = join(dir, "notes.txt");
    await writeFile(notes, "Pump P-101 wiring notes\n0\nLINE\n10\n4\n");
    await page.getByLabel("Import DXF file").setInputFiles(notes);
    await noteWhole(page, "That file is not DXF: it has no DXF section. The sheet is unchanged.");
    await expect(status(page)).toContainText("1 entities");

    const far = join(dir, "far.dxf");
    const line = (x: string) => ["0", "LINE", "8", "0", "10", x, "20", "0", "11", "1", "21", "1"];
    const text = ["0", "SECTION", "2", "ENTITIES", ...line("1e308"), ...line("5"), "0", "ENDSEC", "0", "EOF"];
    await writeFile(far, text.join("\n") + "\n");
    await page.getByLabel("Import DXF file").setInputFiles(far);
    await noteWhole(
      page,
      "Imported 1 entities. Left out 1 entity beyond 1,000 km from the origin, more than a drawing can hold.",
    );
    await expect(status(page)).toContainText("1 entities");
    // The export of what was kept works.
    const download = page.waitForEvent("download");
    await page.getByTitle("Export PDF, for a print or a handover pack").click();
    expect((await download).suggestedFilename()).toBe("Untitled-drawing.pdf");
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
  expect(errors).toEqual([]);
});
