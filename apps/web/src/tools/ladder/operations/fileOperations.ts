// The project as a file: exported for keeping, imported in place of what is open.
import {
  type EditingState,
  type LogLine,
  type Notice,
  exportProjectFile,
  importProjectFile,
  initialEditing,
  normaliseLoaded,
} from "@kirv/ladder";
import type { EditorStore } from "../core/editorStore";
import type { ConfirmRequest } from "../ConfirmDialog";
import { downloadFile } from "../downloadFile";

export interface FileSources {
  store: EditorStore;
  addLog: (line: LogLine) => void;
  setNotice: (notice: Notice | null) => void;
  setConfirm: (request: ConfirmRequest | null) => void;
}

export function fileOperations({ store, addLog, setNotice, setConfirm }: FileSources) {
  const program = () => store.latest();
  const editing = () => store.getSnapshot().editing;

  const files = {
    exportProject: () => {
      const name = store.getSnapshot().name;
      const file = exportProjectFile(program(), name);
      downloadFile(file.text, file.filename, "application/json");
      addLog({ level: "success", source: "export", text: `Exported “${name}”. This file does not expire.` });
      setNotice({ tone: "ok", text: `Exported “${name}”. Keep the file, it does not expire.` });
    },
    importText: (text: string) => {
      const read = importProjectFile(text);
      if (!read.ok) {
        addLog({ level: "error", source: "import", text: read.error });
        setNotice({ tone: "warn", text: read.error });
        return;
      }
      setConfirm({
        title: "Replace this project?",
        body: `“${read.name}” will replace everything currently in ${store.getSnapshot().name}. Export the current project first if you want to keep it.`,
        confirmLabel: "Replace",
        danger: true,
        onConfirm: () => {
          // Imported programs are normalised as loaded ones are: addresses, unique ids, outputs.
          // The program and its name are one undo step.
          store.dispatch({
            type: "import",
            program: normaliseLoaded(read.program),
            name: read.name,
            editing: { ...editing(), ...clearedPlacement },
          });
          const text = `Imported “${read.name}”.`;
          addLog({ level: "success", source: "import", text });
          setNotice({ tone: "ok", text });
        },
      });
    },
  };

  return files;
}

const clearedPlacement: Partial<EditingState> = {
  selection: initialEditing.selection,
  selectedRung: null,
  caret: null,
  activeRoutineId: null,
};
