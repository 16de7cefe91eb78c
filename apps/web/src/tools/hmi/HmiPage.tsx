// The /hmi page: the stored applications and new ones (no id), or the designer
// of the application named by ?id=. ?project= chooses a project on the list.
import { repairApplication, repairMessage, type HmiApplication } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useEffect, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useGuardedNavigate } from "../../app/LeaveGuard";
import { hmiGet, hmiList, hmiSave, ladderLoad, listProjects } from "../../api/commands";
import type { DocRecord } from "../../api/types";
import { useProjectFolder } from "../../folder/projectFolderContext";
import { Busy } from "../../pages/Busy";
import { Notice } from "../../pages/Notice";
import { Button } from "../../ui/Button";
import { HmiAppList } from "./HmiAppList";
import { HmiDesigner } from "./HmiDesigner";
import { appSummary, type AppSummary } from "./core/appSummary";
import { programFromDoc } from "./core/openProgram";
import { generateHmiScreen } from "./generateHmiScreen";
import type { PanelTarget } from "./hmiFiles";

interface Opened {
  readonly record: DocRecord;
  readonly doc: HmiApplication;
  /** What opening repaired, or null. */
  readonly repaired: string | null;
  readonly program: LadderProgram | null;
  readonly projectName: string | null;
}

interface Listed {
  readonly apps: AppSummary[];
  readonly projects: Awaited<ReturnType<typeof listProjects>>;
}

type View =
  | { state: "loading" }
  | { state: "failed"; error: string }
  | { state: "list"; listed: Listed }
  | { state: "open"; opened: Opened };

const messageOr = (e: unknown, fallback: string) => (e instanceof Error ? e.message : fallback);

class Missing extends Error {}

async function loadList(): Promise<Listed> {
  const [records, projects] = await Promise.all([hmiList(), listProjects()]);
  return { apps: records.map((r) => appSummary(r, projects)), projects };
}

async function open(id: string): Promise<Opened> {
  const record = await hmiGet(id);
  if (record === null) throw new Missing("That application is not in this install.");
  let parsed: unknown = null;
  try {
    parsed = JSON.parse(record.doc);
  } catch {
    // Not JSON: repaired into a new application.
  }
  const { doc, notes } = repairApplication(parsed, record.name);
  const [ladder, projects] = await Promise.all([ladderLoad(record.projectId), listProjects()]);
  return {
    record,
    doc,
    repaired:
      parsed === null && record.doc.trim() !== ""
        ? repairMessage(["a document that was not JSON, started afresh (1)"])
        : repairMessage(notes),
    program: programFromDoc(ladder?.doc),
    projectName: projects.find((p) => p.id === record.projectId)?.name ?? null,
  };
}

export function HmiPage() {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  // Moves out of an open application ask first while it holds unsaved changes.
  const leave = useGuardedNavigate();
  const folder = useProjectFolder();
  const id = params.get("id");
  const project = params.get("project");
  const [attempt, setAttempt] = useState(0);
  // The view of the newest query; one loaded for an older query counts as loading.
  const key = `${id ?? ""}|${project ?? ""}|${attempt}`;
  const [shown, setView] = useState<{ key: string; view: View }>({ key: "", view: { state: "loading" } });
  const view: View = shown.key === key ? shown.view : { state: "loading" };

  useEffect(() => {
    let current = true;
    const done = (next: View) => current && setView({ key, view: next });
    if (id !== null) {
      open(id).then(
        (opened) => done({ state: "open", opened }),
        (e: unknown) => done({ state: "failed", error: messageOr(e, "Could not open it.") }),
      );
    } else {
      loadList().then(
        (listed) => {
          const own = project === null ? [] : listed.apps.filter((a) => a.projectId === project);
          if (own.length === 1 && own[0]) {
            if (current) navigate(`/hmi?id=${encodeURIComponent(own[0].id)}`, { replace: true });
          } else done({ state: "list", listed });
        },
        (e: unknown) => done({ state: "failed", error: messageOr(e, "Could not read the local store.") }),
      );
    }
    return () => {
      current = false;
    };
  }, [id, project, navigate, key]);

  const exportTarget: PanelTarget | null = folder.project
    ? {
        label: "Save to project",
        save: async (text, filename) => (await folder.fileInto("panel", filename, text)) ?? filename,
      }
    : null;

  if (view.state === "open") {
    const { record, doc, program, projectName, repaired } = view.opened;
    return (
      <HmiDesigner
        key={record.id}
        id={record.id}
        initialDoc={doc}
        initialName={record.name}
        initialMessage={repaired}
        program={program}
        save={({ id: saveId, name, doc: saved }) => hmiSave(saveId, name, JSON.stringify(saved))}
        onClose={() => leave("/hmi")}
        projectName={projectName}
        onOpenLadder={() =>
          leave(record.projectId === null ? "/ladder" : `/ladder?project=${encodeURIComponent(record.projectId)}`)
        }
        exportTarget={exportTarget}
        generate={generateHmiScreen}
      />
    );
  }
  return (
    <div className="mx-auto max-w-4xl space-y-4 p-6">
      <h1 className="text-xl font-semibold text-ink-900">HMI/SCADA</h1>
      {view.state === "loading" && <Busy text="Loading…" />}
      {view.state === "failed" && (
        <div className="space-y-2">
          <Notice tone="danger">{view.error}</Notice>
          <Button
            size="sm"
            onClick={() => {
              setAttempt((n) => n + 1);
              navigate("/hmi");
            }}
          >
            Back to the list
          </Button>
        </div>
      )}
      {view.state === "list" && (
        <HmiAppList
          apps={view.listed.apps}
          projects={view.listed.projects}
          initialProject={project}
          onCreated={(record) => navigate(`/hmi?id=${encodeURIComponent(record.id)}`)}
        />
      )}
    </div>
  );
}
