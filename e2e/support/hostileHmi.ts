// An HMI application that carries hostile texts and pictures, and the checks that
// nothing of it ran or loaded, shared by the panel and HMI page tests.
import { pathToFileURL } from "node:url";
import type { Browser, Locator, Page } from "@playwright/test";
import { expect } from "@playwright/test";
import { newApplication, writesActions, type HmiApplication, type HmiWidget } from "../../packages/hmi/src/index";
import { aScanLater } from "./hmiClock";
import { WINDOW } from "./screens";

export const HOSTILE_NAME = 'Line 4 </script><img src=x onerror="window.__pwned=1">';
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

/**
 * A 480 x 272 application on the seal-in tags: Start, a normally closed Stop, a supervisor's Reset,
 * two lamps, and a clock that shows when the engine has scanned.
 */
export function hostileApplication(name: string = HOSTILE_NAME): HmiApplication {
  const base = newApplication(name, { width: 480, height: 272 });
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
    { id: "clock", kind: "clock", name: "Clock", rect: at(410, 165, 70, 30), config: { date: false } },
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

/** Nothing the hostile application carries has run or loaded on this page. */
export async function expectNothingRan(page: Page): Promise<void> {
  expect(await page.evaluate(() => (window as { __pwned?: number }).__pwned)).toBeUndefined();
  expect(await page.locator('img[src="x"], img[src="y"], img[src^="http"], image[href^="http"]').count()).toBe(0);
}

/**
 * Start held: its lamp and the motor light and stay while held; released, Start drops and the
 * motor stays sealed in. "Stay" is checked after the engine's next scan, shown by its clock.
 */
export async function holdStart(page: Page, scope: Locator): Promise<void> {
  const start = scope.getByRole("button", { name: "Start" });
  const startLamp = scope.getByLabel("Start_PB lamp");
  const motorLamp = scope.getByLabel("Motor lamp");
  const clock = scope.getByLabel("Clock", { exact: true });
  await expect(motorLamp).toHaveAttribute("data-lit", "false");
  const box = await start.boundingBox();
  if (box === null) throw new Error("Start is not drawn");
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await expect(startLamp).toHaveAttribute("data-lit", "true");
  await expect(motorLamp).toHaveAttribute("data-lit", "true");
  await aScanLater(clock);
  await expect(startLamp).toHaveAttribute("data-lit", "true");
  await expect(motorLamp).toHaveAttribute("data-lit", "true");
  await page.mouse.up();
  await expect(startLamp).toHaveAttribute("data-lit", "false");
  await aScanLater(clock);
  await expect(motorLamp).toHaveAttribute("data-lit", "true");
}

export interface OpenedPanel {
  readonly panel: Page;
  readonly url: string;
  /** Every request the fresh context made, and every console error and page error. */
  readonly requests: string[];
  readonly problems: string[];
  readonly close: () => Promise<void>;
}

/** Opens an exported panel file from file:// in a fresh browser context that records everything. */
export async function openPanelFile(browser: Browser, file: string): Promise<OpenedPanel> {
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
  return { panel, url, requests, problems, close: () => context.close() };
}
