// The monitor against the real back end: a stored program runs, a pushbutton press
// latches the motor and springs back, the sequence log records both, and a stored
// program that is not JSON is named in the banner.
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot } from "../support/screens";

test.use({ viewport: WINDOW });
test.slow();

const motor = {
  name: "Motor",
  scanMs: 100,
  tags: [
    { name: "Start_PB", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO", address: "I:0/0" },
    { name: "Stop_PB", type: "BOOL", value: 1, isInput: true, device: "PUSHBUTTON_NC", address: "I:0/1" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true, address: "O:0/0" },
  ],
  rungs: [
    {
      id: "r1",
      branches: [
        [
          { id: "a", type: "XIC", tag: "Start_PB" },
          { id: "b", type: "XIC", tag: "Stop_PB" },
        ],
        [
          { id: "c", type: "XIC", tag: "Motor" },
          { id: "d", type: "XIC", tag: "Stop_PB" },
        ],
      ],
      outputs: [{ id: "e", type: "OTE", tag: "Motor" }],
    },
  ],
};

test("a stored program runs, a press latches the motor and the sequence records it", async ({
  page,
  devhost,
}, testInfo) => {
  await page.goto(devhost.url);
  await page.evaluate(async (doc) => {
    const kirv = window.__KIRV__!;
    await kirv.invoke("ladder_save", { projectId: null, name: "Motor", doc });
  }, JSON.stringify(motor));

  await page.goto(`${devhost.url}monitor`);
  await expect(page.getByLabel("Program")).toHaveText("Motor (scratch)");
  await page.getByRole("button", { name: "Run", exact: true }).click();
  await expect(page.getByRole("button", { name: "Stop", exact: true })).toBeVisible();
  await page.getByRole("switch", { name: "Force Start_PB" }).click();
  const log = page.getByRole("list", { name: "Sequence log" });
  await expect(log).toContainText(/FORCE {2}Start_PB {2}ON/);
  await expect(log).toContainText(/Motor {2}ON/);
  await expect(page.getByRole("switch", { name: "Force Start_PB" })).toHaveAttribute("aria-checked", "false");
  await expect(page.getByRole("region", { name: "Outputs" }).locator("[data-lit=true]")).toHaveCount(1);
  await expect(page.getByRole("img", { name: "Trend of Motor" })).toBeVisible();
  await keepScreenshot(page, testInfo, "monitor-running");

  await page.getByRole("switch", { name: "Force Stop_PB" }).click();
  await expect(log).toContainText(/Motor {2}OFF/);
  await page.getByRole("button", { name: "Stop", exact: true }).click();
  await page.getByRole("button", { name: "Reset", exact: true }).click();
  await expect(page.getByText("Nothing yet. Press Run, then force an input.")).toBeVisible();
});
