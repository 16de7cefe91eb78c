// A download or upload shown as timed steps; it cannot be cancelled, and the
// program change it shows has already happened.

import { Check, Download, Upload } from "lucide-react";
import { useMemo } from "react";
import { type TransferKind, transferSchedule, transferSteps } from "@kirv/ladder";
import { StepList, scrimClass } from "./StepList";
import { TransferPicture } from "./TransferPicture";
import { useStepTimers } from "./useStepTimers";

const titles: Record<TransferKind, [string, string]> = {
  download: ["Downloading to the controller", "Download complete"],
  upload: ["Uploading from the controller", "Uploaded from the controller"],
};

export function TransferOverlay({
  kind,
  projectName,
  onDone,
}: {
  kind: TransferKind | null;
  projectName: string;
  onDone: () => void;
}) {
  const schedule = useMemo(() => (kind ? transferSchedule(kind) : null), [kind]);
  const { index, finished } = useStepTimers(schedule, () => undefined, onDone);
  if (!kind) return null;
  const steps = transferSteps[kind];
  const percent = finished ? 100 : Math.round((index / steps.length) * 100);
  const Icon = finished ? Check : kind === "download" ? Download : Upload;
  return (
    <div role="status" aria-live="polite" className={scrimClass}>
      <div className="w-[420px] max-w-[92vw] space-y-3 rounded-lg bg-white p-5 shadow-xl">
        <TransferPicture kind={kind} progress={percent / 100} finished={finished} />
        <div className="flex items-center gap-3">
          <span
            className="flex h-9 w-9 items-center justify-center rounded-md"
            style={finished ? { color: "#15803D", background: "#DCFCE7" } : { color: "#2891FF", background: "#EAF3FC" }}
          >
            <Icon size={18} />
          </span>
          <div>
            <h2 className="text-[14px] font-semibold text-ink-900">{titles[kind][finished ? 1 : 0]}</h2>
            <p className="text-[11.5px] text-ink-500">{projectName || "Untitled"}</p>
          </div>
        </div>
        <div className="h-1 overflow-hidden rounded bg-ink-100">
          <div
            className="h-full transition-[width] duration-[320ms] ease-out"
            style={{ width: `${percent}%`, background: finished ? "#16A34A" : "#2891FF" }}
          />
        </div>
        <StepList steps={steps} index={index} finished={finished} />
      </div>
    </div>
  );
}
