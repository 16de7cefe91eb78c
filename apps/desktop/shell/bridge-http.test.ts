// The development host's page bridge, run against a stand-in stream and fetch:
// the order in which calls leave, how answers and events come back, and what a
// refusing or broken host turns into.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

const source = readFileSync(join(import.meta.dirname, "bridge-http.js"), "utf8").replace(
  "__KIRV_CHANNEL_TOKEN__",
  "tok",
);

type Bridge = {
  invoke(cmd: string, args?: unknown): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): () => void;
};

class FakeStream {
  static CLOSED = 2;
  readyState = 0;
  onmessage: ((m: { data: string }) => void) | null = null;
  onerror: (() => void) | null = null;
  constructor(public url: string) {}
  send(message: unknown) {
    this.onmessage?.({ data: JSON.stringify(message) });
  }
}

type Post = {
  url: string;
  init: RequestInit;
  answer: (status: number, text?: string) => void;
  fail: (e: Error) => void;
};

function install() {
  const listeners = new Map<string, () => void>();
  const win: { __KIRV__?: Bridge; addEventListener: (type: string, listener: () => void) => void } = {
    addEventListener: (type, listener) => listeners.set(type, listener),
  };
  const posts: Post[] = [];
  const streams: FakeStream[] = [];
  const EventSource = class extends FakeStream {
    constructor(url: string) {
      super(url);
      streams.push(this);
    }
  };
  const fetch = (url: string, init: RequestInit) =>
    new Promise((resolve, reject) =>
      posts.push({
        url,
        init,
        answer: (status, text = "") => resolve({ status, text: async () => text }),
        fail: reject,
      }),
    );
  new Function("window", "EventSource", "fetch", "crypto", source)(win, EventSource, fetch, {
    randomUUID: () => "page-1",
  });
  const fire = (type: string) => listeners.get(type)!();
  return { bridge: win.__KIRV__!, posts, stream: () => streams[streams.length - 1]!, fire };
}

const tick = () => new Promise((r) => setTimeout(r, 0));

describe("development host bridge", () => {
  it("sends one call at a time, in call order, once the stream is ready", async () => {
    const { bridge, posts, stream } = install();
    expect(stream().url).toBe("/__kirv/events?client=page-1&token=tok");
    const calls = [bridge.invoke("ping"), bridge.invoke("memory_get", { key: "k" }), bridge.invoke("nope")];
    await tick();
    expect(posts).toHaveLength(0);

    stream().send({ type: "ready" });
    await tick();
    expect(posts).toHaveLength(1);
    expect(posts[0]!.url).toBe("/__kirv/invoke");
    expect(posts[0]!.init.headers).toEqual({
      "Content-Type": "application/json",
      "Kirv-Token": "tok",
      "Kirv-Client": "page-1",
    });
    expect(JSON.parse(posts[0]!.init.body as string)).toEqual({ id: 1, token: "tok", cmd: "ping", args: {} });

    posts[0]!.answer(202);
    await tick();
    expect(posts).toHaveLength(2);
    expect(JSON.parse(posts[1]!.init.body as string)).toEqual({
      id: 2,
      token: "tok",
      cmd: "memory_get",
      args: { key: "k" },
    });
    posts[1]!.answer(202);
    await tick();
    posts[2]!.answer(202);

    // Answers and events settle in the order of the stream.
    const seen: unknown[] = [];
    bridge.listen("tick", (p) => seen.push(`event ${p}`));
    calls.forEach((c, i) =>
      c.then(
        (v) => seen.push(`answer ${i + 1} ${v}`),
        (e) => seen.push(`refused ${i + 1} ${e}`),
      ),
    );
    stream().send({ type: "event", event: "tick", payload: 1 });
    stream().send({ type: "answer", id: 2, ok: true, value: null });
    stream().send({ type: "answer", id: 3, ok: false, value: "Command nope not found" });
    stream().send({ type: "answer", id: 1, ok: true, value: "pong" });
    await tick();
    expect(seen).toEqual(["event 1", "answer 2 null", "refused 3 Command nope not found", "answer 1 pong"]);
    await expect(calls[2]).rejects.toBe("Command nope not found");
  });

  it("turns a refusing or unreachable host into plain rejection texts", async () => {
    const { bridge, posts, stream } = install();
    stream().send({ type: "ready" });
    const settled = Promise.allSettled([bridge.invoke("ping"), bridge.invoke("ping"), bridge.invoke("ping")]);
    await tick();
    posts[0]!.answer(403, "refused: the token of this run is missing or wrong");
    await tick();
    posts[1]!.fail(new TypeError("Failed to fetch"));
    await tick();
    posts[2]!.answer(413);
    expect(await settled).toEqual([
      { status: "rejected", reason: "refused: the token of this run is missing or wrong" },
      { status: "rejected", reason: "the development host is not reachable: TypeError: Failed to fetch" },
      { status: "rejected", reason: "the development host answered 413" },
    ]);
  });

  it("rejects waiting calls when the stream lost messages, and every call once it is refused", async () => {
    const { bridge, posts, stream } = install();
    stream().send({ type: "ready" });
    const waiting = bridge.invoke("ping");
    await tick();
    posts[0]!.answer(202);
    stream().send({ type: "lost" });
    await expect(waiting).rejects.toBe("the development host's event stream lost messages");

    const next = bridge.invoke("ping");
    await tick();
    posts[1]!.answer(202);
    await tick();
    stream().readyState = FakeStream.CLOSED;
    stream().onerror?.();
    await expect(next).rejects.toBe("the development host refused the page's event stream");
    await expect(bridge.invoke("ping")).rejects.toBe("the development host refused the page's event stream");
    expect(posts).toHaveLength(2);
  });

  it("still sends a call made while the page unloads, with its stream closed, and keeps it alive", async () => {
    const { bridge, posts, stream, fire } = install();
    stream().send({ type: "ready" });
    fire("pagehide");
    stream().readyState = FakeStream.CLOSED;
    stream().onerror?.();
    void bridge.invoke("ladder_save", { doc: "{}" }).catch(() => {});
    await tick();
    expect(posts.map((p) => [p.url, p.init.keepalive])).toEqual([["/__kirv/invoke", true]]);
    posts[0]!.answer(202);
    // Back from the page cache, a refused stream refuses again.
    fire("pageshow");
    await expect(bridge.invoke("ping")).rejects.toBe("the development host refused the page's event stream");
    expect(posts).toHaveLength(1);
  });
});
