// Parts placed on a sheet by the model through the CAD editor's assistant dock: a good
// reply lands as one selected undo step, a junk reply leaves the sheet as it was.
import type { Page } from "@playwright/test";
import { cadStatus as status } from "../support/cad";
import { expect, test } from "../support/fixtures";
import { WINDOW, keepScreenshot, tagsReply } from "../support/screens";

test.use({ viewport: WINDOW });

async function ask(page: Page, text: string) {
  const dock = page.getByRole("region", { name: "KIRV AI, draw" });
  await dock.getByRole("textbox").fill(text);
  await dock.getByRole("textbox").press("Enter");
  return dock;
}

test("a good reply places checked parts in one undo step; a junk reply changes nothing", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue({ ...tagsReply([{ name: "llama3:8b", size: 1 }]), repeat: true });
  const good = {
    entities: [
      { type: "symbol", symbol: "contact-no", at: { x: 100, y: 100 } },
      { type: "line", a: { x: 0, y: 0 }, b: { x: 600, y: 0 }, layer: "RAILS" },
      { type: "circle", c: { x: 0, y: 0 } },
    ],
    summary: "A contact and a rail {600 mm}.",
  };
  await modelServer.queue({ path: "/api/chat", chat: ["Here you are:\n", JSON.stringify(good), "\nDone."] });
  await page.goto(new URL("/cad", devhost.url).toString());
  await expect(status(page)).toContainText("0 entities · 5 layers");

  // The dock starts put away in its bar; called up, it floats beside the canvas, leaving the drawing in view.
  await page.getByTestId("assistant-bar").getByRole("button", { name: "KIRV AI, draw" }).click();
  const frame = (await page.getByRole("region", { name: "KIRV AI, draw" }).boundingBox())!;
  const canvas = (await page.locator('canvas[aria-label="Drawing"]').boundingBox())!;
  expect(frame.x + frame.width <= canvas.x || frame.x >= canvas.x + canvas.width).toBe(true);
  expect(frame.x).toBeGreaterThanOrEqual(0);
  expect(frame.x + frame.width).toBeLessThanOrEqual(WINDOW.width);
  await expect(page.getByRole("region", { name: "Library" })).toBeVisible();

  const dock = await ask(page, "A normally open contact at 100,100 and a 600 mm rail");
  const reply = dock.getByTestId("assistant-reply");
  await expect(reply).toContainText(
    /A contact and a rail \{600 mm\}\.\s+5 entities added\. They are selected; undo takes them back out\./,
  );
  await expect(reply).toContainText("Dropped entity 3 (circle)");
  await expect(status(page)).toContainText("5 entities · 6 layers");
  await expect(status(page)).toContainText("5 selected");
  await keepScreenshot(page, testInfo, "cad-model-placed");

  const request = (await modelServer.requests()).find((r) => r.path === "/api/chat")!;
  const body = request.body as { messages: Array<{ role: string; content: string }> };
  expect(body.messages[0]!.content).toMatch(/^You place electrical symbols and geometry on a CAD sheet\./);
  expect(body.messages[0]!.content).toContain("Layers available: 0, PANEL, WIRING, TEXT, DIMENSIONS.");

  // An edit after the placement takes the dock's Undo away until the placement is newest again.
  for (const text of ["L", "0,0", "@10,0"]) {
    await page.getByLabel("Command line").fill(text);
    await page.getByLabel("Command line").press("Enter");
  }
  await expect(status(page)).toContainText("6 entities · 6 layers");
  await expect(dock.getByRole("button", { name: "Undo" })).toHaveCount(0);
  await page.getByRole("toolbar", { name: "Tools" }).getByRole("button", { name: "Undo" }).click();
  await expect(status(page)).toContainText("5 entities · 6 layers");
  await dock.getByRole("button", { name: "Undo" }).click();
  await expect(status(page)).toContainText("0 entities · 5 layers");
  await expect(dock.getByTestId("assistant-reply")).toContainText("(undone)");

  await modelServer.queue({
    path: "/api/chat",
    chat: ['{"entities": [{"type": "line"}, {"type": "symbol", "symbol": "flux-capacitor", "at": {"x": 0}}]}'],
  });
  await ask(page, "Two contacts");
  await expect(dock.getByText("Nothing usable came back. Try describing it more concretely.")).toBeVisible();
  await expect(status(page)).toContainText("0 entities · 5 layers");
  await keepScreenshot(page, testInfo, "cad-model-junk");
});
