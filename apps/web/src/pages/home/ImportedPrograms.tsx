// The imported controller projects on the home page, with the import button.
import { useState } from "react";
import { Link, useNavigate } from "react-router";
import { Folder, Upload } from "lucide-react";
import { listProjects, pickAndParseProject } from "../../api/commands";
import type { ProjectSummary } from "../../api/types";
import { errorMessage } from "../../format/errorText";
import { localeDate } from "../../format/timestamps";
import { Button } from "../../ui/Button";
import { Notice } from "../Notice";
import { useLoaded } from "../useLoaded";

export const projectHref = (id: string) => `/project?id=${encodeURIComponent(id)}`;

function ProjectRow({ project }: { project: ProjectSummary }) {
  return (
    <Link
      to={projectHref(project.id)}
      className="flex items-center gap-3 rounded-lg border border-ink-100 bg-white px-4 py-3 hover:border-teal-400 hover:bg-teal-500/5"
    >
      <Folder size={18} aria-hidden className="shrink-0 text-teal-600" />
      <div className="min-w-0 flex-1">
        <div className="truncate text-sm font-medium text-ink-900">{project.name}</div>
        <div className="truncate text-xs text-ink-500">
          {project.vendor} · {project.routineCount} routines · {project.tagCount} tags
        </div>
      </div>
      <div className="shrink-0 font-mono text-xs text-ink-400 tabular-nums">{localeDate(project.parsedAt)}</div>
    </Link>
  );
}

function ProjectList() {
  const projects = useLoaded(listProjects);
  if (projects.state === "loading") return <p className="text-sm text-ink-500">Loading…</p>;
  if (projects.state === "failed") return <Notice tone="danger">{errorMessage(projects.reason, "failed")}</Notice>;
  if (projects.value.length === 0) {
    return (
      <Notice tone="empty">
        Nothing imported yet. Click <b>Open program</b> to read an L5X or PLCopen TC6 .xml file.
      </Notice>
    );
  }
  return (
    <div className="flex flex-col gap-2">
      {projects.value.map((project) => (
        <ProjectRow key={project.id} project={project} />
      ))}
    </div>
  );
}

export function ImportedPrograms() {
  const navigate = useNavigate();
  const [importing, setImporting] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const importProgram = async () => {
    setImporting(true);
    setError(null);
    try {
      const summary = await pickAndParseProject();
      if (summary) navigate(projectHref(summary.id));
    } catch (reason) {
      setError(errorMessage(reason, "import failed"));
    } finally {
      setImporting(false);
    }
  };

  return (
    <section className="flex flex-col gap-4">
      <div className="flex items-end justify-between gap-4">
        <div>
          <h2 className="text-base font-semibold text-ink-900">Imported programs</h2>
          <p className="text-sm text-ink-500">
            L5X (Rockwell) and PLCopen TC6 .xml. Read on this machine, nothing uploaded.
          </p>
        </div>
        <Button variant="primary" onClick={importProgram} disabled={importing}>
          <Upload size={16} aria-hidden />
          {importing ? "Importing…" : "Open program"}
        </Button>
      </div>
      {error && (
        <p role="alert" className="text-sm text-danger">
          {error}
        </p>
      )}
      <ProjectList />
    </section>
  );
}
