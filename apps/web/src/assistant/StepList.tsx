// The steps of a run: a spinner while doing, a tick when done, an orange mark when
// failed, a grey dot when skipped; the detail under the label in small monospace.
import { AlertTriangle, Check } from "lucide-react";
import { SpinningMark } from "../ui/SpinningMark";
import type { Step } from "./core/assistantTypes";

function StepMark({ state }: { state: Step["state"] }) {
  switch (state) {
    case "doing":
      return <SpinningMark size={12} className="text-teal-500" />;
    case "done":
      return <Check size={12} className="text-teal-600" aria-hidden />;
    case "failed":
      return <AlertTriangle size={12} className="text-[#B4531A]" aria-hidden />;
    case "skipped":
      return <span aria-hidden className="mx-1 inline-block h-1.5 w-1.5 rounded-full bg-ink-300" />;
  }
}

const LABEL_TONE: Record<Step["state"], string> = {
  doing: "text-ink-800",
  done: "text-ink-700",
  failed: "text-[#7A4A12]",
  skipped: "text-ink-400",
};

export function StepList({ steps }: { steps: readonly Step[] }) {
  if (steps.length === 0) return null;
  return (
    <ol className="mt-1.5 flex flex-col gap-1" aria-label="Steps">
      {steps.map((step) => (
        <li key={step.id} className="flex items-start gap-1.5 text-xs" data-state={step.state}>
          <span className="mt-0.5 flex w-3 justify-center">
            <StepMark state={step.state} />
          </span>
          <span className="min-w-0">
            <span className={LABEL_TONE[step.state]}>{step.label}</span>
            {step.detail && <span className="block font-mono text-[10px] text-ink-400">{step.detail}</span>}
          </span>
        </li>
      ))}
    </ol>
  );
}
