// The Messages panel: what compile, transfer, saving and the simulator reported.
import type { LogLine } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";

export interface LogEntry extends LogLine {
  at: Date;
  id: number;
}

const tone: Record<LogLine["level"], string> = {
  info: "text-ink-700",
  success: "text-success",
  warning: "text-[#B45309]",
  error: "text-[#B3382C]",
};

export function MessageLog({ entries }: { entries: readonly LogEntry[] }) {
  if (entries.length === 0) return <p className="p-3 text-xs text-ink-500">Nothing reported yet.</p>;
  return (
    <ol data-tour="panel-messages" aria-label="Messages" className="flex flex-col font-mono text-[11px]">
      {entries.map((entry) => (
        <li key={entry.id} className={joinClasses("flex gap-2 border-b border-ink-50 px-2 py-0.5", tone[entry.level])}>
          <span className="text-ink-400">{entry.at.toLocaleTimeString()}</span>
          <span className="w-16 shrink-0 text-ink-500">{entry.source}</span>
          <span>{entry.text}</span>
        </li>
      ))}
    </ol>
  );
}
