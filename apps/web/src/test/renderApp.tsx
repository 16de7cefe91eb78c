// Renders the whole front end at a route, against a fake shell.
import { render } from "@testing-library/react";
import { App } from "../App";
import { installFakeBridge, type Handler } from "./fakeBridge";
import type { ProjectFolder, ProjectSummary, StudioSettings } from "../api/types";

export function renderApp(route: string, handlers: Record<string, Handler> = {}) {
  window.history.pushState({}, "", route);
  const bridge = installFakeBridge({
    settings_load: () => settings(),
    set_last_project: () => null,
    set_sidebar_collapsed: () => null,
    set_workspace_dir: () => null,
    ...handlers,
  });
  const view = render(<App />);
  return { bridge, ...view };
}

export const settings = (over: Partial<StudioSettings> = {}): StudioSettings => ({
  defaultModel: null,
  workspaceDir: null,
  lastProject: null,
  sidebarCollapsed: false,
  checkForUpdates: false,
  ...over,
});

export const folder = (name: string, over: Partial<ProjectFolder> = {}): ProjectFolder => ({
  path: `/w/${name}`,
  format: 1,
  id: `id-${name}`,
  name,
  created: "2026-01-01T08:00:00+00:00",
  updated: "2026-01-02T08:00:00.250+00:00",
  appVersion: "0.0.0",
  ...over,
});

export const summary = (over: Partial<ProjectSummary> = {}): ProjectSummary => ({
  id: "p-1",
  name: "Packaging Line",
  vendor: "rockwell",
  sourceFilename: "Packaging_Line.L5X",
  sizeBytes: 52_531,
  tagCount: 2,
  routineCount: 1,
  udtCount: 1,
  aoiCount: 0,
  parsedAt: "2026-03-01T09:30:00.123456+00:00",
  manifest: {
    routines: [{ name: "MainRoutine", language: "RLL" }],
    tags: [
      { name: "Start_PB", data_type: "BOOL" },
      { name: "Conveyor", data_type: null },
    ],
    udts: ["Motor"],
    aois: [],
  },
  ...over,
});
