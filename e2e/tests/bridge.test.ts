// The page reaches the real back end through the development host exactly as it
// does in the desktop shell: answers, refusals and events.
import { expect, test } from "../support/fixtures";

test("the home page loads without console errors and gets pong from the back end", async ({ page, devhost }) => {
  const problems: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));

  await page.goto(devhost.url);
  await expect(page.getByRole("heading", { name: "kirV Studio" })).toBeVisible();
  expect(await page.evaluate(() => window.__KIRV__!.invoke("ping"))).toBe("pong");
  expect(problems).toEqual([]);
});

test("a refused call reaches the page as the back end's plain text", async ({ page, devhost }) => {
  await page.goto(devhost.url);
  const refusals = await page.evaluate(async () => {
    const refusal = (call: Promise<unknown>) =>
      call.then(
        (value) => ({ resolved: value }),
        (reason: unknown) => ({ type: typeof reason, isError: reason instanceof Error, text: reason }),
      );
    return [
      await refusal(window.__KIRV__!.invoke("nope")),
      await refusal(window.__KIRV__!.invoke("test_emit_events", { event: "x" })),
      await refusal(window.__KIRV__!.invoke("shell:window.close")),
    ];
  });
  expect(refusals).toEqual([
    { type: "string", isError: false, text: "Command nope not found" },
    {
      type: "string",
      isError: false,
      text: "invalid args `payloads` for command `test_emit_events`: command test_emit_events missing required key payloads",
    },
    { type: "string", isError: false, text: "Command shell:window.close not allowed by ACL" },
  ]);
});

test("events of the back end reach listeners before the call that sent them resolves", async ({ page, devhost }) => {
  await page.goto(devhost.url);
  const seen = await page.evaluate(async () => {
    const log: string[] = [];
    const unlisten = window.__KIRV__!.listen("chat-stream:c1", (payload) =>
      log.push(`event ${JSON.stringify(payload)}`),
    );
    window.__KIRV__!.listen("chat-stream:other", () => log.push("event of another channel"));
    const count = await window.__KIRV__!.invoke("test_emit_events", {
      event: "chat-stream:c1",
      payloads: ["Hel", "lo", { done: true }],
    });
    log.push(`answer ${count}`);
    unlisten();
    await window.__KIRV__!.invoke("test_emit_events", { event: "chat-stream:c1", payloads: ["after unlisten"] });
    return log;
  });
  expect(seen).toEqual(['event "Hel"', 'event "lo"', 'event {"done":true}', "answer 3"]);
});
