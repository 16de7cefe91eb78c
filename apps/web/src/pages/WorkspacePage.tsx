// The workspace: the folder where project folders live, new project folders, the list,
// and the open folder's files. Every failure shows in the page's error line.
import { useState } from "react";
import { FolderOpen, Plus } from "lucide-react";
import { openProjectFolder, pickWorkspace } from "../api/commands";
import type { ProjectFolder } from "../api/types";
import { errorAsText } from "../format/errorText";
import { useProjectFolder } from "../folder/projectFolderContext";
import { Button } from "../ui/Button";
import { PageColumn } from "./PageColumn";
import { NewProjectForm } from "./workspace/NewProjectForm";
import { OpenFolderFiles } from "./workspace/OpenFolderFiles";
import { ProjectFolderList } from "./workspace/ProjectFolderList";
import { ProjectsFolderCard } from "./workspace/ProjectsFolderCard";

const goneFolderText = (folder: ProjectFolder) =>
  `${folder.name} cannot be opened: ${folder.path} was moved or deleted, or has no kirv-project.json any more.`;

export function WorkspacePage() {
  const { workspace, projects, project, loading, open, refresh, setWorkspace } = useProjectFolder();
  const [pickerUp, setPickerUp] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [formOpen, setFormOpen] = useState(false);

  // One picker at a time: every button that shows one is disabled while it is up.
  const withPicker = async <T,>(pick: () => Promise<T>): Promise<T> => {
    setPickerUp(true);
    try {
      return await pick();
    } finally {
      setPickerUp(false);
    }
  };

  const openFolder = async () => {
    try {
      const folder = await withPicker(openProjectFolder);
      if (folder) open(folder);
    } catch (reason) {
      setError(errorAsText(reason));
    }
  };

  const chooseWorkspace = async () => {
    try {
      const dir = await withPicker(pickWorkspace);
      if (dir) setWorkspace(dir);
    } catch (reason) {
      setError(errorAsText(reason));
    }
  };

  // A listed folder may have gone since the list was read: look again before opening it.
  const openListed = async (folder: ProjectFolder) => {
    setError(null);
    const listed = (await refresh()).find((found) => found.path === folder.path);
    if (listed) open(listed);
    else setError(goneFolderText(folder));
  };

  const formTarget = () => withPicker(pickWorkspace).catch(() => null);

  const created = (folder: ProjectFolder) => {
    setFormOpen(false);
    open(folder);
    void refresh();
  };

  return (
    <PageColumn wide>
      <header className="mb-6 flex items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-semibold text-ink-900">Workspace</h1>
          <p className="mt-1 text-sm text-ink-500">
            Every project is a folder on this machine. Back it up, put it on a stick, hand it over.
          </p>
        </div>
        <div className="flex shrink-0 gap-2">
          <Button variant="outline" onClick={openFolder} disabled={pickerUp}>
            <FolderOpen size={16} aria-hidden />
            Open
          </Button>
          <span title={workspace ? undefined : "Choose where projects live first"}>
            <Button onClick={() => setFormOpen(true)} disabled={!workspace}>
              <Plus size={16} aria-hidden />
              New project
            </Button>
          </span>
        </div>
      </header>

      {error && (
        <p role="alert" className="mb-4 rounded-md border border-danger/30 bg-danger/5 px-3 py-2 text-sm text-danger">
          {error}
        </p>
      )}

      <div className="flex flex-col gap-5">
        <ProjectsFolderCard
          workspace={workspace}
          pickerUp={pickerUp}
          onPick={chooseWorkspace}
          onLookAgain={() => {
            setError(null);
            void refresh();
          }}
        />
        {formOpen && workspace && (
          <NewProjectForm
            workspace={workspace}
            pickerUp={pickerUp}
            pickFolder={formTarget}
            onCreated={created}
            onCancel={() => setFormOpen(false)}
          />
        )}
        <ProjectFolderList
          loading={loading}
          workspace={workspace}
          projects={projects}
          openPath={project?.path ?? null}
          onOpen={(folder) => void openListed(folder)}
        />
        {project && <OpenFolderFiles key={project.path} folder={project} />}
      </div>
    </PageColumn>
  );
}
