// The stream reader: one reply of the model as a sequence of text pieces. It listens on
// a channel of its own before it asks for the reply, so no piece is missed; Stop only
// stops the reading (the back end finishes the reply and stores it).
import { listenEvent, ollamaChatStream, type Unlisten } from "../../api/commands";
import type { ChatMessage } from "../../api/types";
import { errorAsText } from "../../format/errorText";

export interface StreamChatRequest {
  messages: ChatMessage[];
  model: string;
  projectId?: string | null;
  conversationId?: string | null;
  signal?: AbortSignal;
}

type StreamItem = { kind: "delta"; text: string } | { kind: "error"; text: string } | { kind: "end" };

/** Non-empty pieces of the reply in order; ends at the reply's end or on abort, fails with the stream's error text. */
export async function* streamChat({
  messages,
  model,
  projectId,
  conversationId,
  signal,
}: StreamChatRequest): AsyncGenerator<string> {
  const channel = crypto.randomUUID();
  let queue: StreamItem[] = [];
  let wake: (() => void) | null = null;
  const push = (item: StreamItem) => {
    queue.push(item);
    wake?.();
    wake = null;
  };
  const stop = () => push({ kind: "end" });
  const subscriptions: Unlisten[] = [];
  try {
    subscriptions.push(listenEvent<string>(`chat-stream:${channel}`, (text) => push({ kind: "delta", text })));
    subscriptions.push(
      listenEvent<string>(`chat-stream-error:${channel}`, (text) => push({ kind: "error", text: String(text ?? "") })),
    );
    subscriptions.push(listenEvent<null>(`chat-stream-end:${channel}`, stop));
    if (signal?.aborted) stop();
    else signal?.addEventListener("abort", stop, { once: true });

    ollamaChatStream({
      channelId: channel,
      messages: messages.map(({ role, content }) => ({ role, content })),
      model,
      projectId: projectId ?? null,
      conversationId: conversationId ?? null,
    }).catch((reason: unknown) => push({ kind: "error", text: errorAsText(reason) }));

    for (;;) {
      if (queue.length === 0) await new Promise<void>((resolve) => (wake = resolve));
      const taken = queue;
      queue = [];
      for (const item of taken) {
        if (item.kind === "end") return;
        if (item.kind === "error") throw new Error(item.text);
        if (typeof item.text === "string" && item.text) yield item.text;
      }
    }
  } finally {
    signal?.removeEventListener("abort", stop);
    for (const unlisten of subscriptions) {
      try {
        unlisten();
      } catch {
        // Unsubscribing is best effort.
      }
    }
  }
}
