// The HMI page's files end to end: an application started from a panel size, a
// hostile application file imported, the panel exported and run from file://
// offline, and a panel filed into the open project folder.
import { mkdtemp, readFile, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { workedExamples } from "@kirv/ladder";
import { expect, test } from "../support/fixtures";
import { fromMenu, importApplication } from "../support/hmiDesigner";
import { expectNothingRan, holdStart, HOSTILE_NAME, hostileApplication, openPanelFile } from "../support/hostileHmi";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")!.program;

async function startApplication(page: Page, devhostUrl: string, preset: RegExp) {
  await page.goto(new URL("hmi", devhostUrl).href);
  await page.evaluate(
    (doc) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seal-in", doc }),
    JSON.stringify(sealIn),
  );
  await page.getByRole("button", { name: preset }).click();
  await expect(page.getByTestId("hmi-designer")).toBeVisible();
  await expect(page).toHaveURL(/\/hmi\?id=/);
}

test("a hostile application file is imported clean, exported as a panel and runs from file:// offline", async ({
  page,
  browser,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([]));
  await startApplication(page, devhost.url, /^4" panel/);
  await expect(page.getByLabel("Application name")).toHaveValue('4" panel application');

  await importApplication(page, {
    name: "hostile.hmi.json",
    mimeType: "application/json",
    buffer: Buffer.from(JSON.stringify({ name: HOSTILE_NAME, doc: hostileApplication() })),
  });
  await expect(page.getByRole("status")).toHaveText(/Imported hostile\.hmi\.json: 2 screens\. Cmd Z puts it back\./);
  await expect(page.getByLabel("Application name")).toHaveValue(HOSTILE_NAME);
  const tree = page.getByRole("complementary", { name: "Project" });
  await expect(tree).toContainText("Screens 2");
  await expectNothingRan(page);

  // In the designer, Run: the same hold as the panel must show.
  await page.getByRole("toolbar", { name: "Designer tools" }).getByRole("button", { name: "Run", exact: true }).click();
  const glass = page.getByTestId("hmi-glass");
  await holdStart(page, glass);
  await expect(glass.getByRole("button", { name: "Reset" })).toBeDisabled();
  await page
    .getByRole("toolbar", { name: "Designer tools" })
    .getByRole("button", { name: "Stop", exact: true })
    .first()
    .click();

  const downloading = page.waitForEvent("download");
  await fromMenu(page, "File", "Export as a running panel…");
  const download = await downloading;
  expect(download.suggestedFilename()).toBe("Line-4-script-img-src-x-onerror-window.__pwned-1.html");
  const file = testInfo.outputPath(download.suggestedFilename());
  await download.saveAs(file);
  await expectNothingRan(page);

  // A refused file changes nothing; Cmd Z takes the import back.
  await importApplication(page, {
    name: "empty.json",
    mimeType: "application/json",
    buffer: Buffer.from('{"screens": []}'),
  });
  await expect(page.getByRole("status")).toHaveText(/That file has no screens in it\./);
  await expect(tree).toContainText("Screens 2");
  await page.getByTestId("hmi-glass").click({ position: { x: 5, y: 5 } });
  await page.keyboard.press("Control+z");
  await expect(tree).toContainText("Screens 1");

  const { panel, url, requests, problems, close } = await openPanelFile(browser, file);
  await expect(panel).toHaveTitle(HOSTILE_NAME);
  await holdStart(panel, panel.locator("#root"));
  await expect(panel.getByRole("button", { name: "Reset" })).toBeDisabled();
  await keepScreenshot(panel, testInfo, "exported-panel");
  await panel.getByRole("button", { name: "Stop" }).dispatchEvent("pointerdown");
  await panel.getByRole("button", { name: "Stop" }).dispatchEvent("pointerup");
  await expect(panel.getByLabel("Motor lamp")).toHaveAttribute("data-lit", "false");
  await panel.getByRole("button", { name: "Detail" }).click();
  await expect(panel.getByRole("button", { name: "Start" })).toHaveCount(0);
  await expectNothingRan(panel);
  expect(requests.filter((r) => !r.startsWith("data:"))).toEqual([url]);
  expect(problems).toEqual([]);
  await close();
});

test("with a project folder open, the panel is filed into its panel folder", async ({ page, devhost, modelServer }) => {
  const workspace = await mkdtemp(join(tmpdir(), "kirv-e2e-hmi-"));
  try {
    await modelServer.queue(tagsReply([]));
    await page.goto(devhost.url);
    const folder = await page.evaluate(async (dir) => {
      const kirv = window.__KIRV__!;
      await kirv.invoke("set_workspace_dir", { dir });
      const made = (await kirv.invoke("create_project_folder", { parent: dir, name: "Filler" })) as { path: string };
      await kirv.invoke("set_last_project", { project: made.path });
      return made.path;
    }, workspace);
    await startApplication(page, devhost.url, /^10" panel/);
    await page.getByLabel("Application name").fill("Filler / Main");
    await fromMenu(page, "File", "Export as a running panel…");
    const panels = join(folder, "04 HMI", "Panels");
    await expect(page.getByRole("status")).toContainText(`Panel saved to ${join(panels, "Filler-Main.html")}`);
    expect(await readdir(panels)).toEqual(["Filler-Main.html"]);
    const html = await readFile(join(panels, "Filler-Main.html"), "utf8");
    expect(html.startsWith("<!doctype html>\n")).toBe(true);
    expect(html).toContain('"name":"Filler / Main"}');
    expect(html).toContain("<title>Filler / Main</title>");
  } finally {
    await rm(workspace, { recursive: true, force: true });
  }
});
