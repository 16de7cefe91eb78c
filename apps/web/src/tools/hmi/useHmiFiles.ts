// The designer's file actions with their running state; each hands its sentence to the message bar.
import type { HmiApplication } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useState } from "react";
import { exportApplicationFile, exportPanel, importApplicationFile, type PanelTarget } from "./hmiFiles";

export interface HmiFilesOptions {
  readonly doc: HmiApplication;
  readonly name: string;
  readonly program: LadderProgram | null;
  readonly target: PanelTarget | null;
  /** Replaces the document as one undoable change; a name from the file becomes the designer's. */
  readonly onImported: (doc: HmiApplication, name: string | null) => void;
  /** The sentence an import or export leaves, or null to clear the last one. */
  readonly onMessage: (message: string | null) => void;
}

export function useHmiFiles({ doc, name, program, target, onImported, onMessage }: HmiFilesOptions) {
  const [exporting, setExporting] = useState(false);

  const exportRunningPanel = async () => {
    if (exporting) return;
    setExporting(true);
    onMessage(null);
    try {
      onMessage(await exportPanel({ doc, program, name }, target));
    } finally {
      setExporting(false);
    }
  };

  const importJson = async (file: File) => {
    const outcome = await importApplicationFile(file, name);
    if (outcome.ok) onImported(outcome.doc, outcome.name);
    onMessage(outcome.message);
  };

  return {
    exporting,
    exportRunningPanel,
    exportJson: () => exportApplicationFile(name, doc),
    importJson,
  };
}

export type HmiFiles = ReturnType<typeof useHmiFiles>;
