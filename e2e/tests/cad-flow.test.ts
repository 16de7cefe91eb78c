// The CAD page: a fresh sheet, typed and clicked drawing with snapping, move and copy,
// undo and redo, saving, DXF and PDF out (read back by ezdxf and poppler) and DXF in.
import { spawnSync } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { cadStatus as status, command, screenOf } from "../support/cad";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const ROOT = join(import.meta.dirname, "../..");
const EZDXF_DUMP = join(ROOT, "packages/cad/test/support/ezdxf_dump.py");
const FIXTURES = join(ROOT, "../shared/fixtures/dxf");

function ezdxf(path: string) {
  const run = spawnSync("/usr/bin/python3", [EZDXF_DUMP, path], { encoding: "utf8" });
  expect(run.status, run.stderr).toBe(0);
  return JSON.parse(run.stdout) as {
    version: string;
    entities: Array<{ type: string; points?: number[][]; text?: string }>;
  };
}

// Clicks an export button and answers the downloaded file's suggested name and path.
async function exported(page: Page, title: string): Promise<{ name: string; path: string }> {
  const download = page.waitForEvent("download");
  await page.getByTitle(title).click();
  const file = await download;
  return { name: file.suggestedFilename(), path: await file.path() };
}

const DXF_OUT = "Export DXF, for another CAD package";

test("a fresh sheet takes typed and clicked lines with snapping, moves, copies, undoes and saves", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await page.goto(new URL("/cad", devhost.url).toString());
  await expect(page.getByLabel("Sheet name")).toHaveValue("Untitled drawing");
  await expect(page).toHaveURL(/\/cad\?id=[0-9a-f-]{36}$/);
  await expect(
    page.getByRole("region", { name: "Sheets" }).getByRole("button", { name: "Untitled drawing", exact: true }),
  ).toHaveCount(1);
  await expect(status(page)).toContainText("0 entities · 5 layers");

  // Typed: L, 0,0, @100,0.
  await command(page, "L");
  await expect(page.getByTestId("cad-prompt")).toHaveText("Line");
  await command(page, "0,0");
  await expect(page.getByTestId("cad-prompt")).toHaveText("Line: 1 of 2");
  await command(page, "@100,0");
  await expect(status(page)).toContainText("1 entities");
  await command(page, "foo");
  await expect(page.getByText("FOO is not a command. Type ? for the list.")).toBeVisible();

  // Clicked: the first point lands a few pixels off the line's end and snaps onto it.
  await command(page, "ZOOMFIT");
  const frame = { minX: 0, maxX: 100, minY: 0, maxY: 0 };
  const end = await screenOf(page, frame, 100, 0);
  await page.mouse.move(end.x + 3, end.y - 2);
  await expect(status(page)).toContainText("endpoint");
  await page.mouse.click(end.x + 3, end.y - 2);
  const below = await screenOf(page, frame, 100, -40);
  await page.mouse.click(below.x, below.y);
  await expect(status(page)).toContainText("2 entities");
  await keepScreenshot(page, testInfo, "cad-two-lines");

  // Select the first line and Alt-drag a copy 20 mm down.
  await command(page, "S");
  const mid = await screenOf(page, frame, 50, 0);
  await page.mouse.click(mid.x, mid.y);
  await expect(status(page)).toContainText("1 selected");
  const down = await screenOf(page, frame, 50, -20);
  await page.keyboard.down("Alt");
  await page.mouse.move(mid.x, mid.y);
  await page.mouse.down();
  await page.mouse.move(down.x, down.y, { steps: 4 });
  await page.mouse.up();
  await page.keyboard.up("Alt");
  await expect(status(page)).toContainText("3 entities");

  // Undo takes the copy back, redo restores it.
  await page.getByRole("button", { name: "Undo" }).click();
  await expect(status(page)).toContainText("2 entities");
  await page.getByRole("button", { name: "Redo" }).click();
  await expect(status(page)).toContainText("3 entities");

  await expect(page.getByTitle("Unsaved changes")).toBeVisible();
  await page.getByRole("button", { name: "Save", exact: true }).click();
  await expect(page.getByRole("status", { name: "Note" })).toHaveText("Saved");
  await expect(page.getByTitle("Unsaved changes")).toBeHidden();

  // Exported DXF, read by ezdxf: the snapped line starts exactly at the first line's end.
  const dxf = await exported(page, DXF_OUT);
  expect(dxf.name).toBe("Untitled-drawing.dxf");
  const doc = ezdxf(dxf.path);
  expect(doc.version).toBe("AC1009");
  expect(doc.entities.map((e) => e.type)).toEqual(["LINE", "LINE", "LINE"]);
  expect(doc.entities[0]!.points).toEqual([
    [0, 0],
    [100, 0],
  ]);
  expect(doc.entities[1]!.points![0]).toEqual([100, 0]);
  expect(doc.entities[2]!.points).toEqual([
    [0, -20],
    [100, -20],
  ]);

  await page.reload();
  await expect(status(page)).toContainText("3 entities");
});

test("a real DXF imports with its skipped list, and the sheet exports an A3 PDF", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await page.goto(new URL("/cad", devhost.url).toString());
  await expect(page.getByLabel("Sheet name")).toHaveValue("Untitled drawing");
  await page.getByLabel("Import DXF file").setInputFiles(join(FIXTURES, "Leica_Disto_S910.dxf"));
  await expect(page.getByRole("status", { name: "Note" })).toHaveText("Imported. Skipped 11 POINT.");
  await expect(status(page)).toContainText("21 entities");
  await keepScreenshot(page, testInfo, "cad-imported-dxf");

  await page.getByLabel("Sheet name").fill("Survey / rev B");
  const pdf = await exported(page, "Export PDF, for a print or a handover pack");
  expect(pdf.name).toBe("Survey-rev-B.pdf");
  const info = spawnSync("pdfinfo", [pdf.path], { encoding: "utf8" });
  expect(info.stdout).toMatch(/Page size:\s+1190\.55 x 841\.89 pts \(A3\)/);
  const text = spawnSync("pdftotext", ["-layout", pdf.path, "-"], { encoding: "utf8" });
  expect(text.stdout).toContain("Survey / rev B");
  expect(text.stdout).toMatch(/Scale \d+:\d+\s+·\s+millimetres/);
});

test("a sheet-set template fills its title block from the open project folder", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  const workspaceDir = await mkdtemp(join(tmpdir(), "kirv-e2e-cad-"));
  try {
    await modelServer.queue(tagsReply([]));
    await page.goto(new URL("/workspace", devhost.url).toString());
    await devhost.queueDialogs([{ dialog: "folder", answer: workspaceDir }]);
    await page.getByRole("button", { name: "Choose folder" }).click();
    await page.getByRole("button", { name: "New project" }).click();
    const form = page.getByRole("form", { name: "New project" });
    await form.getByLabel("Name").fill("Pump Station 4");
    await form.getByLabel("Client").fill("Acme Water");
    await form.getByLabel("Job number").fill("J-1042");
    await form.getByRole("button", { name: "Create" }).click();
    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    await expect(sidebar.getByText("Filing into Pump Station 4")).toBeVisible();

    await sidebar.getByRole("link", { name: "CAD", exact: true }).click();
    await expect(page.getByLabel("Sheet name")).toHaveValue("Untitled drawing");
    await page.getByRole("button", { name: /^010 Power distribution/ }).click();
    await expect(page.getByLabel("Sheet name")).toHaveValue("010 Power distribution");
    await expect(page.getByRole("status", { name: "Note" })).toHaveText("Sheet 010 started.");
    await keepScreenshot(page, testInfo, "cad-template-010");

    const file = await exported(page, DXF_OUT);
    expect(file.name).toBe("010-Power-distribution.dxf");
    const texts = ezdxf(file.path).entities.flatMap((e) => (e.type === "TEXT" ? [e.text] : []));
    expect(texts).toEqual(
      expect.arrayContaining(["Pump Station 4", "Acme Water", "Power distribution", "010", "-Q1  MAIN ISOLATOR  63A"]),
    );
  } finally {
    await rm(workspaceDir, { recursive: true, force: true });
  }
});
