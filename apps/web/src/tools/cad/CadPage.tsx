// The CAD page: the stored sheets, the open one pinned in the address, and its editor.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useGuardedNavigate, useLeaveGuard } from "../../app/LeaveGuard";
import { emptyDrawing, type TitleFields } from "@kirv/cad";
import { desktopApi } from "../../api/desktopApi";
import type { DocRecord } from "../../api/types";
import { useProjectFolder } from "../../folder/projectFolderContext";
import { errorAsText } from "../../format/errorText";
import { CadEditor, type CadProjectEntry } from "./CadEditor";
import { generateCadEntities } from "./generateCadEntities";
import { cadStore, sheetRoute } from "./cadStore";
import { openDrawing } from "./openDrawing";
import type { SheetEntry } from "./SheetsPanel";

const UNSAVED_QUESTION = "This sheet has unsaved changes. Leave it and lose them?";

class PageFailure extends Error {}

// A rejected command (plain text) shows the page's sentence; any other failure its own message.
const failureText = (reason: unknown, rejected: string) => (reason instanceof Error ? reason.message : rejected);

interface Loaded {
  sheets: DocRecord[];
  projects: CadProjectEntry[];
}

// The stored sheets and the imported projects; the first "Untitled drawing" is made when there are no sheets.
async function loadOrCreate(): Promise<Loaded> {
  let sheets: DocRecord[];
  let projects: CadProjectEntry[];
  try {
    const [list, imported] = await Promise.all([desktopApi.listCad(), desktopApi.listProjects()]);
    sheets = list;
    projects = imported.map((p) => ({ id: p.id, name: p.name }));
  } catch (reason) {
    throw new PageFailure(failureText(reason, "The saved drawings could not be read."));
  }
  if (sheets.length > 0) return { sheets, projects };
  // Two reads that both find the store empty share one creation.
  creating ??= desktopApi.createCad(null, "Untitled drawing", JSON.stringify(emptyDrawing())).finally(() => {
    creating = null;
  });
  try {
    return { sheets: [await creating], projects };
  } catch (reason) {
    throw new PageFailure(failureText(reason, "A drawing could not be created."));
  }
}

let creating: Promise<DocRecord> | null = null;

export function CadPage() {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const leave = useGuardedNavigate();
  const { project } = useProjectFolder();
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const sheets = loaded?.sheets ?? null;
  const [error, setError] = useState<string | null>(null);
  const unsaved = useRef(false);
  useLeaveGuard("This sheet", () => unsaved.current);
  const onUnsaved = useCallback((value: boolean) => {
    unsaved.current = value;
  }, []);
  const wanted = params.get("id");

  // Each read of the lists is numbered: only the newest one started is shown, so a slow
  // older read never brings back a list without a sheet made since.
  const reads = useRef(0);
  const readLists = useCallback(() => {
    const read = ++reads.current;
    return loadOrCreate().then(
      (list) => read === reads.current && setLoaded(list),
      (reason: unknown) => read === reads.current && setError(errorAsText(reason)),
    );
  }, []);
  const reload = useCallback(() => void readLists(), [readLists]);

  useEffect(() => {
    const read = ++reads.current;
    loadOrCreate().then(
      (list) => read === reads.current && setLoaded(list),
      (reason: unknown) => read === reads.current && setError(errorAsText(reason)),
    );
    // A read still running when the page goes is dropped.
    return () => {
      reads.current += 1;
    };
  }, []);

  // The open sheet: the one in the address when it exists, else the newest. Once open, its id
  // stays in the address, so re-reading the lists never switches sheets under the user.
  const open = useMemo(() => {
    if (!sheets) return undefined;
    return sheets.find((s) => s.id === wanted) ?? sheets[0];
  }, [sheets, wanted]);

  useEffect(() => {
    if (open && open.id !== wanted) navigate(sheetRoute(open.id), { replace: true });
  }, [open, wanted, navigate]);

  const titleFields: TitleFields = useMemo(
    () => ({
      ...(project?.name ? { projectName: project.name } : {}),
      ...(project?.code ? { projectNumber: project.code } : {}),
      ...(project?.client ? { client: project.client } : {}),
    }),
    [project],
  );

  const openSheet = useCallback(
    async (id: string) => {
      if (unsaved.current && !(await window.confirm(UNSAVED_QUESTION))) return;
      navigate(sheetRoute(id));
    },
    [navigate],
  );

  if (error) {
    return (
      <div className="p-6 text-sm">
        <p className="text-red-700">{error}</p>
        <p className="text-ink-500">Drawings are stored on this machine. If this keeps happening, reopen the app.</p>
      </div>
    );
  }
  if (!sheets || !open || open.id !== wanted) return <p className="p-6 text-sm text-ink-500">Loading…</p>;

  const entries: SheetEntry[] = sheets.map((s) => ({ id: s.id, name: s.name, updatedAt: s.updatedAt }));
  const opened = openDrawing(open.doc);
  return (
    <CadEditor
      generate={generateCadEntities}
      key={open.id}
      id={open.id}
      drawing={opened.drawing}
      name={open.name}
      projectId={open.projectId}
      projects={loaded?.projects ?? []}
      navigate={leave}
      titleFields={titleFields}
      sheets={entries}
      store={cadStore}
      onUnsaved={onUnsaved}
      onChanged={reload}
      onOpenSheet={(id) => void openSheet(id)}
      onNewSheet={async () => {
        try {
          const { id } = await cadStore.create({
            name: "New sheet",
            projectId: open.projectId,
            data: { version: 1, layers: [], entities: [] },
          });
          // The list holds the new sheet before the address names it, so it opens rather than the newest.
          await readLists();
          await openSheet(id);
        } catch {
          // A sheet that could not be made leaves the set as it was.
        }
      }}
      onDeleteSheet={async (sheet) => {
        if (!(await window.confirm(`Delete the sheet "${sheet.name}"? This cannot be undone.`))) return;
        await cadStore.remove(sheet.id);
        if (sheet.id === open.id) {
          unsaved.current = false;
          const next = sheets.find((s) => s.id !== sheet.id);
          navigate(next ? sheetRoute(next.id) : "/cad");
        }
        reload();
      }}
    />
  );
}
