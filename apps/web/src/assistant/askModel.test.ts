import { describe, expect, it } from "vitest";
import { installFakeBridge, type Handler } from "../test/fakeBridge";
import { settings } from "../test/renderApp";
import { askModel, StoppedError } from "./askModel";
import { listAssistantModels } from "./listAssistantModels";
import { toolPrompts } from "./core/toolPrompts";

const complete: Handler = ({ model }) => ({ text: "Watch Stop_PB.", model: model ?? "qwen2.5-coder:14b" });

describe("askModel", () => {
  it.each<[string, string | null, Handler, string | null]>([
    ["the given model", "llama3:8b", () => settings({ defaultModel: "other" }), "llama3:8b"],
    ["the settings' default", null, () => settings({ defaultModel: "mistral:7b" }), "mistral:7b"],
    ["the back end's default without one", null, () => settings(), null],
    [
      "the back end's default when the settings cannot be read",
      null,
      () => {
        throw "settings.json: bad";
      },
      null,
    ],
  ])("asks with %s", async (_name, model, settingsLoad, sent) => {
    const bridge = installFakeBridge({ settings_load: settingsLoad, ai_complete: complete });
    const answer = await askModel({ tool: "monitor", context: "Rung 0: XIC Start", question: "Why off?", model });
    expect(answer).toEqual({ answer: "Watch Stop_PB.", model: sent ?? "qwen2.5-coder:14b" });
    expect(bridge.callsOf("ai_complete")).toEqual([
      {
        system: toolPrompts.monitor!.system,
        prompt: "Here is what I am looking at in the ladder simulator:\n\nRung 0: XIC Start\n\nMy question: Why off?",
        model: sent,
        maxTokens: undefined,
      },
    ]);
  });

  it("refuses a tool without a prompt before asking anything", async () => {
    const bridge = installFakeBridge({ ai_complete: complete });
    await expect(askModel({ tool: "cad", context: "", question: "q" })).rejects.toThrow("There is no prompt for cad.");
    expect(bridge.calls).toEqual([]);
  });

  it("drops the answer of a run stopped while the model was answering", async () => {
    const abort = new AbortController();
    installFakeBridge({
      settings_load: () => settings(),
      ai_complete: (args) => {
        abort.abort();
        return complete(args);
      },
    });
    const asking = askModel({ tool: "convert", context: "", question: "q", signal: abort.signal });
    await expect(asking).rejects.toBeInstanceOf(StoppedError);
    await expect(asking).rejects.toThrow("Stopped");
  });
});

describe("listAssistantModels", () => {
  it.each([
    [
      "installed models with a suggestion",
      { models: [{ name: "a:1" }, { name: "qwen2.5-coder:14b" }], suggested: "qwen2.5-coder:14b" },
      {
        source: "Ollama, on this machine",
        autoNote: "Auto uses qwen2.5-coder:14b.",
        models: [
          { id: "a:1", label: "a:1" },
          { id: "qwen2.5-coder:14b", label: "qwen2.5-coder:14b" },
        ],
      },
    ],
    [
      "no model",
      { models: [], suggested: null },
      { source: "none", autoNote: "No model installed. Run ollama pull, then reopen this.", models: [] },
    ],
  ])("%s", async (_name, reply, expected) => {
    installFakeBridge({ ollama_models: () => reply });
    expect(await listAssistantModels()).toEqual(expected);
  });
});
