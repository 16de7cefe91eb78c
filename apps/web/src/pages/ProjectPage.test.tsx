import { afterEach, describe, expect, it, vi } from "vitest";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { deferred } from "../test/fakeBridge";
import { renderApp, summary } from "../test/renderApp";

afterEach(() => vi.restoreAllMocks());

const tags = (n: number) => Array.from({ length: n }, (_, i) => ({ name: `T${i + 1}`, data_type: "BOOL" }));

describe("imported program page", () => {
  it.each([
    ["without an id", "/project", () => summary()],
    ["for an unknown id", "/project?id=nope", () => null],
  ])("shows Project not found. %s", async (_name, route, handler) => {
    renderApp(route, { get_project: handler });
    expect(await screen.findByText("Project not found.")).toBeTruthy();
    expect(screen.getByText("← Back").getAttribute("href")).toBe("/");
  });

  it.each([
    [
      "a plain rejection",
      "Invalid column type Text at index: 4, name: size_bytes",
      "Invalid column type Text at index: 4, name: size_bytes",
    ],
    ["a rejection without text", null, "fetch failed"],
  ])("shows Loading… while waiting and then %s", async (_name, reason, text) => {
    const reply = deferred<never>();
    renderApp("/project?id=p-1", { get_project: () => reply.promise });
    expect(screen.getByText("Loading…")).toBeTruthy();
    reply.reject(reason);
    expect((await screen.findByRole("alert")).textContent).toBe(text);
  });

  it("shows the summary, the counters, the chat link and the manifest", async () => {
    const { bridge } = renderApp("/project?id=p-1", {
      get_project: () => summary({ tagCount: 53, manifest: { ...summary().manifest, tags: tags(53) } }),
    });
    await screen.findByRole("heading", { name: "Packaging Line" });
    expect(bridge.callsOf("get_project")).toEqual([{ id: "p-1" }]);
    const parsed = new Date(Date.UTC(2026, 2, 1, 9, 30, 0, 123)).toLocaleString();
    expect(screen.getByText(/Packaging_Line\.L5X/).textContent).toBe(
      `rockwell · Packaging_Line.L5X · 51.3 KB · parsed ${parsed}`,
    );
    expect(screen.getByRole("navigation", { name: "Trail" }).textContent).toBe("Projects / Packaging Line");
    const counters: Array<[string, string]> = [
      ["Routines", "1"],
      ["Tags", "53"],
      ["UDTs", "1"],
      ["AOIs", "0"],
    ];
    for (const [label, value] of counters) {
      expect(screen.getByText(label).nextElementSibling?.textContent).toBe(value);
    }
    expect(screen.getByRole("heading", { name: "Chat about this project" }).nextElementSibling?.textContent).toBe(
      "Local chat against your Ollama, grounded in this project's routines and tags. Air- gapped, nothing leaves the machine.",
    );
    expect(screen.getByRole("link", { name: "Open chat" }).getAttribute("href")).toBe("/chat?project=p-1");
    expect(screen.getByText("Routines:").parentElement?.textContent).toBe("Routines: MainRoutine (RLL)");
    expect(screen.getByText("Tags:").parentElement?.textContent).toMatch(/^Tags: T1, T2, .*, T50 … \(\+3 more\)$/);
    expect(screen.getByText("UDTs:").parentElement?.textContent).toBe("UDTs: Motor");
    expect(screen.queryByText("AOIs:")).toBeNull();
  });

  it("deletes nothing when the confirmation is declined", async () => {
    const confirm = vi.spyOn(window, "confirm").mockImplementation(() => false);
    const { bridge } = renderApp("/project?id=p-1", { get_project: () => summary(), delete_project: () => null });
    fireEvent.click(await screen.findByRole("button", { name: "Delete" }));
    await waitFor(() => expect(confirm).toHaveBeenCalledOnce());
    expect(confirm.mock.calls[0]![0]).toContain("Packaging Line");
    expect(bridge.callsOf("delete_project")).toEqual([]);
    expect(window.location.pathname).toBe("/project");
  });

  it("waits for the shell's answer, deletes, and goes home", async () => {
    const answer = deferred<boolean>();
    vi.spyOn(window, "confirm").mockImplementation(() => answer.promise as unknown as boolean);
    const removal = deferred<null>();
    const { bridge } = renderApp("/project?id=p-1", {
      get_project: () => summary(),
      delete_project: () => removal.promise,
      list_projects: () => [],
      ollama_status: () => new Promise(() => {}),
    });
    const button = await screen.findByRole("button", { name: "Delete" });
    fireEvent.click(button);
    await Promise.resolve();
    expect(bridge.callsOf("delete_project")).toEqual([]);
    answer.resolve(true);
    await waitFor(() => expect(bridge.callsOf("delete_project")).toEqual([{ id: "p-1" }]));
    expect((button as HTMLButtonElement).disabled).toBe(true);
    removal.resolve(null);
    await waitFor(() => expect(window.location.pathname).toBe("/"));
  });

  it.each([
    ["a plain rejection", "database is locked", "database is locked"],
    ["a rejection without text", undefined, "delete failed"],
    ["an error object", new Error("bridge closed"), "bridge closed"],
  ])("shows %s of the delete in a message box and stays", async (_name, reason, text) => {
    vi.spyOn(window, "confirm").mockImplementation(() => true);
    const alert = vi.spyOn(window, "alert").mockImplementation(() => {});
    renderApp("/project?id=p-1", { get_project: () => summary(), delete_project: () => Promise.reject(reason) });
    const button = await screen.findByRole("button", { name: "Delete" });
    fireEvent.click(button);
    await waitFor(() => expect(alert).toHaveBeenCalledWith(text));
    expect((button as HTMLButtonElement).disabled).toBe(false);
    expect(window.location.pathname).toBe("/project");
  });
});
