// An exported panel opened from file:// in a fresh browser context: it boots
// from its own record, makes no request, runs presses as operate mode does and
// runs nothing that a hostile application or name carries.
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { workedExamples } from "@kirv/ladder";
import { buildPanelHtml, panelFileName } from "../../packages/hmi/src/index";
import { expect, test } from "../support/fixtures";
import {
  expectNothingRan,
  holdStart,
  HOSTILE_NAME,
  hostileApplication as application,
  openPanelFile,
} from "../support/hostileHmi";
import { repoRoot } from "../support/process";
import { keepScreenshot, WINDOW } from "../support/screens";

const RUNTIME = join(repoRoot, "apps", "web", "dist", "panel", "runtime.js");

test.use({ viewport: WINDOW });

test("an exported panel runs from file:// with no request, no error and nothing hostile run", async ({
  browser,
}, testInfo) => {
  const runtime = await readFile(RUNTIME, "utf8").catch(() => {
    throw new Error(`${RUNTIME} is missing: run npm run build first`);
  });
  const program = workedExamples.find((e) => e.key === "motor-seal-in")?.program ?? null;
  const html = buildPanelHtml({ doc: application(), program, name: HOSTILE_NAME, runtime, exportedAt: new Date() });
  const file = testInfo.outputPath(panelFileName(HOSTILE_NAME));
  expect(file.endsWith("Line-4-script-img-src-x-onerror-window.__pwned-1.html")).toBe(true);
  await writeFile(file, html);

  const { panel: page, url, requests, problems, close } = await openPanelFile(browser, file);

  await expect(page).toHaveTitle(HOSTILE_NAME);
  const stop = page.getByRole("button", { name: "Stop" });
  const motorLamp = page.getByLabel("Motor lamp");
  await expect(page.getByRole("button", { name: "Reset" })).toBeDisabled();
  await expect(page.getByRole("button", { name: "Detail" })).toBeVisible();

  // Held, Start stays pressed; released, it drops and the motor stays sealed in.
  await holdStart(page, page.locator("#root"));
  await keepScreenshot(page, testInfo, "panel-running");

  // Stop is normally closed: pressing it opens the circuit.
  await stop.dispatchEvent("pointerdown");
  await stop.dispatchEvent("pointerup");
  await expect(motorLamp).toHaveAttribute("data-lit", "false");

  await page.getByRole("button", { name: "Detail" }).click();
  await expect(page.getByRole("button", { name: "Start" })).toHaveCount(0);

  await expectNothingRan(page);
  expect(requests.filter((r) => !r.startsWith("data:"))).toEqual([url]);
  expect(problems).toEqual([]);
  await close();
});

test("a panel file without an application says so", async ({ browser }, testInfo) => {
  const runtime = await readFile(RUNTIME, "utf8");
  const html = buildPanelHtml({ doc: application(), program: null, name: "X", runtime, exportedAt: new Date() });
  const file = testInfo.outputPath("empty.html");
  // The record as a hand-edited file might carry it: no doc.
  await writeFile(
    file,
    html.replace(/window\.__KIRV_PANEL__=\{.*\};<\/script>/, 'window.__KIRV_PANEL__={"name":"X"};</script>'),
  );
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(file).href);
  await expect(page.locator("#root")).toHaveText(
    "This panel file has no application in it. Export it again from KIRV.",
  );
  await context.close();
});

test("the built runtime carries neither the PDF library nor the faces the studio's PDFs embed", async () => {
  const runtime = await readFile(RUNTIME, "utf8");
  expect(runtime).not.toContain("jsPDF");
  expect(runtime).not.toContain("DejaVu");
});

test("the studio serves the built runtime at /panel/runtime.js", async ({ page, devhost }) => {
  const served = await page.request.get(new URL("/panel/runtime.js", devhost.url).href);
  expect(served.ok()).toBe(true);
  expect(served.headers()["content-type"]).toMatch(/javascript/);
  expect(await served.text()).toBe(await readFile(RUNTIME, "utf8"));
});
