// An exported panel opened from file:// in a fresh browser context: it boots
// from its own record, makes no request, runs presses as operate mode does and
// runs nothing that a hostile application or name carries.
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { workedExamples } from "@kirv/ladder";
import {
  buildPanelHtml,
  newApplication,
  panelFileName,
  writesActions,
  type HmiApplication,
  type HmiWidget,
} from "../../packages/hmi/src/index";
import { expect, test } from "../support/fixtures";
import { repoRoot } from "../support/process";
import { keepScreenshot, WINDOW } from "../support/screens";

const RUNTIME = join(repoRoot, "apps", "web", "dist", "panel", "runtime.js");
const HOSTILE_NAME = 'Line 4 </script><img src=x onerror="window.__pwned=1">';
const EVIL_SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" onload="window.__pwned=2"><script>window.__pwned=3</script>' +
  '<image href="https://example.com/i.png"/><rect width="10" height="10"/></svg>';

const at = (x: number, y: number, w = 120, h = 40) => ({ x, y, w, h });
const lamp = (tag: string, x: number): HmiWidget => ({
  id: `lamp-${tag}`,
  kind: "lamp",
  name: `${tag} lamp`,
  rect: at(x, 120, 40, 40),
  value: { kind: "plc", tag },
});

function application(): HmiApplication {
  const base = newApplication(HOSTILE_NAME, { width: 480, height: 272 });
  const screen = base.screens[0] as HmiApplication["screens"][number];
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

  const context = await browser.newContext({ viewport: WINDOW });
  const requests: string[] = [];
  const problems: string[] = [];
  context.on("request", (r) => requests.push(r.url()));
  const page = await context.newPage();
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(m.text());
  });
  page.on("pageerror", (e) => problems.push(e.message));
  const url = pathToFileURL(file).href;
  await page.goto(url);

  await expect(page).toHaveTitle(HOSTILE_NAME);
  const start = page.getByRole("button", { name: "Start" });
  const stop = page.getByRole("button", { name: "Stop" });
  const startLamp = page.getByLabel("Start_PB lamp");
  const motorLamp = page.getByLabel("Motor lamp");
  await expect(motorLamp).toHaveAttribute("data-lit", "false");
  await expect(page.getByRole("button", { name: "Reset" })).toBeDisabled();
  await expect(page.getByRole("button", { name: "Detail" })).toBeVisible();

  // Held, Start stays pressed; released, it drops and the motor stays sealed in.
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
  await keepScreenshot(page, testInfo, "panel-running");

  // Stop is normally closed: pressing it opens the circuit.
  await stop.dispatchEvent("pointerdown");
  await stop.dispatchEvent("pointerup");
  await expect(motorLamp).toHaveAttribute("data-lit", "false");

  await page.getByRole("button", { name: "Detail" }).click();
  await expect(start).toHaveCount(0);

  expect(await page.evaluate(() => (window as { __pwned?: number }).__pwned)).toBeUndefined();
  expect(await page.locator('img[src="x"], img[src="y"], img[src^="http"]').count()).toBe(0);
  expect(requests.filter((r) => !r.startsWith("data:"))).toEqual([url]);
  expect(problems).toEqual([]);
  await context.close();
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

test("the studio serves the built runtime at /panel/runtime.js", async ({ page, devhost }) => {
  const served = await page.request.get(new URL("/panel/runtime.js", devhost.url).href);
  expect(served.ok()).toBe(true);
  expect(served.headers()["content-type"]).toMatch(/javascript/);
  expect(await served.text()).toBe(await readFile(RUNTIME, "utf8"));
});
