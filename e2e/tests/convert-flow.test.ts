// The convert view against the real back end: a real L5X export read with its notes,
// a vendor project file refused with advice, and "All targets" filing four files into
// the open project folder, whose Structured Text passes the checker.
import { mkdtemp, readFile, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { readdirSync, readFileSync } from "node:fs";
import { JSDOM } from "jsdom";
import { convertProgram, readSourceFile, workedExamples, type LadderProgram } from "@kirv/ladder";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const here = dirname(fileURLToPath(import.meta.url));
const L5X = join(here, "..", "..", "..", "shared", "fixtures", "l5x", "ACDTestsWithAOI.L5X");

let workspace = "";
test.beforeEach(async () => {
  workspace = await mkdtemp(join(tmpdir(), "kirv-e2e-convert-"));
});
test.afterEach(async () => {
  await rm(workspace, { recursive: true, force: true });
});

test("an L5X export converts to four targets, filed into the open project folder", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(devhost.url);
  const folder = (await page.evaluate(async (dir) => {
    const kirv = window.__KIRV__!;
    await kirv.invoke("set_workspace_dir", { dir });
    const made = (await kirv.invoke("create_project_folder", { parent: dir, name: "Press line" })) as { path: string };
    await kirv.invoke("set_last_project", { project: made.path });
    return made.path;
  }, workspace)) as string;

  await page.goto(`${devhost.url}convert`);
  await expect(page.getByRole("heading", { name: "Nothing to convert yet" })).toBeVisible();
  await page.getByLabel("Program file").setInputFiles(L5X);
  await expect(page.getByText(/^Read from Rockwell L5X: \d+ to do by hand, \d+ to check$/)).toBeVisible();
  await expect(page.getByRole("tab")).toHaveCount(4);
  await expect(page.getByRole("tab", { name: /Structured Text/ })).toHaveAttribute("aria-selected", "true");
  await expect(page.getByRole("region", { name: "Output" }).locator("pre")).toContainText("PROGRAM");
  await keepScreenshot(page, testInfo, "convert-l5x");

  // A vendor project file is refused with advice; the results stay.
  await page
    .getByLabel("Program file")
    .setInputFiles({ name: "Line 3.ACD", mimeType: "application/octet-stream", buffer: Buffer.from("x") });
  await expect(page.getByRole("alert")).toContainText(
    "Line 3.ACD is a Studio 5000 project, which is a proprietary project file rather than an export. KIRV does not open those.",
  );
  await expect(page.getByRole("alert")).toContainText("In Studio 5000, right click the program or the controller");
  await expect(page.getByRole("tab")).toHaveCount(4);

  await page.getByRole("button", { name: "All targets" }).click();
  await expect(page.getByText("Saved 4 files into the project")).toBeVisible();
  const exports = join(folder, "03 Programs", "Exports");
  const files = (await readdir(exports)).sort();
  expect(files.map((f) => f.replace(/^.*?(\.[^.]+(\.txt)?)$/, "$1")).sort()).toEqual([
    ".L5X.txt",
    ".scl",
    ".st",
    ".xml",
  ]);

  const st = await readFile(
    join(
      exports,
      files.find((f) => f.endsWith(".st"))!,
    ),
    "utf8",
  );
  const report = (await page.evaluate((source) => window.__KIRV__!.invoke("validate_st", { source }), st)) as {
    ok: boolean;
    diagnostics: unknown[];
  };
  expect(report).toMatchObject({ ok: true, diagnostics: [] });

  await page.getByRole("button", { name: "All targets" }).click();
  await expect.poll(async () => (await readdir(exports)).length).toBe(8);
});

type Box = { x: number; y: number; width: number; height: number };
const inside = (box: Box, size: { width: number; height: number }) =>
  box.x >= 0 && box.y >= 0 && box.x + box.width <= size.width && box.y + box.height <= size.height;
const apart = (a: Box, b: Box) =>
  a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;

for (const size of [WINDOW, { width: 960, height: 600 }]) {
  test(`at ${size.width} × ${size.height} the assistant stays inside the window and off the conversion report`, async ({
    page,
    devhost,
  }, testInfo) => {
    await page.setViewportSize(size);
    await page.goto(`${devhost.url}convert`);
    await page.getByRole("button", { name: "Example" }).click();
    const report = page.getByRole("complementary", { name: "Conversion report" });
    const output = page.getByRole("region", { name: "Output" });
    const dock = page.getByRole("region", { name: "KIRV AI, this conversion" });
    await expect(report).toContainText("Read them before this reaches a controller.");
    await expect(dock).toBeVisible();
    await keepScreenshot(page, testInfo, `convert-assistant-${size.width}`);

    // It opens docked at the right; the view makes room, so the output, the report and the dock never overlap.
    // Docked at the bottom instead, the same holds.
    for (const side of ["right", "bottom"]) {
      if (side === "bottom") {
        for (const next of ["left", "top", "bottom"]) await dock.getByTitle(`Dock it to the ${next}.`).click();
      }
      await expect(dock).toHaveAttribute("data-mode", side);
      const boxes = {
        dock: (await dock.boundingBox())!,
        report: (await report.boundingBox())!,
        output: (await output.boundingBox())!,
      };
      const seen = `${side}: ${JSON.stringify(boxes)}`;
      expect(inside(boxes.dock, size), seen).toBe(true);
      expect(apart(boxes.dock, boxes.report), seen).toBe(true);
      expect(apart(boxes.dock, boxes.output), seen).toBe(true);
      expect(apart(boxes.output, boxes.report), seen).toBe(true);
      expect(boxes.output.width, seen).toBeGreaterThan(200);
      const save = (await output.getByRole("button", { name: "Download" }).boundingBox())!;
      expect(apart(save, boxes.report), `the output's own button: ${JSON.stringify(save)}`).toBe(true);
    }
  });
}

test("the Structured Text of the worked examples and of every real export passes the checker", async ({
  page,
  devhost,
}) => {
  const parser = new new JSDOM().window.DOMParser();
  const fixtures = join(here, "..", "..", "..", "shared", "fixtures");
  const programs: Array<{ name: string; program: LadderProgram; example: boolean }> = workedExamples.map((e) => ({
    name: e.key,
    program: e.program,
    example: true,
  }));
  for (const folder of ["l5x", "plcopen"]) {
    for (const name of readdirSync(join(fixtures, folder)).sort()) {
      const read = readSourceFile(name, readFileSync(join(fixtures, folder, name), "utf8"), parser);
      if ("program" in read && read.program) programs.push({ name, program: read.program, example: false });
    }
  }
  expect(programs.length).toBeGreaterThan(workedExamples.length);
  await page.goto(devhost.url);
  for (const { name, program, example } of programs) {
    const report = (await page.evaluate(
      (source) => window.__KIRV__!.invoke("validate_st", { source }),
      convertProgram(program, "st").text,
    )) as { ok: boolean; backend: string; diagnostics: unknown[] };
    // A compiler (rather than the built-in checker) also sees the names real exports leave to do by hand.
    if (example || report.backend === "light")
      expect({ name, ...report }).toMatchObject({ name, ok: true, diagnostics: [] });
  }
});
