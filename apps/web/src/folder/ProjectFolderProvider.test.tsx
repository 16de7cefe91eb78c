import { describe, expect, it } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { ProjectFolderProvider } from "./ProjectFolderProvider";
import { firstLoad } from "./firstLoad";
import { useProjectFolder } from "./projectFolderContext";
import { deferred, installFakeBridge, type Handler } from "../test/fakeBridge";
import type { ProjectFolder, StudioSettings } from "../api/types";

const folder = (name: string, path = `/w/${name}`): ProjectFolder => ({
  path,
  format: 1,
  id: `id-${name}`,
  name,
  created: "2026-01-01T00:00:00+00:00",
  updated: "2026-01-02T00:00:00+00:00",
  appVersion: "0.0.0",
});

const settings = (over: Partial<StudioSettings> = {}): StudioSettings => ({
  defaultModel: null,
  workspaceDir: null,
  lastProject: null,
  sidebarCollapsed: false,
  checkForUpdates: false,
  ...over,
});

const wrapper = ({ children }: { children: ReactNode }) => <ProjectFolderProvider>{children}</ProjectFolderProvider>;

async function mount(handlers: Record<string, Handler>) {
  const bridge = installFakeBridge({ set_last_project: () => null, ...handlers });
  const hook = renderHook(() => useProjectFolder(), { wrapper });
  await waitFor(() => expect(hook.result.current.loading).toBe(false));
  return { bridge, ...hook };
}

describe("ProjectFolderProvider first load", () => {
  it("starts loading with nothing open", () => {
    installFakeBridge({ settings_load: () => new Promise(() => {}) });
    const { result } = renderHook(() => useProjectFolder(), { wrapper });
    expect(result.current).toMatchObject({
      project: null,
      projects: [],
      workspace: null,
      loading: true,
      collapsed: false,
    });
  });

  it("without a workspace lists nothing", async () => {
    const { bridge, result } = await mount({ settings_load: () => settings({ sidebarCollapsed: true }) });
    expect(result.current).toMatchObject({ workspace: null, projects: [], project: null, collapsed: true });
    expect(bridge.callsOf("list_project_folders")).toEqual([]);
  });

  it("lists the workspace and reopens the last project without storing it again", async () => {
    const a = folder("A");
    const b = folder("B");
    const { bridge, result } = await mount({
      settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/B" }),
      list_project_folders: () => [a, b],
    });
    expect(bridge.callsOf("list_project_folders")).toEqual([{ parent: "/w" }]);
    expect(result.current.projects).toEqual([a, b]);
    expect(result.current.project).toEqual(b);
    expect(bridge.callsOf("set_last_project")).toEqual([]);
  });

  it("opens nothing when the last project is no longer in the workspace", async () => {
    const { result } = await mount({
      settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/B/" }),
      list_project_folders: () => [folder("B")],
    });
    expect(result.current.project).toBeNull();
  });

  it.each([
    ["settings cannot be read", { settings_load: () => Promise.reject("expected value at line 1 column 1") }],
    [
      "the folders cannot be listed",
      { settings_load: () => settings({ workspaceDir: "/w" }), list_project_folders: () => Promise.reject("denied") },
    ],
  ])("counts a failure as nothing when %s", async (_name, handlers) => {
    const { result } = await mount(handlers as Record<string, Handler>);
    expect(result.current.projects).toEqual([]);
    expect(result.current.project).toBeNull();
  });
});

describe("ProjectFolderProvider with a first load started by the page's script", () => {
  it("shows that load and asks for nothing again", async () => {
    const a = folder("A");
    const bridge = installFakeBridge({
      settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/A", sidebarCollapsed: true }),
      list_project_folders: () => [a],
    });
    const started = firstLoad();
    expect(bridge.callsOf("settings_load")).toHaveLength(1);
    const { result } = renderHook(() => useProjectFolder(), {
      wrapper: ({ children }) => <ProjectFolderProvider started={started}>{children}</ProjectFolderProvider>,
    });
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current).toMatchObject({ workspace: "/w", projects: [a], project: a, collapsed: true });
    expect(bridge.callsOf("settings_load")).toHaveLength(1);
    expect(bridge.callsOf("list_project_folders")).toHaveLength(1);
  });

  it("keeps a change made before the started load answers", async () => {
    const stored = deferred<StudioSettings>();
    installFakeBridge({ settings_load: () => stored.promise, set_sidebar_collapsed: () => null });
    const started = firstLoad();
    const { result } = renderHook(() => useProjectFolder(), {
      wrapper: ({ children }) => <ProjectFolderProvider started={started}>{children}</ProjectFolderProvider>,
    });
    act(() => result.current.setCollapsed(true));
    stored.resolve(settings({ sidebarCollapsed: false }));
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.collapsed).toBe(true);
  });
});

describe("ProjectFolderProvider changes made during the first load", () => {
  it.each<[string, (value: ReturnType<typeof useProjectFolder>) => void, Partial<ReturnType<typeof useProjectFolder>>]>(
    [
      [
        "a collapsed sidebar",
        (value) => value.setCollapsed(true),
        { collapsed: true, workspace: "/old", project: folder("A", "/old/A") },
      ],
      ["a closed folder", (value) => value.open(null), { collapsed: false, workspace: "/old", project: null }],
      [
        "another workspace",
        (value) => value.setWorkspace("/new"),
        { collapsed: false, workspace: "/new", projects: [folder("N", "/new/N")], project: folder("A", "/old/A") },
      ],
    ],
  )("keeps %s when the load ends", async (_name, change, expected) => {
    const stored = deferred<StudioSettings>();
    installFakeBridge({
      settings_load: () => stored.promise,
      list_project_folders: (args) =>
        (args as { parent: string }).parent === "/new" ? [folder("N", "/new/N")] : [folder("A", "/old/A")],
      set_last_project: () => null,
      set_sidebar_collapsed: () => null,
      set_workspace_dir: () => null,
    });
    const { result } = renderHook(() => useProjectFolder(), { wrapper });
    act(() => change(result.current));
    await act(async () => {});
    stored.resolve(settings({ workspaceDir: "/old", lastProject: "/old/A", sidebarCollapsed: false }));
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current).toMatchObject(expected);
  });
});

describe("ProjectFolderProvider operations", () => {
  it("opens and closes a folder, storing the choice without waiting for it", async () => {
    const a = folder("A");
    const { bridge, result } = await mount({
      settings_load: () => settings(),
      set_last_project: () => Promise.reject("disk full"),
    });
    act(() => result.current.open(a));
    expect(result.current.project).toEqual(a);
    act(() => result.current.open(null));
    expect(result.current.project).toBeNull();
    expect(bridge.callsOf("set_last_project")).toEqual([{ project: "/w/A" }, { project: null }]);
  });

  it("keeps the sidebar collapsed on screen when storing it fails", async () => {
    const { bridge, result } = await mount({
      settings_load: () => settings(),
      set_sidebar_collapsed: () => Promise.reject("denied"),
    });
    act(() => result.current.setCollapsed(true));
    await act(async () => {});
    expect(result.current.collapsed).toBe(true);
    expect(bridge.callsOf("set_sidebar_collapsed")).toEqual([{ collapsed: true }]);
  });

  it("changes the workspace, lists it, and keeps the open folder open", async () => {
    const a = folder("A");
    const c = folder("C", "/v/C");
    const { bridge, result } = await mount({
      settings_load: () => settings({ workspaceDir: "/w", lastProject: "/w/A" }),
      list_project_folders: ({ parent }) => (parent === "/w" ? [a] : [c]),
      set_workspace_dir: () => Promise.reject("denied"),
    });
    act(() => result.current.setWorkspace("/v"));
    await waitFor(() => expect(result.current.projects).toEqual([c]));
    expect(result.current.workspace).toBe("/v");
    expect(result.current.project).toEqual(a);
    expect(bridge.callsOf("set_workspace_dir")).toEqual([{ dir: "/v" }]);
  });

  it("shows only the newest listing when two answer out of order", async () => {
    const slow = deferred<ProjectFolder[]>();
    const { result } = await mount({
      settings_load: () => settings(),
      list_project_folders: ({ parent }) => (parent === "/slow" ? slow.promise : [folder("Fast", "/fast/Fast")]),
      set_workspace_dir: () => null,
    });
    act(() => result.current.setWorkspace("/slow"));
    act(() => result.current.setWorkspace("/fast"));
    await waitFor(() => expect(result.current.projects.map((f) => f.name)).toEqual(["Fast"]));
    await act(async () => slow.resolve([folder("Slow", "/slow/Slow")]));
    expect(result.current.projects.map((f) => f.name)).toEqual(["Fast"]);
  });

  it("refreshes to an empty list on failure and never rejects", async () => {
    let fail = false;
    const { result } = await mount({
      settings_load: () => settings({ workspaceDir: "/w" }),
      list_project_folders: () => (fail ? Promise.reject("gone") : [folder("A")]),
    });
    expect(result.current.projects).toHaveLength(1);
    fail = true;
    await act(() => result.current.refresh());
    expect(result.current.projects).toEqual([]);
  });

  it("files into the open folder with exactly four keys, and gives null without a call when none is open", async () => {
    const { bridge, result } = await mount({
      settings_load: () => settings(),
      save_into_project: ({ filename }) => `/w/A/03 Programs/Exports/${filename}`,
    });
    await expect(result.current.fileInto("plcopen", "main.xml", "<x/>")).resolves.toBeNull();
    expect(bridge.callsOf("save_into_project")).toEqual([]);
    act(() => result.current.open(folder("A")));
    await expect(result.current.fileInto("plcopen", "main.xml", "<x/>")).resolves.toBe(
      "/w/A/03 Programs/Exports/main.xml",
    );
    expect(bridge.callsOf("save_into_project")).toEqual([
      { project: "/w/A", kind: "plcopen", filename: "main.xml", contents: "<x/>" },
    ]);
  });

  it("passes a filing failure on to the caller", async () => {
    const { result } = await mount({
      settings_load: () => settings(),
      save_into_project: () => Promise.reject("The folder could not be written: denied"),
    });
    act(() => result.current.open(folder("A")));
    await expect(result.current.fileInto("panel", "p.html", "<html/>")).rejects.toBe(
      "The folder could not be written: denied",
    );
  });

  it("refuses to be used outside the provider", () => {
    const original = console.error;
    console.error = () => {};
    try {
      expect(() => renderHook(() => useProjectFolder())).toThrow("useProjectFolder outside ProjectFolderProvider");
    } finally {
      console.error = original;
    }
  });
});
