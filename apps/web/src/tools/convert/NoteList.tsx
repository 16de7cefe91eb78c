// Notes of a conversion or of a file read, each with its severity and where it applies.
import type { ConversionNote, NoteSeverity } from "@kirv/ladder";
import { readSummary, reportHeader, severityLabels } from "./core/convertTexts";

const dotColours: Readonly<Record<NoteSeverity, string>> = { manual: "#B4531A", warning: "#C08A2E", info: "#9AA5AF" };
const textColours: Readonly<Record<NoteSeverity, string>> = {
  manual: "text-danger",
  warning: "text-warning",
  info: "text-ink-500",
};

export function NoteList({ notes }: { notes: readonly ConversionNote[] }) {
  return (
    <>
      <h3 className="font-semibold text-ink-900">Conversion report</h3>
      <p className="mt-1 text-ink-600">{reportHeader(notes)}</p>
      <ul className="mt-2 space-y-1.5">
        {notes.map((n, i) => (
          <li key={i} className={textColours[n.severity]}>
            <span className="font-medium">{severityLabels[n.severity]}</span>{" "}
            <span className="text-ink-500">{n.where}</span> {n.message}
          </li>
        ))}
      </ul>
    </>
  );
}

export function ReadNotes({ format, notes }: { format: string | null; notes: readonly ConversionNote[] }) {
  return (
    <details open={notes.some((n) => n.severity === "manual")} className="border-b border-ink-100 px-3 py-1.5 text-xs">
      <summary className="cursor-pointer text-ink-700">{readSummary(format, notes)}</summary>
      <ul className="mt-1 max-h-40 space-y-1 overflow-auto">
        {notes.map((n, i) => (
          <li key={i} className="flex items-baseline gap-1.5">
            <span
              className="inline-block h-2 w-2 shrink-0 rounded-full"
              style={{ background: dotColours[n.severity] }}
            />
            <span className="text-ink-500">{n.where}</span>
            <span>{n.message}</span>
          </li>
        ))}
      </ul>
    </details>
  );
}
