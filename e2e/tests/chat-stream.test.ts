// A chat reply streamed from the model to the page: the page subscribes to its
// channel, calls the chat stream command and sees every delta, then the end,
// then the answer; the conversation keeps both turns.
import { expect, test } from "../support/fixtures";

test("the page receives a streamed reply as deltas, then the end event, then the answer", async ({
  page,
  devhost,
  modelServer,
}) => {
  // The reply waits after "lo" until the page has both deltas: they come as the reply streams, not at its end.
  await modelServer.queue({ path: "/api/chat", chat: ["Hel", "lo", "", " wörld"], holdAfter: 2 });
  await page.exposeFunction("releaseReply", () => modelServer.release());
  await page.goto(devhost.url);

  const seen = await page.evaluate(async () => {
    const bridge = window.__KIRV__!;
    const channel = "e2e-" + Math.random().toString(36).slice(2);
    const log: string[] = [];
    let deltas = 0;
    let twoDeltas: () => void;
    const bothShown = new Promise<void>((resolve) => (twoDeltas = resolve));
    const unlisten = ["chat-stream:", "chat-stream-error:", "chat-stream-end:"].map((prefix) =>
      bridge.listen(prefix + channel, (payload) => {
        log.push(`${prefix} ${JSON.stringify(payload)}`);
        if (prefix === "chat-stream:" && ++deltas === 2) twoDeltas();
      }),
    );
    const conversation = (await bridge.invoke("ensure_conversation", { projectId: null })) as { id: string };
    const answered = bridge.invoke("ollama_chat_stream", {
      channelId: channel,
      messages: [{ role: "user", content: "Say hello." }],
      model: "llama3:8b",
      conversationId: conversation.id,
    });
    await bothShown;
    const release = (window as unknown as { releaseReply: () => Promise<number> }).releaseReply;
    log.push("release");
    const released = await release();
    const answer = await answered;
    log.push(`answer ${JSON.stringify(answer)}`);
    unlisten.forEach((off) => off());
    const messages = (await bridge.invoke("list_messages", { conversationId: conversation.id })) as {
      role: string;
      content: string;
    }[];
    return { log, released, stored: messages.map((m) => `${m.role}: ${m.content}`) };
  });

  expect(seen.log).toEqual([
    'chat-stream: "Hel"',
    'chat-stream: "lo"',
    "release",
    'chat-stream: " wörld"',
    "chat-stream-end: null",
    "answer null",
  ]);
  expect(seen.released).toBe(1);
  expect(seen.stored).toEqual(["user: Say hello.", "assistant: Hello wörld"]);
  // The home page asks for the server status on its own; only the chat request matters here.
  const requests = (await modelServer.requests()).filter((request) => request.path === "/api/chat");
  expect(requests).toEqual([
    {
      method: "POST",
      path: "/api/chat",
      body: { model: "llama3:8b", messages: [{ role: "user", content: "Say hello." }], stream: true, options: {} },
    },
  ]);
});
