import { describe, expect, it } from "vitest";
import { deferred } from "../../test/fakeBridge";
import { emitReply, installEventBridge, type EventBridge } from "../../test/eventBridge";
import { streamChat } from "./streamChat";

async function collect(stream: AsyncIterable<string>): Promise<{ pieces: string[]; error: string | null }> {
  const pieces: string[] = [];
  try {
    for await (const piece of stream) pieces.push(piece);
    return { pieces, error: null };
  } catch (reason) {
    return { pieces, error: (reason as Error).message };
  }
}

const channelOf = (bridge: EventBridge) => String(bridge.callsOf("ollama_chat_stream")[0]!.channelId);
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("streamChat", () => {
  it("subscribes to the three events of its own channel before it asks for the reply", async () => {
    let subscribedAtCall: string[] = [];
    const bridge = installEventBridge({
      ollama_chat_stream: () => {
        subscribedAtCall = bridge.subscribed();
        return null;
      },
    });
    const shown = { id: "u-1", role: "user", content: "hi" };
    const reading = collect(streamChat({ messages: [shown], model: "m", projectId: "p", conversationId: "c" }));
    await flush();
    const channel = channelOf(bridge);
    expect(channel).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(subscribedAtCall).toEqual([
      `chat-stream:${channel}`,
      `chat-stream-error:${channel}`,
      `chat-stream-end:${channel}`,
    ]);
    expect(bridge.callsOf("ollama_chat_stream")[0]).toEqual({
      channelId: channel,
      messages: [{ role: "user", content: "hi" }],
      model: "m",
      projectId: "p",
      conversationId: "c",
    });
    emitReply(bridge, channel, ["Hel", "", "lo"]);
    expect(await reading).toEqual({ pieces: ["Hel", "lo"], error: null });
    expect(bridge.subscribed()).toEqual([]);
  });

  it("fails with the stream's error text and unsubscribes", async () => {
    const bridge = installEventBridge({ ollama_chat_stream: () => null });
    const reading = collect(streamChat({ messages: [], model: "m" }));
    await flush();
    emitReply(bridge, channelOf(bridge), ["part"], "HTTP error: connection reset");
    expect(await reading).toEqual({ pieces: ["part"], error: "HTTP error: connection reset" });
    expect(bridge.subscribed()).toEqual([]);
  });

  it("fails with the rejection's text when the call is refused", async () => {
    installEventBridge({
      ollama_chat_stream: () => {
        throw "HTTP error: error sending request";
      },
    });
    expect(await collect(streamChat({ messages: [], model: "m" }))).toEqual({
      pieces: [],
      error: "HTTP error: error sending request",
    });
  });

  it("ends at once on abort, drops later pieces and ignores the later answer", async () => {
    const answer = deferred<null>();
    const bridge = installEventBridge({ ollama_chat_stream: () => answer.promise });
    const abort = new AbortController();
    const pieces: string[] = [];
    const reading = (async () => {
      for await (const piece of streamChat({ messages: [], model: "m", signal: abort.signal })) {
        pieces.push(piece);
        if (pieces.length === 1) abort.abort();
      }
    })();
    await flush();
    const channel = channelOf(bridge);
    bridge.emit(`chat-stream:${channel}`, "first");
    await reading;
    bridge.emit(`chat-stream:${channel}`, "late");
    answer.resolve(null);
    expect(pieces).toEqual(["first"]);
    expect(bridge.subscribed()).toEqual([]);
  });

  it("reads nothing when the signal has fired before it starts", async () => {
    installEventBridge({ ollama_chat_stream: () => null });
    const abort = new AbortController();
    abort.abort();
    expect(await collect(streamChat({ messages: [], model: "m", signal: abort.signal }))).toEqual({
      pieces: [],
      error: null,
    });
  });
});
