// The Messages panel: what compile, transfer, saving and the simulator reported,
// newest first, with a filter by level and repeats shown as a count.
import { useState } from "react";
import type { LogLevel } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import type { LogEntry } from "./core/messageLog";

const tone: Record<LogLevel, string> = {
  info: "text-ink-700",
  success: "text-success",
  warning: "text-[#B45309]",
  error: "text-[#B3382C]",
};

const pill: Record<LogLevel, string> = {
  info: "bg-ink-50 text-ink-700",
  success: "bg-[#DCFCE7] text-success",
  warning: "bg-[#FEF3C7] text-[#B45309]",
  error: "bg-[#FDE8E6] text-[#B3382C]",
};

type Filter = "all" | "error" | "warning" | "info";

const filters: readonly { id: Filter; label: string; levels: readonly LogLevel[] }[] = [
  { id: "all", label: "All", levels: ["error", "warning", "info", "success"] },
  { id: "error", label: "Errors", levels: ["error"] },
  { id: "warning", label: "Warnings", levels: ["warning"] },
  { id: "info", label: "Info", levels: ["info", "success"] },
];

const two = (n: number) => String(n).padStart(2, "0");
const clock = (at: number) => {
  const d = new Date(at);
  return `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
};

export function MessageLog({ entries, onClear }: { entries: readonly LogEntry[]; onClear: () => void }) {
  const [filter, setFilter] = useState<Filter>("all");
  const active = filters.find((f) => f.id === filter) ?? filters[0]!;
  const shown = entries.filter((e) => active.levels.includes(e.level));
  return (
    <div className="flex flex-col">
      <div className="flex h-6 items-center gap-1 border-b border-ink-100 px-2 text-[11px]">
        {filters.map((f) => {
          const sum = entries.filter((e) => f.levels.includes(e.level)).reduce((n, e) => n + e.count, 0);
          return (
            <button
              key={f.id}
              type="button"
              aria-pressed={f.id === filter}
              className={joinClasses("rounded px-1.5", f.id === filter ? "bg-teal-600 text-white" : "text-ink-600")}
              onClick={() => setFilter(f.id)}
            >
              {f.label}
              {sum > 0 ? ` ${sum}` : ""}
            </button>
          );
        })}
        <button
          type="button"
          title="Clear the log"
          aria-label="Clear the log"
          className="ml-auto px-1 text-ink-500 disabled:opacity-40"
          disabled={entries.length === 0}
          onClick={onClear}
        >
          ✕
        </button>
      </div>
      {entries.length === 0 ? (
        <p className="p-3 text-xs text-ink-500">
          Nothing yet. Compile results, warnings, errors and controller faults appear here.
        </p>
      ) : shown.length === 0 ? (
        <p className="p-3 text-xs text-ink-500">No {filter} messages.</p>
      ) : (
        <ol data-tour="panel-messages" aria-label="Messages" className="flex flex-col font-mono text-[10.5px]">
          {shown.map((entry) => (
            <li
              key={entry.id}
              data-level={entry.level}
              className={joinClasses("flex gap-2 border-b border-ink-50 px-2 py-0.5", tone[entry.level])}
            >
              <span className="text-ink-400">{clock(entry.at)}</span>
              <span className="min-w-[62px] shrink-0 text-ink-500">{entry.source}</span>
              <span>{entry.text}</span>
              {entry.count > 1 && (
                <span data-testid="log-count" className={joinClasses("rounded-full px-1.5", pill[entry.level])}>
                  ×{entry.count}
                </span>
              )}
            </li>
          ))}
        </ol>
      )}
    </div>
  );
}
