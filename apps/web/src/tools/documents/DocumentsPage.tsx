// The documents page: the markdown documents of the open project folder, new ones
// from the templates, and the editor. Documents live only in the project folder.
import { useCallback, useEffect, useState } from "react";
import { Link } from "react-router";
import { useConfirmLeave } from "../../app/LeaveGuard";
import { newDocument, type DocumentTemplate } from "@kirv/documents";
import { listProjectFiles, readFromProject, saveIntoProject } from "../../api/commands";
import type { ProjectFile, ProjectFolder } from "../../api/types";
import { errorMessage } from "../../format/errorText";
import { useProjectFolder } from "../../folder/projectFolderContext";
import { Button } from "../../ui/Button";
import { PageColumn } from "../../pages/PageColumn";
import { DocumentEditor } from "./DocumentEditor";
import { DocumentList } from "./DocumentList";
import { EXPORT_FORMATS, exportDocument } from "./documentExport";
import { baseName, documentEntries, documentTitle, saveName, type DocumentEntry } from "./documentEntries";

interface OpenDocument {
  entry: DocumentEntry;
  text: string;
}

export function DocumentsPage() {
  const { project, loading } = useProjectFolder();
  if (loading) return <p className="p-8 text-sm text-ink-500">Looking…</p>;
  if (!project) return <NoProject />;
  return <ProjectDocuments key={project.path} folder={project} />;
}

function NoProject() {
  return (
    <PageColumn>
      <h1 className="text-2xl font-semibold text-ink-900">Documents</h1>
      <p className="mt-2 text-sm text-ink-600">
        A document belongs to a job. It is written into the project folder, filed where that kind of document goes, so
        it is in the pack that leaves with the machine rather than in a database only this application can read.
      </p>
      <Button asChild variant="primary" className="mt-6">
        <Link to="/workspace">Open a project first</Link>
      </Button>
    </PageColumn>
  );
}

function ProjectDocuments({ folder }: { folder: ProjectFolder }) {
  const [entries, setEntries] = useState<DocumentEntry[] | null>(null);
  const [open, setOpen] = useState<OpenDocument | null>(null);
  const confirmLeave = useConfirmLeave();
  const [error, setError] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  // Reads the list again: when the page opens, after a creation and after each save.
  const showList = useCallback(
    (files: Promise<ProjectFile[]>) =>
      files.then(
        (listed) => setEntries(documentEntries(listed)),
        (reason: unknown) => {
          setEntries([]);
          setError(errorMessage(reason, "The project's documents could not be read."));
        },
      ),
    [],
  );
  const readList = () => showList(listProjectFiles(folder.path));

  useEffect(() => {
    void showList(listProjectFiles(folder.path));
  }, [showList, folder.path]);

  const openEntry = async (entry: DocumentEntry) => {
    if (busy) return;
    setBusy(true);
    try {
      const text = await readFromProject({ project: folder.path, kind: entry.kind, filename: entry.filename });
      if (text === null) throw new Error(`${entry.filename} could not be read.`);
      setOpen({ entry, text });
    } catch (reason) {
      setError(errorMessage(reason, "That document could not be opened."));
    } finally {
      setBusy(false);
    }
  };

  const create = async (template: DocumentTemplate) => {
    if (busy) return;
    setBusy(true);
    setNotice(null);
    try {
      const doc = newDocument(template, folder, new Date());
      if (!doc) throw new Error(`${template.abbr} has no file to write.`);
      const path = await saveIntoProject({
        project: folder.path,
        kind: doc.kind,
        filename: doc.filename,
        contents: doc.text,
      });
      await readList();
      // A register is a CSV file: filed, but not something this editor opens.
      if (doc.format === "csv") setNotice(`Saved to ${path}`);
      else
        setOpen({
          entry: { folder: "", filename: baseName(path), kind: doc.kind, bytes: doc.text.length },
          text: doc.text,
        });
    } catch (reason) {
      setError(errorMessage(reason, "That document could not be created."));
    } finally {
      setBusy(false);
    }
  };

  if (open) {
    const { entry } = open;
    // Save replaces the document's own file; a changed title is saved as a new document beside it.
    // A refusal rejects with the back end's reason, which the editor shows.
    const save = async (title: string, text: string) => {
      const filename = title === documentTitle(entry.filename) ? entry.filename : saveName(title);
      const path = await saveIntoProject({
        project: folder.path,
        kind: entry.kind,
        filename,
        contents: text,
        overwrite: filename === entry.filename,
      });
      if (baseName(path) !== entry.filename) setOpen({ entry: { ...entry, filename: baseName(path) }, text });
      await readList();
      return true;
    };
    return (
      <div className="flex h-full flex-col">
        <div className="flex items-center gap-3 border-b border-ink-100 bg-white px-4 py-2 text-sm">
          <Button size="sm" variant="ghost" onClick={() => void confirmLeave().then((leave) => leave && setOpen(null))}>
            All documents
          </Button>
          <span className="truncate text-ink-500">{`${folder.name} \u00b7 ${entry.folder || entry.kind}`}</span>
        </div>
        <div className="min-h-0 flex-1">
          <DocumentEditor
            key={entry.filename}
            id={entry.filename}
            title={documentTitle(entry.filename)}
            text={open.text}
            save={save}
            exports={{
              label: "Save to project",
              formats: EXPORT_FORMATS,
              run: (format, text) => exportDocument(format, entry, text, folder),
            }}
          />
        </div>
      </div>
    );
  }

  return (
    <PageColumn wide>
      <h1 className="text-2xl font-semibold text-ink-900">Documents</h1>
      <p className="mt-1 text-sm text-ink-500">{`Written into ${folder.name}, filed where each kind belongs.`}</p>
      {error && (
        <p role="alert" className="mt-4 text-sm text-danger">
          {error}
        </p>
      )}
      {notice && (
        <p role="status" className="mt-4 truncate text-sm text-ink-600" title={notice}>
          {notice}
        </p>
      )}
      <DocumentList entries={entries} busy={busy} onOpen={(e) => void openEntry(e)} onCreate={(t) => void create(t)} />
    </PageColumn>
  );
}
