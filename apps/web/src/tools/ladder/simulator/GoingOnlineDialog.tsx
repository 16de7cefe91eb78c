// The going-online sequence before a run: five timed steps, each logged once;
// Escape cancels until the sequence is done.

import { Check, Plug } from "lucide-react";
import { useMemo } from "react";
import { onlineSchedule, onlineSteps } from "@kirv/ladder";
import { useKeyLayer } from "../../../ui/useKeyLayer";
import { StepList, scrimClass } from "./StepList";
import { useStepTimers } from "./useStepTimers";

export function GoingOnlineDialog({
  open,
  projectName,
  scanMs,
  onLog,
  onDone,
  onCancel,
}: {
  open: boolean;
  projectName: string;
  scanMs: number;
  onLog: (text: string) => void;
  onDone: () => void;
  onCancel: () => void;
}) {
  // A fresh schedule per opening, so a reopened dialog starts from the first step.
  const schedule = useMemo(() => (open ? { ...onlineSchedule } : null), [open]);
  const { index, finished } = useStepTimers(schedule, (n) => onLog(onlineSteps[n]!.text), onDone);
  useKeyLayer(
    (event) => {
      if (event.key !== "Escape") return false;
      onCancel();
      return true;
    },
    { active: open, modal: true },
  );
  if (!open) return null;
  const green = finished;
  return (
    <div role="status" aria-live="polite" className={scrimClass}>
      <div className="w-[400px] max-w-[92vw] space-y-3 rounded-lg bg-white p-5 shadow-xl">
        <div className="flex items-center gap-3">
          <span
            className="flex h-9 w-9 items-center justify-center rounded-md"
            style={green ? { color: "#15803D", background: "#DCFCE7" } : { color: "#2891FF", background: "#EAF3FC" }}
          >
            {green ? <Check size={18} /> : <Plug size={18} />}
          </span>
          <div>
            <h2 className="text-[14px] font-semibold text-ink-900">
              {finished ? "Controller running" : "Going online"}
            </h2>
            <p className="text-[11.5px] text-ink-500">
              {projectName || "Untitled"} · one scan every {scanMs} ms
            </p>
          </div>
        </div>
        <div className="h-[3px] overflow-hidden rounded bg-ink-100">
          <div
            role="progressbar"
            aria-valuenow={Math.round((index / onlineSteps.length) * 100)}
            className="h-full transition-[width] duration-[240ms] ease-out"
            style={{
              width: `${Math.round((index / onlineSteps.length) * 100)}%`,
              background: green ? "#16A34A" : "#2891FF",
            }}
          />
        </div>
        <StepList steps={onlineSteps} index={index} finished={finished} />
        <p className="text-[11px] text-ink-500">
          {finished ? "Every line above is in Messages. Press Escape or Stop to go offline." : "Escape to cancel."}
        </p>
      </div>
    </div>
  );
}
