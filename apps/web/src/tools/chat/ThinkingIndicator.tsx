// The waiting line before the first piece of a reply arrives.
import { useEffect, useState } from "react";
import { SpinningMark } from "../../ui/SpinningMark";

const LABELS: Array<[number, string]> = [
  [20000, "Waiting on the provider"],
  [9000, "Still going, free models can be slow"],
  [3500, "Working through the logic"],
  [0, "Thinking"],
];

/** The label for the time since the indicator appeared. */
export function thinkingLabel(elapsedMs: number): string {
  return LABELS.find(([from]) => elapsedMs >= from)![1];
}

export function ThinkingIndicator() {
  const [since] = useState(() => Date.now());
  const [label, setLabel] = useState(() => thinkingLabel(0));
  useEffect(() => {
    const timer = setInterval(() => setLabel(thinkingLabel(Date.now() - since)), 500);
    return () => clearInterval(timer);
  }, [since]);
  return (
    <div className="flex items-center gap-2 text-sm text-ink-500">
      <SpinningMark size={14} className="text-teal-500" label="KIRV is generating a reply." />
      <span aria-hidden>{label}</span>
    </div>
  );
}
