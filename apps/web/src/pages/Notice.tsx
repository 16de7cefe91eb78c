// Boxed messages of the pages: a failure, a warning, an empty list.
import type { ReactNode } from "react";
import { joinClasses } from "../ui/joinClasses";

const TONES = {
  danger: "border-danger/30 bg-danger/5 text-danger",
  warning: "border-warning/40 bg-warning/10 text-ink-800",
  empty: "border-dashed border-ink-200 bg-white text-ink-500",
} as const;

export function Notice({
  tone,
  className,
  children,
}: {
  tone: keyof typeof TONES;
  className?: string;
  children: ReactNode;
}) {
  return (
    <div
      role={tone === "empty" ? undefined : "alert"}
      className={joinClasses("rounded-lg border px-4 py-3 text-sm", TONES[tone], className)}
    >
      {children}
    </div>
  );
}
