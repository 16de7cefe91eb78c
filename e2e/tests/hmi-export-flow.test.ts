// The HMI page end to end: an application started from a panel size, a hostile
// application file imported, the panel exported and run from file://, and screens
// drawn by the scripted model through the assistant.
import { writeFile } from "node:fs/promises";
import { pathToFileURL } from "node:url";
import type { Page } from "@playwright/test";
import { workedExamples } from "@kirv/ladder";
import { newApplication, writesActions, type HmiApplication, type HmiWidget } from "../../packages/hmi/src/index";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")!.program;
const HOSTILE_NAME = 'Line 4 </script><img src=x onerror="window.__pwned=1">';
const EVIL_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" onload="window.__pwned=2"><script>window.__pwned=3</script>' +
  '<image href="https://example.com/i.png"/><rect width="10" height="10"/></svg>';
const at = (x: number, y: number, w = 120, h = 40) => ({ x, y, w, h });

function hostileApplication(): HmiApplication {
  const base = newApplication("ignored", { width: 480, height: 272 });
  const screen = base.screens[0]!;
  const lamp = (tag: string, x: number): HmiWidget => ({
    id: `lamp-${tag}`,
    kind: "lamp",
    name: `${tag} lamp`,
    rect: at(x, 120, 40, 40),
    value: { kind: "plc", tag },
  });
  const widgets: HmiWidget[] = [
    { id: "start", kind: "button", text: "Start", rect: at(20, 20), ...writesActions("button", { name: "Start_PB" }) },
    {
      id: "stop",
      kind: "button",
      text: "Stop",
      rect: at(160, 20),
      ...writesActions("button", { name: "Stop_PB", device: "PUSHBUTTON_NC" }),
    },
    {
      id: "reset",
      kind: "button",
      text: "Reset",
      rect: at(300, 20),
      requiresRole: "supervise",
      onPress: [{ kind: "setTag", target: { source: "plc", tag: "Motor" }, value: { kind: "const", value: 0 } }],
      onRelease: [],
    },
    lamp("Start_PB", 20),
    lamp("Motor", 80),
    { id: "note", kind: "text", rect: at(20, 200, 440, 30), text: "<img src=y onerror=window.__pwned=4>" },
    {
      id: "far",
      kind: "symbol",
      rect: at(300, 120, 40, 40),
      image: { kind: "raster", src: "https://example.com/x.png" },
    },
    { id: "evil", kind: "symbol", rect: at(360, 120, 40, 40), image: { kind: "svg", svg: EVIL_SVG } },
  ];
  return {
    ...base,
    role: "operate",
    screens: [
      { ...screen, widgets },
      { ...screen, id: "s2", name: "Detail", slug: "detail", widgets: [] },
    ],
  };
}

/** Nothing a hostile document carries has run or loaded on this page. */
async function expectNothingRan(page: Page) {
  expect(await page.evaluate(() => (window as { __pwned?: number }).__pwned)).toBeUndefined();
  expect(await page.locator('img[src="x"], img[src="y"], img[src^="http"], image[href^="http"]').count()).toBe(0);
}

/** Holds a control down, checks the lamps while held and after release. */
async function holdStart(page: Page, scope: ReturnType<Page["locator"]>) {
  const start = scope.getByRole("button", { name: "Start" });
  const startLamp = scope.getByLabel("Start_PB lamp");
  const motorLamp = scope.getByLabel("Motor lamp");
  await expect(motorLamp).toHaveAttribute("data-lit", "false");
  const box = await start.boundingBox();
  if (box === null) throw new Error("Start is not drawn");
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await expect(startLamp).toHaveAttribute("data-lit", "true");
  await expect(motorLamp).toHaveAttribute("data-lit", "true");
  await page.waitForTimeout(400);
  await expect(startLamp).toHaveAttribute("data-lit", "true");
  await page.mouse.up();
  await expect(startLamp).toHaveAttribute("data-lit", "false");
  await page.waitForTimeout(300);
  await expect(motorLamp).toHaveAttribute("data-lit", "true");
  await expect(scope.getByRole("button", { name: "Reset" })).toBeDisabled();
}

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
  test.setTimeout(120_000);
  await modelServer.queue(tagsReply([]));
  await startApplication(page, devhost.url, /^4" panel/);
  await expect(page.getByLabel("Application name")).toHaveValue('4" panel application');

  await page.getByLabel("Application file").setInputFiles({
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
  await page.getByRole("button", { name: "Run", exact: true }).click();
  await holdStart(page, page.getByTestId("hmi-glass"));
  await page.getByRole("button", { name: "Stop", exact: true }).first().click();

  const downloading = page.waitForEvent("download");
  await page.getByRole("button", { name: "Export as a running panel…" }).click();
  const download = await downloading;
  expect(download.suggestedFilename()).toBe("Line-4-script-img-src-x-onerror-window.__pwned-1.html");
  const file = testInfo.outputPath(download.suggestedFilename());
  await download.saveAs(file);
  await expectNothingRan(page);

  // A refused file changes nothing; Cmd Z takes the import back.
  await page.getByLabel("Application file").setInputFiles({
    name: "empty.json",
    mimeType: "application/json",
    buffer: Buffer.from('{"screens": []}'),
  });
  await expect(page.getByRole("status")).toHaveText(/That file has no screens in it\./);
  await expect(tree).toContainText("Screens 2");
  await page.getByTestId("hmi-glass").click({ position: { x: 5, y: 5 } });
  await page.keyboard.press("Control+z");
  await expect(tree).toContainText("Screens 1");

  const context = await browser.newContext({ viewport: WINDOW });
  const requests: string[] = [];
  const problems: string[] = [];
  context.on("request", (r) => requests.push(r.url()));
  const panel = await context.newPage();
  panel.on("console", (m) => {
    if (m.type() === "error") problems.push(m.text());
  });
  panel.on("pageerror", (e) => problems.push(e.message));
  const url = pathToFileURL(file).href;
  await panel.goto(url);
  await expect(panel).toHaveTitle(HOSTILE_NAME);
  await holdStart(panel, panel.locator("#root"));
  await keepScreenshot(panel, testInfo, "exported-panel");
  await panel.getByRole("button", { name: "Stop" }).dispatchEvent("pointerdown");
  await panel.getByRole("button", { name: "Stop" }).dispatchEvent("pointerup");
  await expect(panel.getByLabel("Motor lamp")).toHaveAttribute("data-lit", "false");
  await panel.getByRole("button", { name: "Detail" }).click();
  await expect(panel.getByRole("button", { name: "Start" })).toHaveCount(0);
  await expectNothingRan(panel);
  expect(requests.filter((r) => !r.startsWith("data:"))).toEqual([url]);
  expect(problems).toEqual([]);
  await context.close();
});
