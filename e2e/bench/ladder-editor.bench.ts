// The ladder page with a program of 1,000 rungs, beside one of a single rung as the
// floor of this machine: time to the editor's first paint, DOM nodes, and key press
// to paint for placing a contact. Prints figures only.
import type { Page } from "@playwright/test";
import { expect, test } from "../support/fixtures";
import { WINDOW } from "../support/screens";
import { generateProgram } from "../../packages/ladder/bench/generateProgram";
import { storeBenchProgram } from "./benchProgram";

test.use({ viewport: WINDOW });

const sorted = (list: number[]) => [...list].sort((a, b) => a - b);
const median = (list: number[]) => sorted(list)[Math.floor(list.length / 2)]!;

async function measure(page: Page, url: string, rungs: number) {
  await storeBenchProgram(page, JSON.stringify(generateProgram(rungs)));
  const opens: number[] = [];
  let cutShort = 0;
  while (opens.length < 5 && cutShort < 10) {
    await page.goto(`${url}ladder`);
    await page.waitForFunction(() => performance.getEntriesByName("ladder-editor-painted").length > 0, null, {
      timeout: 60_000,
    });
    // A reply the host cut short under load opens a new program instead: not a sample.
    if ((await page.locator("section[data-rung]").count()) !== rungs) {
      cutShort += 1;
      continue;
    }
    opens.push(await page.evaluate(() => performance.getEntriesByName("ladder-editor-painted")[0]!.startTime));
  }
  const nodes = await page.evaluate(() => document.getElementsByTagName("*").length);
  const opened = `Ladder page, ${rungs} rung${rungs === 1 ? "" : "s"} (Chromium)
  open to first paint, median of 5   ${median(opens).toFixed(0)} ms (runs: ${opens.map((t) => t.toFixed(0)).join(", ")}; loads cut short: ${cutShort})
  DOM nodes                          ${nodes}`;
  console.log(opened);

  // Role queries over the whole page are slow at this size: plain selectors. Far networks
  // are drawn once they come near the screen.
  const middle = page.locator(`section[aria-label="Network ${Math.ceil(rungs / 2)}"]`);
  await middle.scrollIntoViewIfNeeded({ timeout: 30_000 }).catch(() => undefined);
  if (!(await middle.isVisible()))
    return `${opened}\n  key "a" to paint                   not measured, network ${Math.ceil(rungs / 2)} did not show`;
  await middle.locator('button[aria-label="Insert point 1"]').first().click();
  const keys: number[] = [];
  for (let i = 0; i < 20; i++) {
    keys.push(
      await page.evaluate(
        () =>
          new Promise<number>((resolve) => {
            const t0 = performance.now();
            window.dispatchEvent(new KeyboardEvent("keydown", { key: "a", bubbles: true, cancelable: true }));
            requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0));
          }),
      ),
    );
  }
  // The contacts placed are saved before the next pass stores its program, or leaving
  // the page would store them over it.
  await expect(page.getByTestId("save-state")).toHaveText("Saved");
  return `${opened}
  key "a" to paint, median of 20     ${median(keys).toFixed(1)} ms, worst ${sorted(keys).at(-1)!.toFixed(1)} ms`;
}

test("ladder editor with 1 and 1,000 rungs", async ({ page, devhost }) => {
  await page.goto(devhost.url);
  const small = await measure(page, devhost.url, 1);
  const large = await measure(page, devhost.url, 1000);
  console.log(`${small}\n${large}`);
});
