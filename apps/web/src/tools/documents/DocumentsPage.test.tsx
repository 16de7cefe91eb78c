import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { deferred } from "../../test/fakeBridge";
import { folder, renderApp, settings } from "../../test/renderApp";

afterEach(() => vi.useRealTimers());

const line4 = folder("Line 4", { code: "J-2041", client: "Acme" });
const withProject = (handlers: Record<string, (args: Record<string, unknown>) => unknown> = {}) =>
  renderApp("/documents", {
    settings_load: () => settings({ workspaceDir: "/w", lastProject: line4.path }),
    list_project_folders: () => [line4],
    list_project_files: () => [
      { folder: "99 Working", name: "Notes.MD", bytes: 4, path: "/w/Line 4/99 Working/Notes.MD" },
      { folder: "01 Specification", name: "FDS.md", bytes: 9, path: "/w/Line 4/01 Specification/FDS.md" },
    ],
    read_from_project: () => "# FDS\n\nBody",
    save_into_project: (args) => `/w/Line 4/x/${String(args.filename)}`,
    ...handlers,
  });

describe("documents page", () => {
  it("asks for a project when none is open", async () => {
    renderApp("/documents", { settings_load: () => settings() });
    expect(await screen.findByText("Open a project first")).toBeTruthy();
    expect(screen.getByRole("link", { name: "Open a project first" }).getAttribute("href")).toBe("/workspace");
  });

  it("lists the markdown documents by folder and opens one with the kind of its folder", async () => {
    const { bridge } = withProject();
    expect(await screen.findByText("2 in this project")).toBeTruthy();
    const rows = screen.getAllByRole("button").filter((b) => /\.(md|MD)/.test(b.textContent ?? ""));
    expect(rows.map((r) => r.textContent)).toEqual(["FDS.md01 Specification", "Notes.MD99 Working"]);
    fireEvent.click(rows[1] as HTMLElement);
    await screen.findByText("All documents");
    expect(bridge.callsOf("read_from_project")).toEqual([
      { project: line4.path, kind: "working", filename: "Notes.MD" },
    ]);
    expect((screen.getByLabelText("Title") as HTMLInputElement).value).toBe("Notes");
  });

  it.each([
    [
      "a plain-text reason",
      "The folder could not be read: Permission denied",
      "The folder could not be read: Permission denied",
    ],
    ["no reason", undefined, "The project's documents could not be read."],
  ])("shows the refused listing's reason, with %s", async (_case, reason, shown) => {
    withProject({ list_project_files: () => Promise.reject(reason) });
    expect((await screen.findByRole("alert")).textContent).toBe(shown);
    expect(
      screen.getByText("None yet. Start one from a template below and it lands in the right folder."),
    ).toBeTruthy();
  });

  it("names the document that is gone and stays on the list", async () => {
    withProject({ read_from_project: () => null });
    fireEvent.click(await screen.findByText("FDS.md"));
    expect((await screen.findByRole("alert")).textContent).toBe("FDS.md could not be read.");
    expect(screen.queryByText("All documents")).toBeNull();
  });

  it("starts a document from a template and opens the file the back end chose", async () => {
    const { bridge } = withProject({
      save_into_project: () => "/w/Line 4/01 Specification/J-2041-URS-01 User Requirement Specification (2).md",
    });
    fireEvent.click(await screen.findByText("URS \u00b7 User Requirement Specification"));
    await screen.findByText("All documents");
    const [save] = bridge.callsOf("save_into_project");
    expect(save).toMatchObject({
      project: line4.path,
      kind: "spec",
      filename: "J-2041-URS-01 User Requirement Specification.md",
    });
    expect(save?.overwrite).toBeUndefined();
    expect(String(save?.contents)).toContain("| **Document number** | J-2041-URS-01 |");
    expect((screen.getByLabelText("Title") as HTMLInputElement).value).toBe(
      "J-2041-URS-01 User Requirement Specification (2)",
    );
    expect(screen.getByRole("button", { name: "Split" }).getAttribute("aria-pressed")).toBe("true");
    expect(screen.getByRole("button", { name: "Save" }).hasAttribute("disabled")).toBe(true);
  });

  it("files a register as CSV and says where", async () => {
    const { bridge } = withProject();
    fireEvent.click(await screen.findByText("BOM \u00b7 Bill of Materials"));
    expect((await screen.findByRole("status")).textContent).toBe(
      "Saved to /w/Line 4/x/J-2041-BOM-01 Bill of Materials.csv",
    );
    expect(String(bridge.callsOf("save_into_project")[0]?.contents)).toMatch(/^Item,Category,/);
  });

  it("saves over its own file, on the button and on Ctrl+S, and only when something changed", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const reply = deferred<string>();
    const { bridge } = withProject({ save_into_project: () => reply.promise });
    fireEvent.click(await screen.findByText("FDS.md"));
    const text = await screen.findByLabelText("Markdown");
    await act(async () => {}); // the editor's key handler is bound in an effect

    const unhandled = new KeyboardEvent("keydown", { key: "s", ctrlKey: true, cancelable: true });
    window.dispatchEvent(unhandled);
    expect(unhandled.defaultPrevented).toBe(true);
    expect(bridge.callsOf("save_into_project")).toHaveLength(0);

    fireEvent.change(text, { target: { value: "# FDS\n\n**New** body" } });
    expect(screen.getByText("Unsaved")).toBeTruthy();
    expect(screen.getByTestId("preview").innerHTML).toContain("<strong>New</strong>");
    fireEvent.keyDown(window, { key: "S", ctrlKey: true });
    expect(screen.getByRole("button", { name: "Saving" }).hasAttribute("disabled")).toBe(true);
    fireEvent.keyDown(window, { key: "s", metaKey: true });
    expect(bridge.callsOf("save_into_project")).toEqual([
      { project: line4.path, kind: "spec", filename: "FDS.md", contents: "# FDS\n\n**New** body", overwrite: true },
    ]);
    await act(async () => reply.resolve("/w/Line 4/01 Specification/FDS.md"));
    expect(await screen.findByText("Saved")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Save" }).hasAttribute("disabled")).toBe(true);
    await act(async () => vi.advanceTimersByTime(2500));
    expect(screen.queryByText("Saved")).toBeNull();
  });

  it("saves a changed title as a new document beside the old one, never over another file", async () => {
    const { bridge } = withProject({ save_into_project: () => "/w/Line 4/01 Specification/FDS v2 (2).md" });
    fireEvent.click(await screen.findByText("FDS.md"));
    fireEvent.change(await screen.findByLabelText("Title"), { target: { value: "FDS v2" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect((screen.getByLabelText("Title") as HTMLInputElement).value).toBe("FDS v2 (2)"));
    expect(bridge.callsOf("save_into_project")).toEqual([
      { project: line4.path, kind: "spec", filename: "FDS v2.md", contents: "# FDS\n\nBody", overwrite: false },
    ]);
    expect(screen.getByRole("button", { name: "Save" }).hasAttribute("disabled")).toBe(true);
  });

  it("keeps the changes and says so when a save fails", async () => {
    withProject({
      save_into_project: () => {
        throw "The folder could not be written: Permission denied";
      },
    });
    fireEvent.click(await screen.findByText("FDS.md"));
    fireEvent.change(await screen.findByLabelText("Markdown"), { target: { value: "changed" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByText("Could not save: The folder could not be written: Permission denied")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Save" }).hasAttribute("disabled")).toBe(false);
  });

  it("saves a 100-character title under a name that keeps .md, and exports keep their own extensions", async () => {
    const title = "Functional design specification, packaging line, revision".padEnd(100, "x");
    const kept = `${title.slice(0, 77)}.md`;
    const { bridge } = withProject();
    fireEvent.click(await screen.findByText("FDS.md"));
    fireEvent.change(await screen.findByLabelText("Title"), { target: { value: title } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect((screen.getByLabelText("Title") as HTMLInputElement).value).toBe(title.slice(0, 77)));
    expect(bridge.callsOf("save_into_project")[0]).toMatchObject({ filename: kept, overwrite: false });
    for (const format of ["PDF", "HTML", "MD"]) fireEvent.click(screen.getByTitle(`Save to project as ${format}`));
    await waitFor(() => expect(bridge.callsOf("save_into_project")).toHaveLength(4));
    expect(
      bridge
        .callsOf("save_into_project")
        .slice(1)
        .map((c) => c.filename)
        .sort(),
    ).toEqual([`${title.slice(0, 75)}.html`, `${title.slice(0, 76)}.pdf`, kept].sort());
  });

  it("exports the edited text as HTML and markdown under the document's base name", async () => {
    const { bridge } = withProject();
    fireEvent.click(await screen.findByText("FDS.md"));
    fireEvent.change(await screen.findByLabelText("Markdown"), { target: { value: "a <b> & **c**" } });
    fireEvent.click(screen.getByTitle("Save to project as HTML"));
    expect((await screen.findByRole("status")).textContent).toBe("Saved to /w/Line 4/x/FDS.html");
    fireEvent.click(screen.getByTitle("Save to project as MD"));
    await waitFor(() => expect(bridge.callsOf("save_into_project")).toHaveLength(2));
    expect(bridge.callsOf("save_into_project")).toEqual([
      {
        project: line4.path,
        kind: "spec",
        filename: "FDS.html",
        contents: "<p>a &lt;b&gt; &amp; <strong>c</strong></p>",
      },
      { project: line4.path, kind: "spec", filename: "FDS.md", contents: "a <b> & **c**" },
    ]);
  });

  it.each([
    ["Łódź Straße, Αντλία, Насос", "Saved to /w/Line 4/x/FDS.pdf"],
    [
      "Conveyor 搬送 and 搬",
      "Saved to /w/Line 4/x/FDS.pdf. 2 characters could not be printed and show as \uFFFD: 搬 送.",
    ],
  ])("exports %j as a PDF and names the characters it could not print", async (markdown, message) => {
    const { bridge } = withProject();
    fireEvent.click(await screen.findByText("FDS.md"));
    fireEvent.change(await screen.findByLabelText("Markdown"), { target: { value: markdown } });
    fireEvent.click(screen.getByTitle("Save to project as PDF"));
    expect((await screen.findByRole("status")).textContent).toBe(message);
    expect(bridge.callsOf("save_into_project")).toEqual([
      expect.objectContaining({ filename: "FDS.pdf", base64: true }),
    ]);
  });

  it("shows Nothing to preview yet. for blank text", async () => {
    withProject({ read_from_project: () => "  \n " });
    fireEvent.click(await screen.findByText("FDS.md"));
    expect(await screen.findByText("Nothing to preview yet.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Edit" }));
    expect(screen.queryByText("Nothing to preview yet.")).toBeNull();
  });
});
