// The chat page against the real back end and the scripted model server: a reply
// streamed piece by piece, its Structured Text checked by a stand-in compiler and
// auto-fixed, markup in a reply that runs nothing, Stop, and a reload that finds the
// conversation again.
import { chmod, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import type { DevHost } from "../support/devhost";
import { expect, test } from "../support/fixtures";
import { keepScreenshot, tagsReply, WINDOW } from "../support/screens";

// A compiler that refuses any source holding BAD, as matiec reports an error.
const compilerDir = await mkdtemp(join(tmpdir(), "kirv-e2e-compiler-"));
const compiler = join(compilerDir, "iec2c");
await writeFile(
  compiler,
  '#!/bin/sh\nif grep -q BAD "$1"; then echo "$1:2-3: error: BAD is not declared" >&2; exit 1; fi\nexit 0\n',
);
await chmod(compiler, 0o755);

test.use({ hostFlags: ["--matiec", compiler], viewport: WINDOW });

const MODEL = { name: "qwen2.5-coder:14b", size: 9_000_000_000 };

/** Opens the free-form chat and sends a message. */
async function send(page: Page, devhost: DevHost, text: string): Promise<void> {
  await page.goto(`${devhost.url}chat`);
  await page.getByRole("textbox", { name: "Message" }).fill(text);
  await page.keyboard.press("Enter");
}

const chatRequests = async (modelServer: { requests(): Promise<Array<{ path: string; body: unknown }>> }) =>
  (await modelServer.requests()).filter((request) => request.path === "/api/chat");

test("a reply streams in piece by piece, its ST fails the check and Auto-fix repairs it in two attempts", async ({
  page,
  devhost,
  modelServer,
}, testInfo) => {
  await modelServer.queue(tagsReply([MODEL]));
  const pieces = ["Here is ", "the routine", ":\n\n```st\n", "Motor := BAD;\n", "```\n", "Check the **stop** wiring."];
  // The reply stops after pieces 1, 2 and 4 until the test lets it go on.
  await modelServer.queue({ path: "/api/chat", chat: pieces, holdAfter: [1, 2, 4] });
  await page.goto(`${devhost.url}chat`);
  // Every text the reply shows on its way, read from the page itself.
  await page.evaluate(() => {
    const seen: string[] = [];
    (window as unknown as { seen: string[] }).seen = seen;
    new MutationObserver(() => {
      const text = document.querySelector("[data-testid=assistant-message]")?.textContent;
      if (text && text !== seen[seen.length - 1]) seen.push(text);
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
  await page.getByRole("textbox", { name: "Message" }).fill("Write the motor routine");
  await page.keyboard.press("Enter");

  const reply = page.getByTestId("assistant-message");
  // Each stop shows on the page with the rest still to come.
  for (const shown of ["Here is", "Here is the routine", "Motor := BAD;"]) {
    await expect(reply).toContainText(shown);
    await expect(reply).not.toContainText("stop wiring");
    expect(await modelServer.release()).toBe(1);
  }
  await expect(reply).toContainText("Check the stop wiring.");
  const seen = await page.evaluate(() => (window as unknown as { seen: string[] }).seen);
  expect(seen.some((text) => text.includes("Here is the routine") && !text.includes("stop wiring"))).toBe(true);
  expect(seen.length).toBeGreaterThanOrEqual(4);

  const state = page.getByTestId("check-state");
  await expect(state).toHaveText("matiec 1 issue");
  await expect(page.getByText("L2 BAD is not declared matiec")).toBeVisible();
  await keepScreenshot(page, testInfo, "chat-check-failed");

  // The fix loop's first candidate still fails, the second passes.
  await modelServer.queue({ path: "/api/chat", chat: ["```st\nMotor := BAD OR Start;\n```"] });
  await modelServer.queue({ path: "/api/chat", chat: ["```st\nMotor := Start AND NOT Stop;\n```"] });
  await page.getByRole("button", { name: "Auto-fix" }).click();
  await expect(page.getByText("Fixed in 2 retries.")).toBeVisible();
  await expect(state).toHaveText("matiec OK");
  await expect(page.getByTestId("code-block")).toContainText("Motor := Start AND NOT Stop;");
  await keepScreenshot(page, testInfo, "chat-fixed");
  expect(await chatRequests(modelServer)).toHaveLength(3);
});

test("markup and script links in a reply run and load nothing", async ({ page, devhost, modelServer }) => {
  await modelServer.queue(tagsReply([MODEL]));
  await modelServer.queue({
    path: "/api/chat",
    chat: [
      "Look: <img src=x onerror=\"window.__hit='img'\"> and ",
      "[click me](javascript:window.__hit='link') or <script>window.__hit='script'</script> ",
      "![pic](http://127.0.0.1:9/remote.png)",
    ],
  });
  const remote: string[] = [];
  page.on("request", (request) => {
    if (!request.url().startsWith(devhost.url)) remote.push(request.url());
  });
  await send(page, devhost, "show me");
  const reply = page.getByTestId("assistant-message");
  await expect(reply).toContainText("<img src=x onerror=");
  await expect(reply.locator("img, script, iframe")).toHaveCount(0);
  await reply.getByText("click me").click();
  expect(await page.evaluate(() => (window as unknown as { __hit?: string }).__hit)).toBeUndefined();
  expect(await reply.locator("a").evaluateAll((links) => links.map((link) => link.getAttribute("href")))).toEqual([
    "http://127.0.0.1:9/remote.png",
  ]);
  expect(remote).toEqual([]);
});

test("Stop ends the reply on screen at once; a reload shows the reply the back end kept", async ({
  page,
  devhost,
  modelServer,
}) => {
  await modelServer.queue(tagsReply([MODEL]));
  const pieces = Array.from({ length: 12 }, (_, i) => `part${i} `);
  // The reply waits after part2 until Stop has been pressed.
  await modelServer.queue({ path: "/api/chat", chat: pieces, holdAfter: 3 });
  await send(page, devhost, "Tell me a long story");

  const reply = page.getByTestId("assistant-message");
  await expect(reply).toContainText("part2");
  await page.getByRole("button", { name: "Stop" }).click();
  const shown = await reply.innerText();
  await expect(page.getByRole("button", { name: "Send" })).toBeVisible();
  expect(shown).toContain("part2");
  expect(shown).not.toContain("part3");
  await expect(page.getByRole("alert")).toHaveCount(0);

  // The back end finishes the reply on its own and stores it whole; the page shows none of the rest.
  expect(await modelServer.release()).toBe(1);
  const conversation = await page.evaluate(() => window.__KIRV__!.invoke("ensure_conversation", { projectId: null }));
  const whole = pieces.join("");
  await expect
    .poll(async () => {
      const stored = (await page.evaluate(
        (id) => window.__KIRV__!.invoke("list_messages", { conversationId: id }),
        (conversation as { id: string }).id,
      )) as Array<{ role: string; content: string }>;
      return stored.map((message) => `${message.role}: ${message.content}`);
    })
    .toEqual(["user: Tell me a long story", `assistant: ${whole}`]);
  expect(await reply.innerText()).toBe(shown);
  await expect(page.getByRole("alert")).toHaveCount(0);

  await page.reload();
  await expect(page.getByTestId("user-message")).toHaveText("Tell me a long story");
  await expect(page.getByTestId("assistant-message")).toContainText("part11");
});

test("a question sent straight after Stop is stored after the stopped reply, so a reload keeps the order shown", async ({
  page,
  devhost,
  modelServer,
}) => {
  await modelServer.queue(tagsReply([MODEL]));
  const pieces = Array.from({ length: 8 }, (_, i) => `slow${i} `);
  // The first reply waits after slow1 until the second question has reached the back end.
  await modelServer.queue({ path: "/api/chat", chat: pieces, holdAfter: 2 });
  await modelServer.queue({ path: "/api/chat", chat: ["Second answer."] });
  await send(page, devhost, "First question");

  const replies = page.getByTestId("assistant-message");
  await expect(replies.first()).toContainText("slow1");
  await page.getByRole("button", { name: "Stop" }).click();
  await page.getByRole("textbox", { name: "Message" }).fill("Second question");
  const secondTaken = page.waitForResponse(
    (response) =>
      response.url().endsWith("/__kirv/invoke") && (response.request().postData() ?? "").includes("Second question"),
  );
  await page.keyboard.press("Enter");
  expect((await secondTaken).status()).toBe(202);
  expect(await modelServer.release()).toBe(1);
  await expect(replies.nth(1)).toContainText("Second answer.");

  const thread = page.locator("[data-testid=user-message], [data-testid=assistant-message]");
  const order = async () => (await thread.allInnerTexts()).map((text) => text.trim().split(/\s+/)[0]);
  expect(await order()).toEqual(["First", "slow0", "Second", "Second"]);
  await page.reload();
  await expect(thread).toHaveCount(4);
  expect(await order()).toEqual(["First", "slow0", "Second", "Second"]);
  // The stopped reply was kept whole by the back end, before the second question.
  await expect(replies.first()).toContainText("slow7");
  await expect(page.getByTestId("user-message").nth(1)).toHaveText("Second question");
});
