// The assistant dock against the real back end: a question about the monitor's
// program answered by a one-shot completion with the monitor's prompt, the chosen
// model, and the thread and the frame found again after a reload.
import { join } from "node:path";
import { expect, test } from "../support/fixtures";
import { repoRoot, type Running } from "../support/process";
import { freePort, startVite } from "../support/vite";
import { keepScreenshot, tagsReply, WINDOW } from "../support/screens";

const vitePort = await freePort();
test.use({ hostFlags: ["--dev-server-port", String(vitePort)], viewport: WINDOW });

let vite: Running | undefined;
test.afterEach(async () => {
  await vite?.stop();
});

const harness = `/@fs${join(repoRoot, "e2e", "support", "dock-harness.js")}`;

test("the dock answers through the monitor's prompt and keeps its thread and frame over a reload", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  vite = await startVite(vitePort, devhost.url);
  await modelServer.queue(
    tagsReply([
      { name: "llama3:8b", size: 1 },
      { name: "qwen2.5-coder:14b", size: 2 },
    ]),
  );
  await modelServer.queue({ path: "/api/chat", chat: ["Stop_PB reads 0: ", "the stop circuit is open."] });
  const open = async () => {
    await page.goto(`http://127.0.0.1:${vitePort}/`);
    await expect(page.getByRole("heading", { name: "kirV Studio" })).toBeVisible();
    await page.evaluate(async (path) => (await import(path)).mountDock("monitor:e2e"), harness);
  };
  await open();

  const dock = page.getByRole("region", { name: "KIRV AI, the logic" });
  await dock.getByTitle("Models from your Ollama, on this machine. Click to change the model.").click();
  await dock.getByRole("menuitem", { name: "llama3:8b" }).click();
  await dock.getByRole("textbox").fill("Why will Motor not latch?");
  await dock.getByRole("textbox").press("Enter");
  await expect(dock.getByTestId("assistant-reply")).toContainText("Stop_PB reads 0: the stop circuit is open.");
  await keepScreenshot(page, testInfo, "assistant-dock-floating");
  await dock.getByTitle("Dock it to the bottom.").click();

  const request = (await modelServer.requests()).find((r) => r.path === "/api/chat")!;
  const body = request.body as { model: string; messages: Array<{ role: string; content: string }> };
  expect(body.model).toBe("llama3:8b");
  expect(body.messages[0]!.content).toMatch(/^You help an engineer read a running ladder program in a simulator\./);
  expect(body.messages[1]!.content).toBe(
    "Here is what I am looking at in the ladder simulator:\n\n" +
      "Rung 0: XIC(Start_PB) XIC(Stop_PB) OTE(Motor)\nStart_PB = 1, Stop_PB = 0, Motor = 0\n\n" +
      "My question: Why will Motor not latch?",
  );

  await open();
  await expect(dock.getByText("Why will Motor not latch?")).toBeVisible();
  await expect(dock.getByTestId("assistant-reply")).toContainText("the stop circuit is open.");
  await expect(dock).toHaveAttribute("data-mode", "bottom");
  await expect(dock.getByTitle(/Click to change the model\./)).toHaveText("llama3:8b");
  expect(
    await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--kirv-ai-bottom")),
  ).toBe("400px");
});
