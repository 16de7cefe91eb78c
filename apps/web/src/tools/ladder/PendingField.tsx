// A text field whose typing stays pending until Enter or leaving the field commits
// it; a commit that has advice stores nothing, and Escape drops the pending text and
// leaves the field, and goes no further (a window around it stays open).
import { useEffect, useRef, useState } from "react";
import { joinClasses } from "../../ui/joinClasses";

/** How a field's advice reads, straight under the field or in a row of its own. */
export function AdviceLine({ advice, className }: { advice: string; className?: string }) {
  return (
    <span
      role="alert"
      className={joinClasses(
        "border-l-[3px] border-[#E9A69E] bg-[#FBEAE8] px-1 text-[10.5px] text-[#B3382C]",
        className,
      )}
    >
      ⚠ {advice}
    </span>
  );
}

export function PendingField({
  label,
  value,
  placeholder,
  title,
  className,
  adviceFor,
  onCommit,
  disabled,
  onAdvice,
}: {
  label: string;
  value: string;
  placeholder?: string;
  title?: string;
  className?: string;
  /** Why the text cannot be stored, or undefined. */
  adviceFor: (text: string) => string | undefined;
  onCommit: (text: string) => void;
  disabled?: boolean;
  /** Takes the advice to show it elsewhere, such as a row under the field's row; the field then shows none. */
  onAdvice?: (advice: string | undefined) => void;
}) {
  const [pending, setPendingState] = useState<string | null>(null);
  // Read by blur, which may come before the next render.
  const latest = useRef<string | null>(null);
  const setPending = (text: string | null) => {
    latest.current = text;
    setPendingState(text);
  };
  const advice = pending === null ? undefined : adviceFor(pending);
  useEffect(() => onAdvice?.(advice), [advice, onAdvice]);
  const commit = () => {
    const text = latest.current;
    if (text !== null && text !== value && adviceFor(text) === undefined) onCommit(text);
    setPending(null);
  };
  return (
    <span className="flex min-w-0 flex-1 flex-col">
      <input
        aria-label={label}
        aria-invalid={advice !== undefined}
        title={title}
        placeholder={placeholder}
        disabled={disabled}
        value={pending ?? value}
        onChange={(event) => setPending(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key === "Enter") event.currentTarget.blur();
          if (event.key === "Escape") {
            event.stopPropagation();
            setPending(null);
            event.currentTarget.blur();
          }
        }}
        className={joinClasses(
          "w-full min-w-0 rounded border px-1 py-0.5 font-mono text-[11px]",
          advice !== undefined ? "border-[#B3382C] text-[#B3382C]" : "border-ink-200",
          className,
        )}
      />
      {advice !== undefined && !onAdvice && <AdviceLine advice={advice} />}
    </span>
  );
}
