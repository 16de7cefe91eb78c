import { describe, expect, it } from "vitest";
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { AutoFixResult, ValidatorReport } from "../../api/types";
import { addEvents, emitReply, type EventBridge } from "../../test/eventBridge";
import type { Handler } from "../../test/fakeBridge";
import { renderApp, settings, summary } from "../../test/renderApp";

const report = (ok: boolean, count = 0): ValidatorReport => ({
  ok,
  language: "ST",
  backend: "matiec",
  diagnostics: Array.from({ length: count }, (_, i) => ({
    severity: "error",
    line: i,
    column: 0,
    message: `bad ${i}`,
    source: "matiec",
  })),
});

const stored = (id: string, role: string, content: string) => ({
  id,
  conversationId: "c-1",
  role,
  content,
  createdAt: "2026-01-01T08:00:00+00:00",
});

function openChat(route: string, handlers: Record<string, Handler> = {}) {
  const { bridge } = renderApp(route, {
    ensure_conversation: ({ projectId }) => ({
      id: "c-1",
      projectId,
      title: null,
      createdAt: "2026-01-01T08:00:00+00:00",
      updatedAt: "2026-01-01T08:00:00+00:00",
    }),
    list_messages: () => [],
    ollama_models: () => ({ models: [{ name: "llama3:8b", sizeBytes: 1, modifiedAt: null }], suggested: null }),
    ollama_chat_stream: () => null,
    validate_st: ({ source }) => report(!String(source).includes("BAD")),
    ...handlers,
  });
  return addEvents(bridge);
}

async function send(text: string) {
  const box = await screen.findByRole("textbox", { name: "Message" });
  await userEvent.type(box, `${text}{Enter}`);
}

/** Streams pieces into the newest reply and ends it. */
async function reply(bridge: EventBridge, pieces: string[], error?: string) {
  await waitFor(() => expect(bridge.callsOf("ollama_chat_stream").length).toBeGreaterThan(0));
  const calls = bridge.callsOf("ollama_chat_stream");
  const channel = String(calls[calls.length - 1]!.channelId);
  await act(async () => emitReply(bridge, channel, pieces, error));
}

describe("the chat page opening", () => {
  it("opens the free-form conversation with the first installed model", async () => {
    const bridge = openChat("/chat");
    expect(await screen.findByText("Free-form. Open a project for grounded answers.")).toBeTruthy();
    expect(screen.getByText("Local · llama3:8b")).toBeTruthy();
    expect(screen.getByText("What are you working on?")).toBeTruthy();
    expect(screen.getByPlaceholderText("Ask kirV Studio (running entirely on your machine)…")).toBeTruthy();
    expect(bridge.callsOf("ensure_conversation")).toEqual([{ projectId: null }]);
    expect(bridge.callsOf("get_project")).toEqual([]);
  });

  it("grounds the chat in a project, shows its stored thread and sends its id with each message", async () => {
    const bridge = openChat("/chat?project=p-1", {
      get_project: () => summary(),
      list_messages: () => [
        stored("m1", "system", "hidden context"),
        stored("m2", "user", "What is Start_PB?"),
        stored("m3", "assistant", "A **push button**."),
      ],
      settings_load: () => settings({ defaultModel: "qwen2.5-coder:14b" }),
    });
    expect(await screen.findByRole("heading", { name: "Packaging Line · Chat" })).toBeTruthy();
    expect(screen.getByRole("link", { name: "Packaging Line" }).getAttribute("href")).toBe("/project?id=p-1");
    expect(screen.getByText("rockwell · 1 routines · 2 tags · qwen2.5-coder:14b")).toBeTruthy();
    expect(screen.queryByText("hidden context")).toBeNull();
    expect(screen.getByText("push button").tagName).toBe("STRONG");

    await send("And Stop_PB?");
    expect(bridge.callsOf("ollama_chat_stream")[0]).toMatchObject({
      model: "qwen2.5-coder:14b",
      projectId: "p-1",
      conversationId: "c-1",
      messages: [
        { role: "system", content: "hidden context" },
        { role: "user", content: "What is Start_PB?" },
        { role: "assistant", content: "A **push button**." },
        { role: "user", content: "And Stop_PB?" },
      ],
    });
  });

  it("keeps the conversation bound to a project id that names no project, with the free-form header", async () => {
    const bridge = openChat("/chat?project=gone", { get_project: () => null });
    expect(await screen.findByText("Free-form. Open a project for grounded answers.")).toBeTruthy();
    expect(bridge.callsOf("ensure_conversation")).toEqual([{ projectId: "gone" }]);
    await send("hello");
    expect(bridge.callsOf("ollama_chat_stream")[0]).toMatchObject({ projectId: null, conversationId: "c-1" });
  });

  it.each<[string, Record<string, Handler>, string]>([
    [
      "a rejected conversation",
      {
        ensure_conversation: () => {
          throw "database is locked";
        },
      },
      "The conversation could not be opened.",
    ],
    [
      "a conversation without an id",
      { ensure_conversation: () => ({}) },
      "This conversation could not be opened. Conversations are stored on this machine; reopen the app if this keeps happening.",
    ],
    [
      "no model and no default",
      { ollama_models: () => ({ models: [], suggested: null }) },
      "No Ollama models installed. Run `ollama pull qwen2.5-coder:14b` then reload.",
    ],
    [
      "an unreachable model server",
      {
        ollama_models: () => {
          throw "error sending request";
        },
      },
      "Ollama could not be reached on localhost:11434.",
    ],
  ])("shows a banner and no input for %s", async (_name, handlers, banner) => {
    openChat("/chat", handlers);
    expect((await screen.findByRole("alert")).textContent).toMatch(banner);
    expect(screen.queryByRole("textbox", { name: "Message" })).toBeNull();
  });
});

describe("sending and streaming", () => {
  it("shows each piece as it arrives and keeps the partial reply for the next turn after an error", async () => {
    const bridge = openChat("/chat");
    await send("  Explain TON  ");
    expect(screen.getByTestId("user-message").textContent).toMatch("Explain TON");
    expect(screen.getByText("KIRV is generating a reply.")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Stop" })).toBeTruthy();

    const channel = String(bridge.callsOf("ollama_chat_stream")[0]!.channelId);
    await act(async () => bridge.emit(`chat-stream:${channel}`, "A timer "));
    expect(screen.getByTestId("assistant-message").textContent).toMatch("A timer");
    await act(async () => emitReply(bridge, channel, ["that waits"], "Stream parsing error: bad line"));
    expect(screen.getByRole("alert").textContent).toMatch("Stream parsing error: bad line");
    expect(screen.getByTestId("assistant-message").textContent).toMatch("A timer that waits");

    await send("Go on");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(bridge.callsOf("ollama_chat_stream")[1]!.messages).toEqual([
      { role: "user", content: "Explain TON" },
      { role: "assistant", content: "A timer that waits" },
      { role: "user", content: "Go on" },
    ]);
  });

  it("stops at once, keeps the text so far and shows no error", async () => {
    const bridge = openChat("/chat");
    await send("Long one");
    const channel = String(bridge.callsOf("ollama_chat_stream")[0]!.channelId);
    await act(async () => bridge.emit(`chat-stream:${channel}`, "First part."));
    await userEvent.click(screen.getByRole("button", { name: "Stop" }));
    await act(async () => bridge.emit(`chat-stream:${channel}`, " Late part."));
    expect(screen.getByTestId("assistant-message").textContent).toMatch(/^First part\.Copy$/);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("button", { name: "Send" })).toBeTruthy();
    expect(bridge.subscribed()).toEqual([]);
  });

  it("ignores an empty message and Shift and Enter breaks the line", async () => {
    const bridge = openChat("/chat");
    await send("   ");
    const box = screen.getByRole("textbox", { name: "Message" });
    await userEvent.type(box, "a{Shift>}{Enter}{/Shift}b");
    expect((box as HTMLTextAreaElement).value).toBe("   a\nb");
    expect(bridge.callsOf("ollama_chat_stream")).toEqual([]);
  });

  it("renders markup and unsafe links in a reply as text", async () => {
    const bridge = openChat("/chat");
    await send("x");
    await reply(bridge, ['<img src=x onerror="alert(1)"> [run](javascript:alert(2)) [ok](https://example.com)']);
    const message = screen.getByTestId("assistant-message");
    expect(message.querySelector("img")).toBeNull();
    expect(message.textContent).toMatch('<img src=x onerror="alert(1)">');
    const links = within(message).getAllByRole("link");
    expect(links.map((link) => link.getAttribute("href"))).toEqual(["https://example.com"]);
    expect(links[0]!.getAttribute("rel")).toBe("noopener noreferrer");
    expect(links[0]!.getAttribute("target")).toBe("_blank");
  });

  it("attaches dropped text files to the next message and refuses binary ones", async () => {
    const bridge = openChat("/chat");
    const box = await screen.findByRole("textbox", { name: "Message" });
    const files = [new File(["IF a THEN b := 1; END_IF;\n"], "Main.st"), new File(["\u0000\u0001"], "image.png")];
    await act(async () => fireEvent.drop(box, { dataTransfer: { files } }));
    expect(await screen.findByText("image.png is not a text file and was not attached.")).toBeTruthy();
    expect(within(screen.getByRole("list", { name: "Attachments" })).getByText("Main.st")).toBeTruthy();
    await send("Check this");
    expect(bridge.callsOf("ollama_chat_stream")[0]!.messages).toEqual([
      { role: "user", content: "Check this\n\nMain.st:\n```st\nIF a THEN b := 1; END_IF;\n```" },
    ]);
    expect(screen.queryByRole("list", { name: "Attachments" })).toBeNull();
  });
});

describe("code blocks", () => {
  it.each([
    ["ST", true],
    ["st", true],
    ["iec", false],
    ["", false],
  ])("a block with the fence word %j is checked: %s", async (word, checked) => {
    const bridge = openChat("/chat");
    await send("code");
    await reply(bridge, [`\`\`\`${word}\nA := 1;\n\`\`\``]);
    await waitFor(() => expect(bridge.callsOf("validate_st")).toEqual(checked ? [{ source: "A := 1;" }] : []));
    expect(screen.getByText(word ? word.toUpperCase() : "TEXT")).toBeTruthy();
    if (checked) expect(await screen.findByText("matiec OK")).toBeTruthy();
  });

  it("checks a block left open at the end only once the reply has ended", async () => {
    const bridge = openChat("/chat");
    await send("code");
    const channel = String(bridge.callsOf("ollama_chat_stream")[0]!.channelId);
    await act(async () => bridge.emit(`chat-stream:${channel}`, "```st\nA := 1;"));
    expect(bridge.callsOf("validate_st")).toEqual([]);
    await act(async () => bridge.emit(`chat-stream-end:${channel}`, null));
    await waitFor(() => expect(bridge.callsOf("validate_st")).toEqual([{ source: "A := 1;" }]));
  });

  it("lists the findings of a failed check and auto-fixes until the check passes", async () => {
    const fixed: AutoFixResult = {
      ok: true,
      source: "A := 2;",
      report: report(true),
      attempts: [
        { source: "BAD", report: report(false, 2) },
        { source: "BAD again", report: report(false, 1) },
        { source: "A := 2;", report: report(true) },
      ],
    };
    const bridge = openChat("/chat", {
      validate_st: ({ source }) => report(source !== "BAD" ? true : false, source === "BAD" ? 2 : 0),
      auto_fix_st: () => fixed,
    });
    await send("code");
    await reply(bridge, ["```st\nBAD\n```"]);
    expect(await screen.findByText("matiec 2 issues")).toBeTruthy();
    expect(screen.getByText("L- bad 0 matiec")).toBeTruthy();
    expect(screen.getByText("L1 bad 1 matiec")).toBeTruthy();

    await userEvent.click(screen.getByRole("button", { name: "Auto-fix" }));
    expect(await screen.findByText("Fixed in 2 retries.")).toBeTruthy();
    expect(await screen.findByText("matiec OK")).toBeTruthy();
    expect(screen.getByText("A := 2;")).toBeTruthy();
    expect(bridge.callsOf("auto_fix_st")).toEqual([
      { source: "BAD", initialReport: report(false, 2), projectId: null, model: "llama3:8b", maxAttempts: undefined },
    ]);
    expect(bridge.callsOf("validate_st").map((args) => args.source)).toEqual(["BAD", "A := 2;"]);
  });

  it.each<[string, Handler, string, string]>([
    [
      "the same code again",
      () => ({ ok: false, source: "BAD", report: report(false, 2), attempts: [1, 2, 3, 4].map(() => ({})) }),
      "3 retries didn't pass, best attempt shown.",
      "matiec 2 issues",
    ],
    [
      "a rejected call",
      () => {
        throw "connection refused";
      },
      "Auto-fix failed: network",
      "matiec 2 issues",
    ],
  ])("an auto-fix answering %s keeps the failed state with its note", async (_name, handler, note, state) => {
    const bridge = openChat("/chat", { validate_st: () => report(false, 2), auto_fix_st: handler });
    await send("code");
    await reply(bridge, ["```st\nBAD\n```"]);
    await userEvent.click(await screen.findByRole("button", { name: "Auto-fix" }));
    expect(await screen.findByText(note)).toBeTruthy();
    expect(screen.getByTestId("check-state").textContent).toMatch(state);
    expect(bridge.callsOf("validate_st")).toHaveLength(1);
  });

  it("says the validator is unavailable when the check is rejected", async () => {
    const bridge = openChat("/chat", {
      validate_st: () => {
        throw "subprocess error: not allowed";
      },
    });
    await send("code");
    await reply(bridge, ["```st\nA;\n```"]);
    expect((await screen.findByText("Validator unavailable")).getAttribute("title")).toBe("validator failed");
    expect(screen.getByText("validator failed")).toBeTruthy();
  });
});
