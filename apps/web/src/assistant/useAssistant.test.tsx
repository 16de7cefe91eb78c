import { describe, expect, it } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { deferred } from "../test/fakeBridge";
import type { RunResult } from "./core/assistantTypes";
import type { AssistantModelList } from "./listAssistantModels";
import type { MemoryStore } from "./memoryStore";
import { MODEL_KEY, useAssistant, type RunFn, type UseAssistantOptions } from "./useAssistant";

/** A memory store in a map that records every write. */
function fakeStore(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial));
  const writes: Array<[string, string | null]> = [];
  const store: MemoryStore = {
    get: async (key) => values.get(key) ?? null,
    set: async (key, value) => {
      values.set(key, value);
      writes.push([key, value]);
    },
    remove: async (key) => {
      values.delete(key);
      writes.push([key, null]);
    },
  };
  return { store, values, writes };
}

function setup(run: RunFn, options: Partial<UseAssistantOptions> = {}, initial: Record<string, string> = {}) {
  const memory = fakeStore(initial);
  const hook = renderHook(() => useAssistant({ run, store: memory.store, ...options }));
  return { ...memory, hook, result: hook.result };
}

describe("useAssistant runs", () => {
  it("adds the engineer's turn and the reply with the run's steps", async () => {
    const run: RunFn = async (text, { step, model }) => {
      step.start("read", "Reading");
      step.start("write", "Writing");
      return { text: `did ${text} with ${model}`, problems: ["check T1"], undoable: true };
    };
    const { result } = setup(run);
    await act(() => result.current.send("seal in"));
    expect(result.current.turns).toEqual([
      { id: "u0", role: "you", text: "seal in" },
      {
        id: "r1",
        role: "kirv",
        text: "did seal in with null",
        steps: [
          { id: "read", label: "Reading", state: "done" },
          { id: "write", label: "Writing", state: "done" },
        ],
        problems: ["check T1"],
        undoable: true,
      },
    ]);
    expect(result.current.busy).toBe(false);
    expect(result.current.steps).toEqual([]);
  });

  it.each<[string, unknown, string]>([
    ["its message", new Error("The model did not answer."), "The model did not answer."],
    ["a fallback when it carries none", new Error(""), "That did not work. Try again."],
    ["a rejected command's text", "HTTP error: refused", "HTTP error: refused"],
  ])("a failed run shows %s and adds no reply", async (_name, failure, shown) => {
    const { result } = setup(async (_text, { step }) => {
      step.start("a", "A");
      throw failure;
    });
    await act(() => result.current.send("x"));
    expect(result.current.turns).toEqual([{ id: "u0", role: "you", text: "x" }]);
    expect(result.current.error).toBe(shown);
  });

  it("ignores a send while a run is busy, and asks and answers within a run", async () => {
    const runs: string[] = [];
    const { result } = setup(async (text, { step, ask }) => {
      runs.push(text);
      step.start("pick", "Picking");
      const answer = await ask({ text: "Which timer?", options: ["TON", "TOF"] });
      return { text: `using ${answer}` };
    });
    let running!: Promise<void>;
    act(() => {
      running = result.current.send("add a delay");
    });
    await waitFor(() => expect(result.current.question?.text).toBe("Which timer?"));
    expect(result.current.question).toMatchObject({ id: expect.stringMatching(/^q\d+$/), options: ["TON", "TOF"] });
    expect(result.current.steps).toEqual([{ id: "pick", label: "Picking", state: "done" }]);
    await act(() => result.current.send("again"));
    act(() => result.current.answer("TOF"));
    await act(() => running);
    expect(runs).toEqual(["add a delay"]);
    expect(result.current.turns.map((turn) => [turn.id, turn.text])).toEqual([
      ["u0", "add a delay"],
      ["a1", "TOF"],
      ["r2", "using TOF"],
    ]);
    expect(result.current.question).toBeNull();
  });

  it("stopping while a question is open adds a Stopped reply and closes the question", async () => {
    const { result } = setup(async (_text, { step, ask }) => {
      step.start("a", "Reading");
      await ask({ text: "Which one?" });
      step.start("b", "Never");
      return { text: "never" };
    });
    let running!: Promise<void>;
    act(() => {
      running = result.current.send("go");
    });
    await waitFor(() => expect(result.current.question).not.toBeNull());
    act(() => result.current.stop());
    await act(() => running);
    expect(result.current.question).toBeNull();
    expect(result.current.error).toBeNull();
    expect(result.current.turns[1]).toEqual({
      id: "r1",
      role: "kirv",
      text: "Stopped.",
      steps: [{ id: "a", label: "Reading", state: "done" }],
    });
  });

  it("a stopped run marks its current step failed with Stopped.", async () => {
    const gate = deferred<RunResult>();
    const { result } = setup(async (_text, { step, signal }) => {
      step.start("a", "Working");
      signal.addEventListener("abort", () => gate.reject(new Error("aborted")));
      return gate.promise;
    });
    let running!: Promise<void>;
    act(() => {
      running = result.current.send("go");
    });
    act(() => result.current.stop());
    await act(() => running);
    expect(result.current.turns[1]!.steps).toEqual([
      { id: "a", label: "Working", state: "failed", detail: "Stopped." },
    ]);
  });

  it("records, marks the newest undoable turn undone and resets", async () => {
    const { result, writes } = setup(async () => ({ text: "" }), { memoryKey: "ladder:p1" });
    await waitFor(() => expect(result.current.turns).toEqual([]));
    act(() => result.current.record("Add a rung", { text: "Added rung 3.", undoable: true }, []));
    act(() => result.current.record("Add another", { text: "Added rung 4.", undoable: true }, []));
    act(() => result.current.markUndone());
    expect(result.current.turns.map((turn) => [turn.id, turn.text, Boolean(turn.undoable)])).toEqual([
      ["u0", "Add a rung", false],
      ["r1", "Added rung 3.", true],
      ["u2", "Add another", false],
      ["r3", "Added rung 4. (undone)", false],
    ]);
    act(() => result.current.reset());
    expect(result.current.turns).toEqual([]);
    await waitFor(() => expect(writes[writes.length - 1]).toEqual(["kirv.ai.thread.ladder:p1", null]));
  });
});

describe("useAssistant memory", () => {
  const stored = JSON.stringify([
    { id: "u0", role: "you", text: "old question" },
    { id: "r1", role: "kirv", text: "old answer", undoable: true },
    { id: 7, text: "broken" },
  ]);

  it("reads the stored thread without writing it back, then stores the last turns without undo", async () => {
    const { result, writes, values } = setup(
      async () => ({ text: "new answer", undoable: true }),
      { memoryKey: "monitor:p1", memoryTurns: 3 },
      { "kirv.ai.thread.monitor:p1": stored },
    );
    await waitFor(() => expect(result.current.turns.map((turn) => turn.text)).toEqual(["old question", "old answer"]));
    expect(writes).toEqual([]);
    await act(() => result.current.send("new question"));
    expect(result.current.turns[3]).toMatchObject({ id: "r3", undoable: true });
    const kept = JSON.parse(values.get("kirv.ai.thread.monitor:p1")!);
    expect(kept.map((turn: { text: string }) => turn.text)).toEqual(["old answer", "new question", "new answer"]);
    expect(kept.every((turn: { undoable: boolean }) => turn.undoable === false)).toBe(true);
  });

  it("keeps nothing without a memory key", async () => {
    const { result, writes } = setup(async () => ({ text: "a" }));
    await act(() => result.current.send("q"));
    expect(result.current.turns).toHaveLength(2);
    expect(writes).toEqual([]);
  });
});

describe("useAssistant model choice", () => {
  const list: AssistantModelList = {
    source: "Ollama, on this machine",
    autoNote: "Auto uses b.",
    models: [{ id: "b", label: "b" }],
  };

  it("reads the stored choice and the list, and stores or removes a new choice", async () => {
    const models = deferred<AssistantModelList>();
    const seen: Array<string | null> = [];
    const { result, values } = setup(
      async (_text, { model }) => {
        seen.push(model);
        return { text: "ok" };
      },
      { modelsUrl: () => models.promise },
      { [MODEL_KEY]: "b" },
    );
    expect(result.current.models).toMatchObject({
      loading: true,
      source: "Checking what is available",
      autoNote: "Picks a model for you.",
    });
    await act(async () => models.resolve(list));
    expect(result.current.models).toMatchObject({
      loading: false,
      source: "Models from your Ollama, on this machine",
      autoNote: "Auto uses b.",
      options: [{ id: "b", label: "b" }],
      value: "b",
    });
    await act(() => result.current.send("q"));
    act(() => result.current.models.onChange(null));
    await waitFor(() => expect(values.has(MODEL_KEY)).toBe(false));
    await act(() => result.current.send("q2"));
    act(() => result.current.models.onChange("b"));
    await waitFor(() => expect(values.get(MODEL_KEY)).toBe("b"));
    expect(seen).toEqual(["b", null]);
  });

  it.each<[string, () => Promise<AssistantModelList>, string, string]>([
    [
      "no provider",
      async () => ({ source: "none", autoNote: "No model installed. Run ollama pull, then reopen this.", models: [] }),
      "No provider connected",
      "No model installed. Run ollama pull, then reopen this.",
    ],
    [
      "a failed list",
      async () => {
        throw "refused";
      },
      "Could not read the model list",
      "Picks a model for you.",
    ],
  ])("%s", async (_name, modelsUrl, source, autoNote) => {
    const { result } = setup(async () => ({ text: "" }), { modelsUrl });
    await waitFor(() => expect(result.current.models.loading).toBe(false));
    expect(result.current.models).toMatchObject({ source, autoNote, value: null });
  });
});
