// A project folder's files grouped under their folder label, groups in the order in
// which their first file comes.
import type { ProjectFile, ProjectFolder } from "../../api/types";

export interface FileGroup {
  folder: string;
  files: ProjectFile[];
}

export function groupFiles(files: readonly ProjectFile[]): FileGroup[] {
  const groups = new Map<string, ProjectFile[]>();
  for (const file of files) {
    const group = groups.get(file.folder);
    if (group) group.push(file);
    else groups.set(file.folder, [file]);
  }
  return [...groups].map(([folder, grouped]) => ({ folder, files: grouped }));
}

/** The line under a folder's name: client and job number, or its path when it has neither. */
export function folderDetail(folder: ProjectFolder): string {
  const parts = [folder.client, folder.code].filter((part): part is string => !!part);
  return parts.length > 0 ? parts.join(" · ") : folder.path;
}

/** "1 project", "3 projects". */
export function projectCount(count: number): string {
  return `${count} ${count === 1 ? "project" : "projects"}`;
}
