// The designer's file actions with their running state and the sentence they leave.
import type { HmiApplication, HmiRuntime } from "@kirv/hmi";
import type { LadderProgram } from "@kirv/ladder";
import { useState } from "react";
import {
  exportApplicationFile,
  exportPanel,
  exportTrendRun,
  importApplicationFile,
  type PanelTarget,
} from "./hmiFiles";

export interface HmiFilesOptions {
  readonly doc: HmiApplication;
  readonly name: string;
  readonly program: LadderProgram | null;
  readonly target: PanelTarget | null;
  readonly runtime: HmiRuntime | null;
  /** Replaces the document as one undoable change; a name from the file becomes the designer's. */
  readonly onImported: (doc: HmiApplication, name: string | null) => void;
}

export function useHmiFiles({ doc, name, program, target, runtime, onImported }: HmiFilesOptions) {
  const [exporting, setExporting] = useState(false);
  const [message, setMessage] = useState<string | null>(null);

  const exportRunningPanel = async () => {
    if (exporting) return;
    setExporting(true);
    setMessage(null);
    try {
      setMessage(await exportPanel({ doc, program, name }, target));
    } finally {
      setExporting(false);
    }
  };

  const importJson = async (file: File) => {
    const outcome = await importApplicationFile(file, name);
    if (outcome.ok) onImported(outcome.doc, outcome.name);
    setMessage(outcome.message);
  };

  /** Every trend that has recorded something, one file each. */
  const recorded = doc.trends.flatMap((t) => {
    const recorder = runtime?.recorder(t.id);
    return recorder !== undefined && recorder.entries().length > 0 ? [{ name: t.name, recorder }] : [];
  });
  const exportTrendRuns = () => recorded.forEach((r) => exportTrendRun(r.name, r.recorder));

  return {
    exporting,
    message,
    dismiss: () => setMessage(null),
    exportRunningPanel,
    exportJson: () => exportApplicationFile(name, doc),
    importJson,
    hasRecordedRuns: recorded.length > 0,
    exportTrendRuns,
  };
}

export type HmiFiles = ReturnType<typeof useHmiFiles>;
