// The sidebar's entries and its rules: which entry is active, which project folders
// show as recent.
import type { ProjectFolder } from "../api/types";

export interface NavEntry {
  label: string;
  route: string;
}

export const HOME: NavEntry = { label: "Home", route: "/" };
export const WORKSPACE: NavEntry = { label: "Workspace", route: "/workspace" };
export const CHAT: NavEntry = { label: "Chat", route: "/chat" };
export const SETTINGS: NavEntry = { label: "Settings", route: "/settings" };

export const TOOLS: readonly NavEntry[] = [
  { label: "Ladder", route: "/ladder" },
  { label: "Monitor", route: "/monitor" },
  { label: "CAD", route: "/cad" },
  { label: "HMI/SCADA", route: "/hmi" },
  { label: "Convert", route: "/convert" },
  { label: "Documents", route: "/documents" },
];

export const RECENT_LIMIT = 5;

/** An entry is active when the path starts with its route; "/" only on exactly "/". */
export function isActive(pathname: string, route: string): boolean {
  return route === "/" ? pathname === "/" : pathname.startsWith(route);
}

/** The first five folders (the list comes newest first) and whether there are more. */
export function recentProjects(projects: readonly ProjectFolder[]): { shown: ProjectFolder[]; more: boolean } {
  return { shown: projects.slice(0, RECENT_LIMIT), more: projects.length > RECENT_LIMIT };
}
