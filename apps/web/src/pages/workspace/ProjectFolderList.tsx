// The project folders of the workspace.
import { FolderKanban } from "lucide-react";
import { revealProject } from "../../api/commands";
import type { ProjectFolder } from "../../api/types";
import { Button } from "../../ui/Button";
import { folderDetail, projectCount } from "./fileGroups";

export interface ProjectFolderListProps {
  loading: boolean;
  workspace: string | null;
  projects: ProjectFolder[];
  openPath: string | null;
  onOpen: (folder: ProjectFolder) => void;
}

const ignore = () => {};

function Row({ folder, isOpen, onOpen }: { folder: ProjectFolder; isOpen: boolean; onOpen: () => void }) {
  return (
    <li className="flex items-center gap-3 px-4 py-3">
      <FolderKanban size={18} aria-hidden className="shrink-0 text-ink-400" />
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-2">
          <span className="truncate text-sm font-medium text-ink-900">{folder.name}</span>
          {isOpen && (
            <span className="rounded bg-teal-100 px-1.5 py-px font-mono text-[10px] tracking-wide text-teal-800 uppercase">
              Open
            </span>
          )}
        </div>
        <div className="truncate text-xs text-ink-500">{folderDetail(folder)}</div>
      </div>
      <Button variant="ghost" size="sm" onClick={() => revealProject(folder.path).catch(ignore)}>
        Show in folder
      </Button>
      {!isOpen && (
        <Button variant="outline" size="sm" onClick={onOpen}>
          Open
        </Button>
      )}
    </li>
  );
}

export function ProjectFolderList({ loading, workspace, projects, openPath, onOpen }: ProjectFolderListProps) {
  let body;
  if (loading) body = <p className="px-4 py-6 text-sm text-ink-500">Looking…</p>;
  else if (!workspace)
    body = <p className="px-4 py-6 text-sm text-ink-500">Choose a folder above to see what is in it.</p>;
  else if (projects.length === 0) {
    body = (
      <p className="px-4 py-6 text-sm text-ink-500">
        Nothing here yet. New project builds the folder structure for one.
      </p>
    );
  } else {
    body = (
      <ul className="divide-y divide-ink-100">
        {projects.map((folder) => (
          <Row key={folder.path} folder={folder} isOpen={folder.path === openPath} onOpen={() => onOpen(folder)} />
        ))}
      </ul>
    );
  }
  return (
    <section className="rounded-xl border border-ink-100 bg-white">
      <h2 className="border-b border-ink-100 px-4 py-2.5 font-mono text-[10px] tracking-[0.12em] text-ink-400 uppercase">
        {projectCount(projects.length)}
      </h2>
      {body}
    </section>
  );
}
