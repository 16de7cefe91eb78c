// What the provider reads once when it is mounted. Every failure counts as "nothing
// there": no settings, no folders.
import { listProjectFolders, settingsLoad } from "../api/commands";
import type { ProjectFolder, StudioSettings } from "../api/types";

export interface FirstLoad {
  workspace: string | null;
  collapsed: boolean;
  projects: ProjectFolder[];
  project: ProjectFolder | null;
}

/** The folders of a workspace, or none when they cannot be listed. */
export async function foldersOf(workspace: string): Promise<ProjectFolder[]> {
  try {
    return await listProjectFolders(workspace);
  } catch {
    return [];
  }
}

export async function firstLoad(): Promise<FirstLoad> {
  let settings: Partial<StudioSettings>;
  try {
    settings = (await settingsLoad()) ?? {};
  } catch {
    settings = {};
  }
  const workspace = settings.workspaceDir ?? null;
  const collapsed = settings.sidebarCollapsed ?? false;
  if (!workspace) return { workspace: null, collapsed, projects: [], project: null };
  const projects = await foldersOf(workspace);
  const last = settings.lastProject ?? null;
  const project = last === null ? null : (projects.find((folder) => folder.path === last) ?? null);
  return { workspace, collapsed, projects, project };
}
