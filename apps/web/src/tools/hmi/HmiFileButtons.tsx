// The toolbar's file buttons: the running panel, the application file out and in, trend runs.
import { useRef } from "react";
import { HiddenFileInput } from "./HiddenFileInput";
import type { HmiFiles } from "./useHmiFiles";

const TOOL = "rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50";

export function HmiFileButtons({ files, targetLabel }: { files: HmiFiles; targetLabel: string | null }) {
  const picker = useRef<HTMLInputElement>(null);
  return (
    <>
      <button
        className={TOOL}
        disabled={files.exporting}
        title={targetLabel ?? "Download the panel"}
        onClick={() => void files.exportRunningPanel()}
      >
        {files.exporting ? "Exporting panel…" : "Export as a running panel…"}
      </button>
      <button className={TOOL} onClick={files.exportJson}>
        Export JSON
      </button>
      <button className={TOOL} onClick={() => picker.current?.click()}>
        Import JSON…
      </button>
      <HiddenFileInput
        ref={picker}
        accept=".json,application/json"
        label="Application file"
        onFile={(file) => void files.importJson(file)}
      />
      {files.hasRecordedRuns && (
        <button className={TOOL} onClick={files.exportTrendRuns}>
          Export trend run CSV
        </button>
      )}
      {files.message && (
        <span role="status" className="text-xs text-ink-700">
          {files.message}
          <button className="ml-1 text-ink-500" aria-label="Dismiss" onClick={files.dismiss}>
            ×
          </button>
        </span>
      )}
    </>
  );
}
