// The /hmi page: the stored HMI applications, a new one, and the designer of the one opened.
import { newApplication, normaliseApplication, type HmiApplication } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useState } from "react";
import { useNavigate } from "react-router";
import { getProject, hmiCreate, hmiGet, hmiList, hmiSave, ladderLoad } from "../../api/commands";
import type { DocRecord } from "../../api/types";
import { errorAsText } from "../../format/errorText";
import { Busy } from "../../pages/Busy";
import { Notice } from "../../pages/Notice";
import { useLoaded } from "../../pages/useLoaded";
import { Button } from "../../ui/Button";
import { HmiDesigner } from "./HmiDesigner";
import { programFromDoc } from "./core/openProgram";

interface Opened {
  readonly record: DocRecord;
  readonly doc: HmiApplication;
  readonly program: LadderProgram | null;
  readonly projectName: string | null;
}

async function open(id: string): Promise<Opened> {
  const record = await hmiGet(id);
  if (record === null) throw new Error("That HMI application no longer exists.");
  let parsed: unknown;
  try {
    parsed = JSON.parse(record.doc);
  } catch {
    parsed = null;
  }
  const [ladder, project] = await Promise.all([
    ladderLoad(record.projectId),
    record.projectId === null ? null : getProject(record.projectId).catch(() => null),
  ]);
  return {
    record,
    doc: normaliseApplication(parsed, record.name),
    program: programFromDoc(ladder?.doc),
    projectName: project?.name ?? null,
  };
}

export function HmiPage() {
  const [listKey, setListKey] = useState(0);
  const list = useLoaded(hmiList, listKey);
  const [opened, setOpened] = useState<Opened | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const navigate = useNavigate();

  const openId = (id: string) => {
    setFailure(null);
    open(id).then(setOpened, (e: unknown) => setFailure(errorAsText(e)));
  };
  const create = async () => {
    setFailure(null);
    try {
      const app = newApplication();
      const record = await hmiCreate(null, app.name, JSON.stringify(app));
      openId(record.id);
    } catch (e) {
      setFailure(errorAsText(e));
    }
  };

  if (opened !== null) {
    return (
      <HmiDesigner
        key={opened.record.id}
        id={opened.record.id}
        initialDoc={opened.doc}
        initialName={opened.record.name}
        program={opened.program}
        projectName={opened.projectName}
        onOpenLadder={() =>
          void navigate(
            opened.record.projectId === null
              ? "/ladder"
              : `/ladder?project=${encodeURIComponent(opened.record.projectId)}`,
          )
        }
        save={({ id, name, doc }) => hmiSave(id, name, JSON.stringify(doc)).catch(() => false)}
        onClose={() => {
          setOpened(null);
          setListKey((k) => k + 1);
        }}
      />
    );
  }
  return (
    <div className="mx-auto max-w-3xl space-y-4 p-6">
      <div className="flex items-center justify-between">
        <h1 className="text-xl font-semibold text-ink-900">HMI/SCADA</h1>
        <Button variant="primary" size="sm" onClick={() => void create()}>
          New HMI application
        </Button>
      </div>
      {failure && <Notice tone="danger">{failure}</Notice>}
      {list.state === "loading" && <Busy text="Loading HMI applications…" />}
      {list.state === "failed" && <Notice tone="danger">{errorAsText(list.reason)}</Notice>}
      {list.state === "ready" && list.value.length === 0 && <Notice tone="empty">No HMI applications yet.</Notice>}
      {list.state === "ready" && (
        <ul className="divide-y divide-ink-100 rounded border border-ink-100 bg-white">
          {list.value.map((r) => (
            <li key={r.id}>
              <button
                className="flex w-full justify-between px-3 py-2 text-left text-sm hover:bg-ink-50"
                onClick={() => openId(r.id)}
              >
                <span>{r.name}</span>
                <span className="text-xs text-ink-500">{r.updatedAt}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
