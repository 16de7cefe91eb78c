// Holds the open-folder context for the whole window. Setting writes are sent and not
// waited for; their failures are dropped, and what is on screen stays as set.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { saveIntoProject, setLastProject, setSidebarCollapsed, setWorkspaceDir } from "../api/commands";
import type { ProjectFolder } from "../api/types";
import { firstLoad, foldersOf, type FirstLoad } from "./firstLoad";
import { ProjectFolderContext, type ProjectFolderContextValue } from "./projectFolderContext";

const ignore = () => {};

interface ProjectFolderProviderProps {
  children: ReactNode;
  /** The first load when the page's script has already started it; otherwise it starts when mounted. */
  started?: Promise<FirstLoad>;
}

export function ProjectFolderProvider({ children, started }: ProjectFolderProviderProps) {
  const [project, setProject] = useState<ProjectFolder | null>(null);
  const [projects, setProjects] = useState<ProjectFolder[]>([]);
  const [workspace, setWorkspaceState] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const [collapsed, setCollapsedState] = useState(false);
  // What the user changed while the first load ran; its answer does not put the old value back.
  const changed = useRef({ project: false, workspace: false, collapsed: false });
  // Only the newest listing is shown: an older one that answers late is dropped.
  const listing = useRef(0);

  useEffect(() => {
    let mounted = true;
    const ticket = listing.current;
    (started ?? firstLoad()).then((loaded) => {
      if (!mounted) return;
      if (!changed.current.workspace) setWorkspaceState(loaded.workspace);
      if (!changed.current.collapsed) setCollapsedState(loaded.collapsed);
      if (ticket === listing.current) setProjects(loaded.projects);
      if (!changed.current.project) setProject(loaded.project);
      setLoading(false);
    });
    return () => {
      mounted = false;
    };
    // Read once, when mounted.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const open = useCallback((folder: ProjectFolder | null) => {
    changed.current.project = true;
    setProject(folder);
    setLastProject(folder ? folder.path : null).catch(ignore);
  }, []);

  const list = useCallback(async (dir: string | null) => {
    const ticket = ++listing.current;
    const folders = dir ? await foldersOf(dir) : [];
    if (ticket === listing.current) setProjects(folders);
    return folders;
  }, []);

  const refresh = useCallback(() => list(workspace), [list, workspace]);

  const setWorkspace = useCallback(
    (dir: string) => {
      changed.current.workspace = true;
      setWorkspaceState(dir);
      setWorkspaceDir(dir).catch(ignore);
      void list(dir);
    },
    [list],
  );

  const setCollapsed = useCallback((flag: boolean) => {
    changed.current.collapsed = true;
    setCollapsedState(flag);
    setSidebarCollapsed(flag).catch(ignore);
  }, []);

  const fileInto = useCallback(
    async (kind: string, filename: string, contents: string) => {
      if (!project) return null;
      return saveIntoProject({ project: project.path, kind, filename, contents });
    },
    [project],
  );

  const value = useMemo<ProjectFolderContextValue>(
    () => ({ project, projects, workspace, loading, collapsed, open, refresh, setWorkspace, setCollapsed, fileInto }),
    [project, projects, workspace, loading, collapsed, open, refresh, setWorkspace, setCollapsed, fileInto],
  );

  return <ProjectFolderContext.Provider value={value}>{children}</ProjectFolderContext.Provider>;
}
