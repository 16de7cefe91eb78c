// The simulated controller from the user's side: going online, a seal-in rung
// driven from the canvas, a timer against the page's clock, the front plate and
// the wiring view, and an edit that stops the run.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const el = (id: string, type: string, tag: string) => ({ kind: "el", id, type, tag });
const series = (id: string, ...children: object[]) => ({ kind: "series", id, children });

const sealIn = {
  name: "Seal-in",
  scanMs: 20,
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0", device: "PUSHBUTTON_NO" },
    { name: "Stop", type: "BOOL", value: 0, isInput: true, address: "I0.1", device: "PUSHBUTTON_NC" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "Q0.0", device: "MOTOR" },
    { name: "T1", type: "TIMER", value: 0, preset: 5000, address: "T0" },
  ],
  rungs: [
    {
      id: "r1",
      logic: series(
        "s0",
        {
          kind: "parallel",
          id: "p1",
          children: [series("s1", el("e1", "XIC", "Start")), series("s2", el("e2", "XIC", "Motor"))],
        },
        el("e3", "XIC", "Stop"),
      ),
      outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
    },
    {
      id: "r2",
      logic: series("s3", el("e4", "XIC", "Motor")),
      outputs: [{ id: "o2", type: "TON", tag: "T1", preset: 5000 }],
    },
  ],
};

async function seed(page: Page, doc: object) {
  await page.evaluate(
    (text) => window.__KIRV__!.invoke("ladder_save", { projectId: null, name: "Seal-in", doc: text }),
    JSON.stringify(doc),
  );
}

const network = (page: Page, n: number) => page.getByRole("region", { name: `Network ${n}` });
const simulator = (page: Page) => page.getByRole("region", { name: "Simulator" });
const led = (page: Page, name: string) => simulator(page).locator(`[data-led="${name}"]`);

/** Presses an instruction on the canvas with the mouse, lets two scans run, and releases it. */
async function pressOnCanvas(page: Page, n: number, label: string, hold: () => Promise<void>) {
  await network(page, n).getByRole("button", { name: label }).hover();
  await page.mouse.down();
  await page.clock.runFor(60);
  await hold();
  await page.mouse.up();
  await page.clock.runFor(60);
}

test("a seal-in rung runs from the canvas: Start seals in, the NC Stop drops it out, the timer is done after 5 s", async ({
  page,
  devhost,
}, testInfo) => {
  await page.clock.install();
  await page.goto(`${devhost.url}ladder`);
  await seed(page, sealIn);
  await page.reload();
  await expect(network(page, 1).getByRole("button", { name: "OTE Motor" })).toBeVisible();
  // From here the page's clock moves only as the test runs it, so the timer counts
  // the test's time and not how long the checks took.
  await page.clock.pauseAt(new Date(Date.now() + 60_000));

  await page.getByRole("button", { name: "Simulate" }).click();
  const going = page.getByRole("status").filter({ hasText: "Going online" });
  await expect(going).toBeVisible();
  await keepScreenshot(page, testInfo, "ladder-going-online");
  await page.clock.runFor(2900);
  await expect(going).toHaveCount(0);
  await expect(simulator(page).getByTestId("sim-status")).toHaveText("RUN");
  const log = page.getByRole("list", { name: "Messages" });
  await expect(log.getByText("Processor to RUN")).toBeVisible();
  await expect(log.getByText("Controller running.")).toBeVisible();

  // The NC Stop reads 1 at rest once online, and its LED (second input in tag order) is lit.
  await expect(led(page, "I0.1")).toHaveAttribute("data-lit", "true");
  const coil = network(page, 1).getByRole("button", { name: "OTE Motor" });
  await expect(coil).toHaveAttribute("data-powered", "false");

  await pressOnCanvas(page, 1, "XIC Start", async () => {
    await expect(coil).toHaveAttribute("data-powered", "true");
    await expect(network(page, 1).locator('[data-rail="left"]')).toHaveAttribute("data-powered", "true");
    await expect(led(page, "I0.0")).toHaveAttribute("data-lit", "true");
    await expect(led(page, "Q0.0")).toHaveAttribute("data-lit", "true");
    await keepScreenshot(page, testInfo, "ladder-start-held");
  });
  // Released: the Motor contact in the branch keeps the coil on.
  await expect(led(page, "I0.0")).toHaveAttribute("data-lit", "false");
  await expect(coil).toHaveAttribute("data-powered", "true");
  await expect(simulator(page).locator('[data-output="Motor"]')).toHaveAttribute("data-on", "true");

  const done = simulator(page).locator('[data-timer="T1"] [data-flag="DN"]');
  await page.clock.runFor(4700);
  await expect(done).toHaveAttribute("data-on", "false");
  await page.clock.runFor(300);
  await expect(done).toHaveAttribute("data-on", "true");
  await expect(simulator(page).locator('[data-timer="T1"]')).toContainText("5.0 / 5.0 s");
  await keepScreenshot(page, testInfo, "ladder-sealed-in-timer-done");

  await pressOnCanvas(page, 1, "XIC Stop", async () => {
    await expect(coil).toHaveAttribute("data-powered", "false");
  });
  await expect(coil).toHaveAttribute("data-powered", "false");
  await expect(led(page, "Q0.0")).toHaveAttribute("data-lit", "false");
  await expect(done).toHaveAttribute("data-on", "false");

  // The wiring view places the tags by terminal and drives the inputs too.
  await simulator(page).getByRole("button", { name: "Wiring" }).click();
  const wiredStart = simulator(page).getByRole("button", { name: "Start at I0.0" });
  await wiredStart.hover();
  await page.mouse.down();
  await page.clock.runFor(60);
  await expect(coil).toHaveAttribute("data-powered", "true");
  await page.mouse.up();
  await keepScreenshot(page, testInfo, "ladder-wiring-view");

  // Any edit stops the run.
  await page.getByRole("button", { name: "+ Add network" }).click();
  await expect(simulator(page).getByTestId("sim-status")).toHaveText("STOP");
  await expect(network(page, 3)).toBeVisible();
});

test("an input pressed and released between two scans is still seen by one scan", async ({ page, devhost }) => {
  await page.clock.install();
  await page.goto(`${devhost.url}ladder`);
  await seed(page, { ...sealIn, scanMs: 1000 });
  await page.reload();
  await page.getByRole("button", { name: "Simulate" }).click();
  await page.clock.runFor(2900);
  await expect(simulator(page).getByTestId("sim-status")).toHaveText("RUN");
  await page.clock.runFor(1100);
  await network(page, 1).getByRole("button", { name: "XIC Start" }).hover();
  await page.mouse.down();
  await page.mouse.up();
  await page.clock.runFor(1000);
  await expect(network(page, 1).getByRole("button", { name: "OTE Motor" })).toHaveAttribute("data-powered", "true");
});

test("Escape while going online leaves the controller offline with the steps so far in Messages", async ({
  page,
  devhost,
}) => {
  await page.clock.install();
  await page.goto(`${devhost.url}ladder`);
  await seed(page, sealIn);
  await page.reload();
  await expect(network(page, 1).getByRole("button", { name: "OTE Motor" })).toBeVisible();
  // The page's clock moves only when told: a busy machine's slow steps cannot carry it on.
  await page.clock.pauseAt(new Date(Date.now() + 60_000));
  await page.getByRole("button", { name: "Simulate" }).click();
  await page.clock.runFor(900);
  await page.keyboard.press("Escape");
  const log = page.getByRole("list", { name: "Messages" });
  await expect(log.getByText("Cancelled, the controller is still offline.")).toBeVisible();
  await expect(log.getByText("Checking the program in the controller")).toBeVisible();
  await page.clock.runFor(3000);
  await expect(log.getByText("Mapping tags to terminals")).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Simulate" })).toBeEnabled();
});
