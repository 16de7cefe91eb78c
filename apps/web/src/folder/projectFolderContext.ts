// The open-folder context: the workspace folder, its project folders, the open project
// folder (where exports are filed) and the sidebar's collapsed state.
import { createContext, useContext } from "react";
import type { ProjectFolder } from "../api/types";

export interface ProjectFolderContextValue {
  project: ProjectFolder | null;
  projects: ProjectFolder[];
  workspace: string | null;
  loading: boolean;
  collapsed: boolean;
  open: (folder: ProjectFolder | null) => void;
  /** Lists the workspace folder again; resolves with what it found (never rejects). */
  refresh: () => Promise<ProjectFolder[]>;
  setWorkspace: (dir: string) => void;
  setCollapsed: (collapsed: boolean) => void;
  /** Saves a file into the open project folder; null (and no call) when none is open. */
  fileInto: (kind: string, filename: string, contents: string) => Promise<string | null>;
}

export const ProjectFolderContext = createContext<ProjectFolderContextValue | null>(null);

export function useProjectFolder(): ProjectFolderContextValue {
  const value = useContext(ProjectFolderContext);
  if (!value) throw new Error("useProjectFolder outside ProjectFolderProvider");
  return value;
}
