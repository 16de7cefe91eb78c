import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor } from "@testing-library/react";
import { deferred } from "../test/fakeBridge";
import { renderApp, summary } from "../test/renderApp";
import type { ProjectSummary } from "../api/types";

const status = (over: object) => ({
  running: true,
  baseUrl: "http://localhost:11434",
  modelCount: 3,
  error: null,
  ...over,
});
const statusText = () => screen.getByTestId("model-server-status").textContent;

describe("home page: model server", () => {
  it("shows Checking… until the status answers", () => {
    renderApp("/", { ollama_status: () => new Promise(() => {}), list_projects: () => [] });
    expect(statusText()).toBe("Checking…");
    expect(screen.getByText("Get Ollama →").getAttribute("target")).toBe("_blank");
  });

  it.each([
    [status({}), "Running at http://localhost:11434 · 3 models installed"],
    [status({ modelCount: 1 }), "Running at http://localhost:11434 · 1 model installed"],
    [status({ modelCount: 0 }), "Running at http://localhost:11434 · 0 models installed"],
    [
      status({ running: false, modelCount: 0, error: "error sending request for url" }),
      "error sending request for url",
    ],
    [
      status({ running: false, modelCount: 0, error: null }),
      "Not detected on localhost:11434. Install Ollama and run `ollama serve`.",
    ],
  ])("shows %j as %s", async (reply, text) => {
    renderApp("/", { ollama_status: () => reply, list_projects: () => [] });
    await waitFor(() => expect(statusText()).toBe(text));
  });

  it.each([
    ["a plain rejection", "Command ollama_status not found", "Command ollama_status not found"],
    ["a rejection without text", undefined, "probe failed"],
    ["an error object", new Error("timed out"), "timed out"],
  ])("shows %s above the card", async (_name, reason, text) => {
    renderApp("/", { ollama_status: () => Promise.reject(reason), list_projects: () => [] });
    expect((await screen.findAllByRole("alert")).map((a) => a.textContent)).toContain(text);
  });
});

describe("home page: imported programs", () => {
  it("lists the imported projects with their line and date", async () => {
    renderApp("/", { ollama_status: () => status({}), list_projects: () => [summary()] });
    const row = (await screen.findByText("Packaging Line")).closest("a")!;
    expect(row.getAttribute("href")).toBe("/project?id=p-1");
    expect(row.textContent).toContain("rockwell · 1 routines · 2 tags");
    expect(row.textContent).toContain(new Date(Date.UTC(2026, 2, 1, 9, 30)).toLocaleDateString());
  });

  it("shows a dash for a project without a time", async () => {
    renderApp("/", { ollama_status: () => status({}), list_projects: () => [summary({ parsedAt: "" })] });
    expect((await screen.findByText("Packaging Line")).closest("a")!.textContent).toMatch(/-$/);
  });

  it.each([
    ["waiting", () => new Promise(() => {}), "Loading…"],
    ["failing", () => Promise.reject("no such table: projects"), "no such table: projects"],
    ["failing without text", () => Promise.reject(""), "failed"],
    ["empty", () => [], "Nothing imported yet. Click Open program to read an L5X or PLCopen TC6 .xml file."],
  ])("shows the list %s", async (_name, handler, text) => {
    renderApp("/", { ollama_status: () => status({}), list_projects: handler });
    await screen.findByText((_content, element) => element?.textContent === text && element.children.length <= 1);
  });

  it("opens the imported project's page, and does nothing when the picker is cancelled", async () => {
    const picked = deferred<ProjectSummary | null>();
    const { bridge } = renderApp("/", {
      ollama_status: () => status({}),
      list_projects: () => [],
      pick_and_parse_project: () => picked.promise,
    });
    const button = screen.getByRole("button", { name: /Open program/ });
    fireEvent.click(button);
    await waitFor(() => expect(button.textContent).toBe("Importing…"));
    expect((button as HTMLButtonElement).disabled).toBe(true);
    picked.resolve(null);
    await waitFor(() => expect(button.textContent).toBe("Open program"));
    expect(window.location.pathname).toBe("/");

    bridge.handlers.pick_and_parse_project = () => summary({ id: "new id" });
    fireEvent.click(button);
    await waitFor(() => expect(window.location.pathname + window.location.search).toBe("/project?id=new%20id"));
  });

  it.each([
    [
      "a plain rejection",
      "Schema mismatch: no <RSLogix5000Content> root, not an L5X file",
      "Schema mismatch: no <RSLogix5000Content> root, not an L5X file",
    ],
    ["a rejection without text", { code: 1 }, "import failed"],
    ["an error object", new Error("picker crashed"), "picker crashed"],
  ])("shows %s of the import under the button and stays usable", async (_name, reason, text) => {
    renderApp("/", {
      ollama_status: () => status({}),
      list_projects: () => [],
      pick_and_parse_project: () => Promise.reject(reason),
    });
    fireEvent.click(screen.getByRole("button", { name: /Open program/ }));
    expect(await screen.findByText(text)).toBeTruthy();
    expect((screen.getByRole("button", { name: /Open program/ }) as HTMLButtonElement).disabled).toBe(false);
  });
});
