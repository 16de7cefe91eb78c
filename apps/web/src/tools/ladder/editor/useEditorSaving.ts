// Saving the program: the autosave, the question on leaving with unsaved work, and
// the commands that save first (another tool's page, the PDF printout).
import { useCallback, useMemo } from "react";
import { saveDigest } from "@kirv/ladder";
import { unprintedNote } from "@kirv/pdf/note";
import { useLeaveGuard } from "../../../app/LeaveGuard";
import { errorMessage } from "../../../format/errorText";
import type { CrossLink } from "../Toolbar";
import { useAutosave } from "../useAutosave";
import type { LoadedProps } from "./editorProps";
import type { EditorSession } from "./useEditorSession";

export function useEditorSaving(props: LoadedProps, session: EditorSession) {
  const { projectId, storage, navigate } = props;
  const { store, doc, program, latest, ops, sim } = session;
  const currentName = useCallback(() => store.getSnapshot().name, [store]);

  const digest = useMemo(() => saveDigest(program, doc.name), [program, doc.name]);
  const save = useAutosave({
    projectId,
    storage,
    latest,
    name: currentName,
    digest,
    running: sim.state.running,
    onSaved: () =>
      ops.addLog({
        level: "success",
        source: "save",
        text: storage.retentionNote ? `Saved. ${storage.retentionNote}` : "Saved.",
      }),
  });

  useLeaveGuard("This program", save.unsaved, save.saveNow);

  const followLink = async (link: CrossLink) => {
    await save.saveNow();
    if (navigate) navigate(link.href);
    else window.location.assign(link.href);
  };

  const exportPdf = async () => {
    await save.saveNow();
    let printed: { filename: string; unprinted: string[] };
    try {
      // The PDF library and its faces load with the first printout.
      const { exportProgramPdf } = await import("../exportProgramPdf");
      printed = exportProgramPdf(store.latest(), store.getSnapshot().name);
    } catch (error) {
      ops.addLog({
        level: "error",
        source: "export",
        text: `Could not export the PDF: ${errorMessage(error, "the printout failed")}.`,
      });
      return;
    }
    const { filename, unprinted } = printed;
    const note = unprintedNote(unprinted);
    ops.addLog({
      level: note ? "warning" : "success",
      source: "export",
      text: note ? `Exported ${filename}. ${note}` : `Exported ${filename}.`,
    });
  };

  return {
    save,
    saveNow: () => void save.saveNow(),
    followLink: (link: CrossLink) => void followLink(link),
    exportPdf: () => void exportPdf(),
  };
}

export type EditorSaving = ReturnType<typeof useEditorSaving>;
