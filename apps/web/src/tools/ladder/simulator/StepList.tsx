// The ordered steps of a timed sequence: done, current and still to come.

import type { TimedStep } from "@kirv/ladder";
import { joinClasses } from "../../../ui/joinClasses";

export function StepList({
  steps,
  index,
  finished,
}: {
  steps: readonly TimedStep[];
  index: number;
  finished: boolean;
}) {
  return (
    <ol className="space-y-1.5 text-[12px]">
      {steps.map((step, n) => {
        const state = finished || n < index - 1 ? "done" : n === index - 1 ? "current" : "later";
        return (
          <li
            key={step.text}
            data-step={state}
            className={joinClasses(
              "flex items-start gap-2",
              state === "done" && "text-ink-900",
              state === "current" && "font-semibold text-[#1d4ed8]",
              state === "later" && "text-ink-400 opacity-40",
            )}
          >
            <span
              className="mt-1 h-2 w-2 shrink-0 rounded-full"
              style={{ background: state === "done" ? "#16A34A" : state === "current" ? "#2891FF" : "#cbd5e1" }}
            />
            <span>
              {step.text}
              {step.detail && <span className="block text-[11px] font-normal text-ink-500">{step.detail}</span>}
            </span>
          </li>
        );
      })}
    </ol>
  );
}

export const scrimClass =
  "fixed inset-0 z-70 flex items-center justify-center bg-[rgba(15,32,48,0.55)] backdrop-blur-[2px]";
