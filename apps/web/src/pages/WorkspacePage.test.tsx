import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { deferred } from "../test/fakeBridge";
import { folder, renderApp, settings } from "../test/renderApp";
import type { ProjectFile, ProjectFolder } from "../api/types";

const button = (name: string | RegExp) => screen.getByRole("button", { name }) as HTMLButtonElement;
const withWorkspace = (folders: ProjectFolder[] = [], last: string | null = null) => ({
  settings_load: () => settings({ workspaceDir: "/w", lastProject: last }),
  list_project_folders: () => folders,
  list_project_files: () => [],
});

describe("workspace page without a workspace", () => {
  it("asks for the projects folder and keeps New project disabled", async () => {
    renderApp("/workspace");
    expect(await screen.findByText("Choose a folder above to see what is in it.")).toBeTruthy();
    expect(screen.getByText(/^Not chosen yet\./).textContent).toBe(
      "Not chosen yet. Pick a folder you already back up, such as the one your job files are in.",
    );
    expect(button(/New project/).disabled).toBe(true);
    expect(button(/New project/).parentElement?.getAttribute("title")).toBe("Choose where projects live first");
    expect(screen.getByText("0 projects")).toBeTruthy();
  });

  it("shows Looking… while the provider loads", () => {
    renderApp("/workspace", { settings_load: () => new Promise(() => {}) });
    expect(screen.getByText("Looking…")).toBeTruthy();
  });

  it("disables the picker buttons while a picker is up, then sets the chosen workspace", async () => {
    const picked = deferred<string | null>();
    const { bridge } = renderApp("/workspace", {
      pick_workspace: () => picked.promise,
      list_project_folders: () => [folder("Line 4")],
    });
    await screen.findByText("Choose a folder above to see what is in it.");
    fireEvent.click(button(/Choose folder/));
    await waitFor(() => expect(button(/Choose folder/).disabled).toBe(true));
    expect(button(/^Open$/).disabled).toBe(true);
    picked.resolve("/w");
    await screen.findByText("Line 4", { selector: "main span" });
    expect(bridge.callsOf("set_workspace_dir")).toEqual([{ dir: "/w" }]);
    expect(screen.getByText("/w", { selector: "span" })).toBeTruthy();
    expect(button(/New project/).disabled).toBe(false);
  });

  it("does nothing when the workspace picker is cancelled", async () => {
    const { bridge } = renderApp("/workspace", { pick_workspace: () => null });
    await screen.findByText("Choose a folder above to see what is in it.");
    fireEvent.click(button(/Choose folder/));
    await waitFor(() => expect(button(/Choose folder/).disabled).toBe(false));
    expect(bridge.callsOf("set_workspace_dir")).toEqual([]);
  });
});

describe("workspace page: opening and listing", () => {
  it("opens a picked project folder and shows it in the sidebar", async () => {
    renderApp("/workspace", { ...withWorkspace([]), open_project_folder: () => folder("Elsewhere", { path: "/x/E" }) });
    await screen.findByText("Nothing here yet. New project builds the folder structure for one.");
    fireEvent.click(button(/^Open$/));
    expect(await screen.findByText("In Elsewhere")).toBeTruthy();
    expect(screen.getByText("Filing into Elsewhere")).toBeTruthy();
  });

  it.each([
    ["a folder without a marker", "/x/E is not a KIRV project. A project folder has a kirv-project.json in it."],
    ["a refused picker", "Command open_project_folder not found"],
  ])("shows %s in the error line, cleared by Look again", async (_name, text) => {
    renderApp("/workspace", { ...withWorkspace([]), open_project_folder: () => Promise.reject(text) });
    await screen.findByText("Nothing here yet. New project builds the folder structure for one.");
    fireEvent.click(button(/^Open$/));
    expect((await screen.findByRole("alert")).textContent).toBe(text);
    fireEvent.click(button("Look again"));
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("lists folders with their client and job number, the open one marked", async () => {
    const { bridge } = renderApp(
      "/workspace",
      withWorkspace(
        [folder("Line 4", { client: "ACME", code: "J-7" }), folder("Press", { code: "J-9" }), folder("Bare")],
        "/w/Line 4",
      ),
    );
    await screen.findByText("3 projects");
    const rows = screen.getAllByRole("listitem").filter((li) => li.querySelector("button"));
    expect(rows.map((row) => row.textContent)).toEqual([
      "Line 4OpenACME · J-7Show in folder",
      "PressJ-9Show in folderOpen",
      "Bare/w/BareShow in folderOpen",
    ]);
    bridge.handlers.reveal_project = () => Promise.reject("no file manager");
    fireEvent.click(within(rows[1]!).getByText("Show in folder"));
    expect(bridge.callsOf("reveal_project")).toEqual([{ project: "/w/Press" }]);
    fireEvent.click(within(rows[1]!).getByRole("button", { name: "Open" }));
    expect(await screen.findByText("In Press")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    ["moved or deleted", [folder("Line 4"), folder("Newer")]],
    ["left without its marker", [folder("Line 4")]],
  ])("reports a listed folder %s, keeps the open folder and shows the list as it is now", async (_name, now) => {
    const { bridge } = renderApp("/workspace", withWorkspace([folder("Line 4"), folder("Press")], "/w/Line 4"));
    await screen.findByText("In Line 4");
    bridge.handlers.list_project_folders = () => now;
    const page = within(screen.getByRole("main"));
    fireEvent.click(within(page.getByText("Press").closest("li")!).getByRole("button", { name: "Open" }));
    expect((await screen.findByRole("alert")).textContent).toBe(
      "Press cannot be opened: /w/Press was moved or deleted, or has no kirv-project.json any more.",
    );
    expect(page.getByText("In Line 4")).toBeTruthy();
    await waitFor(() => expect(page.queryByText("Press")).toBeNull());
    expect(await screen.findByText(`${now.length} project${now.length === 1 ? "" : "s"}`)).toBeTruthy();
    expect(bridge.callsOf("set_last_project")).toEqual([]);
  });

  it("opens a listed folder with its marker as it reads now", async () => {
    const { bridge } = renderApp("/workspace", withWorkspace([folder("Press")]));
    await screen.findByText("1 project");
    bridge.handlers.list_project_folders = () => [folder("Press", { client: "ACME" })];
    const page = within(screen.getByRole("main"));
    fireEvent.click(within(page.getByText("Press").closest("li")!).getByRole("button", { name: "Open" }));
    expect(await screen.findByText("In Press")).toBeTruthy();
    expect(await page.findByText("ACME")).toBeTruthy();
    expect(bridge.callsOf("set_last_project")).toEqual([{ project: "/w/Press" }]);
  });
});

describe("workspace page: the open folder's files", () => {
  const file = (folderLabel: string, name: string, bytes: number): ProjectFile => ({
    folder: folderLabel,
    name,
    bytes,
    path: `/w/A/${folderLabel}/${name}`,
  });

  it("groups the files by folder with their sizes", async () => {
    renderApp("/workspace", {
      ...withWorkspace([folder("A")], "/w/A"),
      list_project_files: () => [
        file("01 Specification", "FDS.md", 1023),
        file("02 Drawings/DXF", "panel.dxf", 1536),
        file("01 Specification", "URS.md", 1_572_864),
      ],
    });
    const spec = await screen.findByRole("heading", { name: "01 Specification" });
    expect(spec.nextElementSibling?.textContent).toBe("FDS.md1023 BURS.md1.5 MB");
    expect(screen.getByRole("heading", { name: "02 Drawings/DXF" }).nextElementSibling?.textContent).toBe(
      "panel.dxf2 kB",
    );
  });

  it.each([
    ["waiting", () => new Promise(() => {}), "Reading…"],
    ["failing", () => Promise.reject("/w/A is not a KIRV project."), "/w/A is not a KIRV project."],
    [
      "empty",
      () => [],
      "Empty so far. Anything the tools produce is filed in here: drawings under Drawings, exported programs under Programs, panels under HMI, documents where that kind of document goes.",
    ],
  ])("shows the files %s", async (_name, handler, text) => {
    const { bridge } = renderApp("/workspace", {
      ...withWorkspace([folder("A")], "/w/A"),
      list_project_files: handler,
    });
    expect(await screen.findByText(text)).toBeTruthy();
    expect(bridge.callsOf("list_project_files")).toEqual([{ project: "/w/A" }]);
  });
});

describe("workspace page: new project form", () => {
  async function openForm(handlers = {}) {
    const app = renderApp("/workspace", { ...withWorkspace([folder("Old")]), ...handlers });
    await screen.findByText("1 project");
    fireEvent.click(button(/New project/));
    return app;
  }
  const field = (label: string) => screen.getByLabelText(new RegExp(`^${label}`)) as HTMLInputElement;

  it("focuses the name and keeps Create disabled for a name of spaces", async () => {
    await openForm();
    expect(document.activeElement).toBe(field("Name"));
    expect(button(/Create/).disabled).toBe(true);
    fireEvent.change(field("Name"), { target: { value: "   " } });
    expect(button(/Create/).disabled).toBe(true);
    expect(
      screen.getByText("With Specification, Drawings, Programs, HMI, Testing, Commissioning and Handover inside it."),
    ).toBeTruthy();
  });

  it("names the optional fields with the mark apart from the label's words", async () => {
    await openForm();
    for (const name of ["Name", "Client optional", "Job number optional"])
      expect(screen.getByRole("textbox", { name })).toBeTruthy();
  });

  it("creates the folder with blanks sent as null, opens it and lists again", async () => {
    const created = folder("Line 4");
    const { bridge } = await openForm({ create_project_folder: () => created });
    bridge.handlers.list_project_folders = () => [created, folder("Old")];
    fireEvent.change(field("Name"), { target: { value: "  Line 4 " } });
    fireEvent.change(field("Client"), { target: { value: "  " } });
    fireEvent.click(button(/Create/));
    await screen.findByText("In Line 4");
    expect(bridge.callsOf("create_project_folder")).toEqual([
      { parent: "/w", name: "Line 4", client: null, code: null },
    ]);
    expect(screen.queryByRole("form", { name: "New project" })).toBeNull();
    await screen.findByText("2 projects");
    expect(bridge.callsOf("set_last_project")).toEqual([{ project: "/w/Line 4" }]);
  });

  it("keeps the form and its fields on a failure, ready to submit again", async () => {
    const { bridge } = await openForm({
      create_project_folder: () =>
        Promise.reject("/w is not a folder any more. Pick where projects should live again."),
    });
    fireEvent.change(field("Name"), { target: { value: "Line 4" } });
    fireEvent.change(field("Job number"), { target: { value: "J-7" } });
    fireEvent.click(button(/Create/));
    expect((await screen.findByRole("alert")).textContent).toBe(
      "/w is not a folder any more. Pick where projects should live again.",
    );
    expect(field("Name").value).toBe("Line 4");
    bridge.handlers.create_project_folder = () => folder("Line 4");
    fireEvent.click(button(/Create/));
    await screen.findByText("In Line 4");
    expect(bridge.callsOf("create_project_folder")[1]).toEqual({
      parent: "/w",
      name: "Line 4",
      client: null,
      code: "J-7",
    });
  });

  it("creates somewhere else without changing the workspace, and Reset puts the workspace back", async () => {
    const { bridge } = await openForm({ pick_workspace: () => "/elsewhere", create_project_folder: () => folder("X") });
    fireEvent.click(button("Somewhere else"));
    await screen.findByText("/elsewhere");
    fireEvent.click(button("Reset"));
    expect(screen.queryByRole("button", { name: "Reset" })).toBeNull();
    fireEvent.click(button("Somewhere else"));
    await screen.findByText("/elsewhere");
    fireEvent.change(field("Name"), { target: { value: "X" } });
    fireEvent.click(button(/Create/));
    await screen.findByText("In X");
    expect(bridge.callsOf("create_project_folder")[0]).toMatchObject({ parent: "/elsewhere" });
    expect(bridge.callsOf("set_workspace_dir")).toEqual([]);
  });

  it("closes on Cancel", async () => {
    await openForm();
    fireEvent.click(button("Cancel"));
    expect(screen.queryByRole("form", { name: "New project" })).toBeNull();
  });
});
