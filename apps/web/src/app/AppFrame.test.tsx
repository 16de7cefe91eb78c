import { describe, expect, it } from "vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { folder, renderApp, settings } from "../test/renderApp";

const sidebar = () => screen.getByRole("complementary", { name: "Sidebar" });
const names = ["A", "B", "C", "D", "E", "F", "G"];

describe("application frame", () => {
  it("shows five recent project folders, a link to all of them and the count beside Workspace", async () => {
    renderApp("/", {
      settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/B" }),
      list_project_folders: () => names.map((n) => folder(n)),
    });
    await screen.findByText("Recent projects");
    const side = within(sidebar());
    for (const n of ["A", "B", "C", "D", "E"])
      expect(side.getByText(n).closest("a")?.getAttribute("href")).toBe("/workspace");
    expect(side.queryByText("F")).toBeNull();
    expect(side.getByText("All 7 projects").closest("a")?.getAttribute("href")).toBe("/workspace");
    expect(side.getByText("Workspace").closest("a")?.textContent).toBe("Workspace 7");
    expect(side.getByRole("link", { name: "Workspace 7" })).toBeTruthy();
    expect(side.getByText("B").closest("a")?.getAttribute("aria-current")).toBe("true");
    expect(side.getByText("A").closest("a")?.getAttribute("aria-current")).toBeNull();
    expect(side.getByText("Filing into B")).toBeTruthy();
  });

  it("shows no recent section and no count without project folders", async () => {
    renderApp("/");
    await screen.findByText("No project open");
    const side = within(sidebar());
    expect(side.queryByText("Recent projects")).toBeNull();
    expect(side.getByText("Workspace").closest("a")?.textContent).toBe("Workspace");
    expect(side.getByRole("link", { name: "KIRV Studio" }).getAttribute("href")).toBe("/");
    expect(side.getByText("New project").closest("a")?.getAttribute("href")).toBe("/workspace");
  });

  it.each([
    ["/", "Home"],
    ["/workspace", "Workspace"],
    ["/settings", "Settings"],
    ["/cad", "CAD"],
    ["/hmi", "HMI/SCADA"],
  ])("marks the entry of %s as the active one", async (route, label) => {
    renderApp(route);
    const active = within(sidebar())
      .getAllByRole("link")
      .filter((link) => link.getAttribute("aria-current") === "page");
    expect(active.map((link) => link.textContent)).toEqual([label]);
  });

  it("collapses to a rail of icon links and expands again, storing the choice", async () => {
    const { bridge } = renderApp("/chat");
    fireEvent.click(screen.getByRole("button", { name: "Collapse sidebar" }));
    const rail = within(sidebar());
    expect(rail.getAllByRole("link").map((link) => link.getAttribute("aria-label"))).toEqual([
      "Home",
      "Workspace",
      "Chat",
      "Ladder",
      "Monitor",
      "CAD",
      "HMI/SCADA",
      "Convert",
      "Documents",
      "Settings",
    ]);
    expect(rail.getByRole("link", { name: "Chat" }).getAttribute("aria-current")).toBe("page");
    expect(rail.queryByText("New project")).toBeNull();
    fireEvent.click(rail.getByRole("button", { name: "Expand sidebar" }));
    expect(screen.getByRole("button", { name: "Collapse sidebar" })).toBeTruthy();
    expect(bridge.callsOf("set_sidebar_collapsed")).toEqual([{ collapsed: true }, { collapsed: false }]);
  });

  it("starts as a rail when the settings say so", async () => {
    renderApp("/", { settings_load: () => settings({ sidebarCollapsed: true }) });
    await screen.findByRole("button", { name: "Expand sidebar" });
  });

  it("shows the HMI page inside the frame", async () => {
    renderApp("/hmi");
    expect(await screen.findByRole("heading", { name: "HMI/SCADA" })).toBeTruthy();
    expect(sidebar()).toBeTruthy();
  });

  it("shows the documents page inside the frame", async () => {
    renderApp("/documents");
    expect(await screen.findByRole("heading", { name: "Documents" })).toBeTruthy();
    expect(sidebar()).toBeTruthy();
  });

  it.each(["/monitor", "/convert"])(
    "shows the page of %s inside the frame once it has asked for its programs",
    async (route) => {
      const { bridge } = renderApp(route);
      // This bridge serves no stored programs: the page itself answers with its notice.
      expect(await screen.findByText(/Programs are stored on this machine/)).toBeTruthy();
      expect(bridge.callsOf("ladder_list")).toHaveLength(1);
      expect(sidebar()).toBeTruthy();
    },
  );

  it("shows the not-found page inside the frame for an unknown route", async () => {
    renderApp("/nowhere/at/all");
    expect(screen.getByText("404")).toBeTruthy();
    expect(screen.getByText("This page could not be found.")).toBeTruthy();
    await waitFor(() => expect(within(sidebar()).getByText("No project open")).toBeTruthy());
  });
});
