// The ladder editor for one owner: loads the stored program (normalised), or starts
// a new one, and then hands it to the editor proper.
import { useEffect, useState } from "react";
import { Loader2 } from "lucide-react";
import { type LadderProgram, newProgram, normaliseWithNotes, repairSummary } from "@kirv/ladder";
import type { LadderEditorProps } from "./editor/editorProps";
import { LoadedEditor } from "./LoadedEditor";

export type { BottomDockProps, LadderEditorProps } from "./editor/editorProps";

interface Opened {
  program: LadderProgram;
  name: string;
  missing: boolean;
  repairs: string;
}

export function LadderEditor(props: LadderEditorProps) {
  const { projectId, storage } = props;
  const [opened, setOpened] = useState<Opened | null>(null);

  useEffect(() => {
    let current = true;
    storage
      .load(projectId)
      .catch(() => null)
      .then((stored) => {
        if (!current) return;
        if (stored === null) {
          setOpened({ program: newProgram(), name: "Untitled", missing: true, repairs: "" });
          return;
        }
        // A damaged program is repaired here, before any view sees it; what changed is said on the page.
        const { program, notes, refused } = normaliseWithNotes(stored.program);
        const name = refused === undefined ? stored.name : "Untitled";
        setOpened({ program, name, missing: false, repairs: repairSummary(notes, refused) });
      });
    return () => {
      current = false;
    };
  }, [projectId, storage]);

  if (!opened) {
    return (
      <div className="flex h-full items-center justify-center text-sm text-ink-500">
        <Loader2 size={16} className="animate-spin" aria-hidden /> Opening…
      </div>
    );
  }
  return (
    <LoadedEditor
      {...props}
      program={opened.program}
      name={opened.name}
      missing={opened.missing}
      repairs={opened.repairs}
    />
  );
}
