import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { deferred, type Handler } from "../test/fakeBridge";
import { renderApp, settings } from "../test/renderApp";
import type { ModelList, UpdateInfo } from "../api/types";

afterEach(() => vi.useRealTimers());

const models: ModelList = {
  models: [
    { name: "llama3:8b", sizeBytes: 4_661_224_676, modifiedAt: null },
    { name: "qwen2.5-coder:14b", sizeBytes: 7_365_960_935, modifiedAt: null },
  ],
  suggested: "qwen2.5-coder:14b",
};
const select = () => screen.getByRole("combobox", { name: "Default model" }) as HTMLSelectElement;

describe("settings page: default model", () => {
  it("shows Checking… and then the installed models with their sizes", async () => {
    const list = deferred<ModelList>();
    renderApp("/settings", { ollama_models: () => list.promise });
    expect(screen.getByText("Checking…")).toBeTruthy();
    list.resolve(models);
    await screen.findByRole("combobox");
    expect([...select().options].map((o) => o.textContent)).toEqual([
      "llama3:8b · 4.3 GB",
      "qwen2.5-coder:14b · 6.9 GB",
    ]);
    expect(screen.getByText("Suggested default: qwen2.5-coder:14b")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Ollama model" }).nextElementSibling?.textContent).toBe(
      "Model used for chat + ladder generation. Larger models are slower but produce better PLC code. Recommended: Qwen2.5-Coder 14B or 32B.",
    );
  });

  it.each([
    ["the stored default", { defaultModel: "llama3:8b" }, models, "llama3:8b"],
    ["the suggestion", {}, models, "qwen2.5-coder:14b"],
    ["the first model", {}, { ...models, suggested: null }, "llama3:8b"],
  ])("selects %s", async (_name, stored, list, value) => {
    renderApp("/settings", { settings_load: () => settings(stored), ollama_models: () => list });
    await screen.findByRole("combobox");
    expect(select().value).toBe(value);
  });

  it("saves the whole current settings with only the model changed, and shows Saved. for 1.5 s", async () => {
    const current = settings({
      workspaceDir: "C:\\Jobs",
      lastProject: "C:\\Jobs\\Line 4",
      sidebarCollapsed: true,
      checkForUpdates: true,
    });
    const { bridge } = renderApp("/settings", {
      settings_load: () => current,
      ollama_models: () => models,
      settings_save: () => null,
    });
    await screen.findByRole("combobox");
    vi.useFakeTimers();
    await act(async () => {
      fireEvent.change(select(), { target: { value: "llama3:8b" } });
    });
    expect(bridge.callsOf("settings_save")).toEqual([{ settings: { ...current, defaultModel: "llama3:8b" } }]);
    expect(screen.getByText("Saved.")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1499));
    expect(screen.getByText("Saved.")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Saved.")).toBeNull();
    expect(select().value).toBe("llama3:8b");
  });

  it("disables the list while saving", async () => {
    const saved = deferred<null>();
    renderApp("/settings", { ollama_models: () => models, settings_save: () => saved.promise });
    await screen.findByRole("combobox");
    fireEvent.change(select(), { target: { value: "llama3:8b" } });
    await waitFor(() => expect(select().disabled).toBe(true));
    saved.resolve(null);
    await waitFor(() => expect(select().disabled).toBe(false));
  });

  it.each<[string, Record<string, Handler>, string]>([
    ["reading the settings", { settings_load: () => settings(), settings_save: () => null }, "reread"],
    ["saving", { settings_save: () => Promise.reject("Access is denied. (os error 5)") }, "save"],
    ["saving without a reason", { settings_save: () => Promise.reject(undefined) }, "save quietly"],
  ])("shows a failure of %s and keeps the stored choice on screen", async (_name, handlers, failing) => {
    let reads = 0;
    renderApp("/settings", {
      ollama_models: () => models,
      ...handlers,
      settings_load: () => (failing === "reread" && ++reads > 1 ? Promise.reject("disk gone") : settings()),
    });
    await screen.findByRole("combobox");
    fireEvent.change(select(), { target: { value: "llama3:8b" } });
    const shown = { reread: "disk gone", save: "Access is denied. (os error 5)", "save quietly": "unknown" }[failing];
    expect(await screen.findByText(`Save failed: ${shown}`)).toBeTruthy();
    expect(select().value).toBe("qwen2.5-coder:14b");
    expect(select().disabled).toBe(false);
  });

  it.each([
    [
      "a plain rejection of the models",
      { ollama_models: () => Promise.reject("error sending request") },
      "error sending request",
    ],
    ["a rejection without text", { ollama_models: () => Promise.reject(undefined) }, "Ollama not reachable"],
    ["an error object", { ollama_models: () => Promise.reject(new Error("timed out")) }, "timed out"],
    [
      "an unserved settings command",
      { settings_load: () => Promise.reject("Command settings_load not found"), ollama_models: () => models },
      "Command settings_load not found",
    ],
  ])("warns on %s", async (_name, handlers, text) => {
    renderApp("/settings", handlers);
    const warning = await screen.findByRole("alert");
    expect(warning.textContent).toContain(text);
    expect(warning.textContent).toContain("ollama serve");
  });

  it("tells how to pull a model when none is installed", async () => {
    renderApp("/settings", { ollama_models: () => ({ models: [], suggested: null }) });
    const line = await screen.findByText(/^No models pulled yet/);
    expect(line.textContent).toBe("No models pulled yet. Run e.g. ollama pull qwen2.5-coder:14b in a terminal.");
    expect(line.querySelector("code")?.textContent).toBe("ollama pull qwen2.5-coder:14b");
  });
});

describe("settings page: updates", () => {
  const checkbox = () =>
    screen.getByRole("checkbox", { name: /Look for a new version when KIRV starts/ }) as HTMLInputElement;

  it("shows the stored choice, unticked when settings cannot be read, and stores a change at once", async () => {
    const { bridge } = renderApp("/settings", {
      settings_load: () => settings({ checkForUpdates: true }),
      ollama_models: () => models,
      set_check_for_updates: () => Promise.reject("denied"),
    });
    await waitFor(() => expect(checkbox().checked).toBe(true));
    fireEvent.click(checkbox());
    expect(checkbox().checked).toBe(false);
    expect(bridge.callsOf("set_check_for_updates")).toEqual([{ enabled: false }]);
  });

  it("is unticked when the settings cannot be read", async () => {
    renderApp("/settings", { settings_load: () => Promise.reject("bad json"), ollama_models: () => models });
    await screen.findByRole("alert");
    expect(checkbox().checked).toBe(false);
  });

  it.each<[string, () => unknown, string]>([
    ["no newer version", () => null, "You are on the latest version."],
    [
      "a refused service",
      () => Promise.reject("Command shell:updater.check not allowed by ACL"),
      "Could not check: Command shell:updater.check not allowed by ACL",
    ],
    [
      "an update service without a key",
      () => Promise.reject("Updating is turned off in this build: it carries no key to check updates with."),
      "Could not check: Updating is turned off in this build: it carries no key to check updates with.",
    ],
    [
      "a failure without text",
      () => Promise.reject(undefined),
      "The update site could not be reached to check for a new version.",
    ],
    ["an error object", () => Promise.reject(new Error("certificate expired")), "Could not check: certificate expired"],
  ])("reports %s", async (_name, handler, text) => {
    renderApp("/settings", { ollama_models: () => models, "shell:updater.check": handler });
    fireEvent.click(screen.getByRole("button", { name: "Check now" }));
    expect((await screen.findByRole("status")).textContent).toBe(text);
  });

  it("offers a newer version and installs it, reporting a failed installation", async () => {
    const check = deferred<UpdateInfo>();
    const { bridge } = renderApp("/settings", {
      ollama_models: () => models,
      "shell:updater.check": () => check.promise,
      "shell:updater.download_and_install": () => Promise.reject("signature mismatch"),
    });
    fireEvent.click(screen.getByRole("button", { name: "Check now" }));
    const checking = await screen.findByRole("button", { name: "Checking…" });
    expect((checking as HTMLButtonElement).disabled).toBe(true);
    check.resolve({ version: "0.4.0", date: "2026-04-02T10:00:00Z", notes: "Faster import.\nNew panels." });
    expect(await screen.findByText("Version 0.4.0 is available · 2026-04-02")).toBeTruthy();
    expect(screen.getByText(/Faster import/).textContent).toBe("Faster import.\nNew panels.");
    expect(screen.getByText("KIRV closes and reopens itself once it is done. Save your work first.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Download and install" }));
    expect((await screen.findByRole("status")).textContent).toBe("signature mismatch");
    expect(bridge.callsOf("shell:updater.download_and_install")).toHaveLength(1);
    expect((screen.getByRole("button", { name: "Download and install" }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("disables Check now while installing, and leaves out a missing date", async () => {
    const install = deferred<null>();
    renderApp("/settings", {
      ollama_models: () => models,
      "shell:updater.check": () => ({ version: "0.4.0", date: null, notes: null }),
      "shell:updater.download_and_install": () => install.promise,
    });
    fireEvent.click(screen.getByRole("button", { name: "Check now" }));
    expect(await screen.findByText("Version 0.4.0 is available")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Download and install" }));
    const installing = await screen.findByRole("button", { name: "Installing…" });
    expect((installing as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("button", { name: "Check now" }) as HTMLButtonElement).disabled).toBe(true);
  });
});
