// An imported controller project: summary, counts, chat link, manifest preview, delete.
import { useState } from "react";
import { Link, useNavigate, useSearchParams } from "react-router";
import { Trash2 } from "lucide-react";
import { deleteProject, getProject } from "../api/commands";
import type { ProjectSummary } from "../api/types";
import { errorMessage } from "../format/errorText";
import { kilobytes } from "../format/sizes";
import { localeDateTime } from "../format/timestamps";
import { Button } from "../ui/Button";
import { Busy } from "./Busy";
import { Notice } from "./Notice";
import { PageColumn } from "./PageColumn";
import { manifestLines } from "./project/manifestLines";
import { useLoaded } from "./useLoaded";

function NotFound() {
  return (
    <div className="flex flex-col items-start gap-3">
      <p className="text-sm text-ink-700">Project not found.</p>
      <Link to="/" className="text-sm font-medium text-teal-600 hover:text-teal-700">
        ← Back
      </Link>
    </div>
  );
}

function Counter({ label, value }: { label: string; value: number }) {
  return (
    <div className="rounded-lg border border-ink-100 bg-white px-4 py-3">
      <div className="font-mono text-[10px] tracking-[0.12em] text-ink-400 uppercase">{label}</div>
      <div className="mt-1 text-2xl font-semibold text-ink-900 tabular-nums">{value}</div>
    </div>
  );
}

function deleteQuestion(project: ProjectSummary): string {
  return (
    `Delete "${project.name}" from KIRV? Its stored summary and manifest are removed. ` +
    "The file you imported is not touched."
  );
}

function ProjectView({ project }: { project: ProjectSummary }) {
  const navigate = useNavigate();
  const [deleting, setDeleting] = useState(false);

  const remove = async () => {
    if (!(await window.confirm(deleteQuestion(project)))) return;
    setDeleting(true);
    try {
      await deleteProject(project.id);
      navigate("/");
    } catch (reason) {
      setDeleting(false);
      window.alert(errorMessage(reason, "delete failed"));
    }
  };

  const lines = manifestLines(project.manifest);
  return (
    <div className="flex flex-col gap-8">
      <header className="flex items-start justify-between gap-4">
        <div className="min-w-0">
          <nav className="text-xs text-ink-400" aria-label="Trail">
            <Link to="/" className="hover:text-ink-700">
              Projects
            </Link>{" "}
            / <span className="text-ink-600">{project.name}</span>
          </nav>
          <h1 className="mt-1 truncate text-2xl font-semibold text-ink-900">{project.name}</h1>
          <p className="mt-1 text-sm text-ink-500">
            {project.vendor} · {project.sourceFilename} · {kilobytes(project.sizeBytes)} KB · parsed{" "}
            {localeDateTime(project.parsedAt)}
          </p>
        </div>
        <Button variant="outline" onClick={remove} disabled={deleting}>
          <Trash2 size={16} aria-hidden />
          Delete
        </Button>
      </header>

      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Counter label="Routines" value={project.routineCount} />
        <Counter label="Tags" value={project.tagCount} />
        <Counter label="UDTs" value={project.udtCount} />
        <Counter label="AOIs" value={project.aoiCount} />
      </div>

      <section className="flex items-center justify-between gap-6 rounded-xl border border-teal-100 bg-teal-50 p-5">
        <div>
          <h2 className="text-base font-semibold text-ink-900">Chat about this project</h2>
          <p className="mt-1 text-sm text-ink-600">
            Local chat against your Ollama, grounded in this project's routines and tags. Air- gapped, nothing leaves
            the machine.
          </p>
        </div>
        <Button variant="primary" asChild>
          <Link to={`/chat?project=${encodeURIComponent(project.id)}`}>Open chat</Link>
        </Button>
      </section>

      <section>
        <h2 className="text-base font-semibold text-ink-900">Manifest preview</h2>
        <div className="mt-3 flex flex-col gap-2 rounded-lg border border-ink-100 bg-ink-50/40 p-4 font-mono text-xs text-ink-700">
          {lines.map((line) => (
            <p key={line.label} className="break-words">
              <span className="font-semibold text-ink-900">{line.label}</span> {line.text}
            </p>
          ))}
        </div>
      </section>
    </div>
  );
}

function ProjectById({ id }: { id: string }) {
  const project = useLoaded(() => getProject(id), id);
  if (project.state === "loading") return <Busy text="Loading…" />;
  if (project.state === "failed") return <Notice tone="danger">{errorMessage(project.reason, "fetch failed")}</Notice>;
  if (!project.value) return <NotFound />;
  return <ProjectView project={project.value} />;
}

export function ProjectPage() {
  const [params] = useSearchParams();
  const id = params.get("id");
  return <PageColumn>{id ? <ProjectById id={id} /> : <NotFound />}</PageColumn>;
}
