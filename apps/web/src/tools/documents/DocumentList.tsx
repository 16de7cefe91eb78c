// The documents of the open project folder and the templates to start one from.
import { FileText, LayoutTemplate } from "lucide-react";
import { DOCUMENT_TEMPLATES, type DocumentTemplate } from "@kirv/documents";
import { SpinningMark } from "../../ui/SpinningMark";
import type { DocumentEntry } from "./documentEntries";

export interface DocumentListProps {
  entries: DocumentEntry[] | null;
  busy: boolean;
  onOpen: (entry: DocumentEntry) => void;
  onCreate: (template: DocumentTemplate) => void;
}

export function DocumentList({ entries, busy, onOpen, onCreate }: DocumentListProps) {
  return (
    <>
      <section className="mt-8">
        <h2 className="font-mono text-[10px] tracking-[0.12em] text-ink-400 uppercase">
          {entries === null ? "In this project" : `${entries.length} in this project`}
        </h2>
        {entries === null ? (
          <p className="mt-2 text-sm text-ink-500">Reading…</p>
        ) : entries.length === 0 ? (
          <p className="mt-2 text-sm text-ink-500">
            None yet. Start one from a template below and it lands in the right folder.
          </p>
        ) : (
          <ul className="mt-2 flex flex-col divide-y divide-ink-100 rounded-lg border border-ink-100 bg-white">
            {entries.map((entry) => (
              <li key={`${entry.folder}/${entry.filename}`}>
                <button
                  type="button"
                  disabled={busy}
                  onClick={() => onOpen(entry)}
                  className="flex w-full items-center gap-3 px-4 py-2 text-left text-sm hover:bg-ink-50 disabled:opacity-50"
                >
                  <FileText size={16} className="shrink-0 text-ink-400" aria-hidden />
                  <span className="min-w-0 flex-1 truncate text-ink-900">{entry.filename}</span>
                  <span className="shrink-0 font-mono text-xs text-ink-400">{entry.folder}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
      <section className="mt-10">
        <h2 className="text-base font-semibold text-ink-900">Start one from a template</h2>
        <p className="mt-1 text-sm text-ink-500">
          Every one is a working document rather than an outline: the tables, the acceptance criteria and the sign-off
          blocks are already in it.
        </p>
        <div className="mt-4 grid grid-cols-1 gap-2 sm:grid-cols-2">
          {DOCUMENT_TEMPLATES.map((template) => (
            <button
              key={template.slug}
              type="button"
              disabled={busy}
              onClick={() => onCreate(template)}
              className="flex items-start gap-3 rounded-lg border border-ink-100 bg-white p-3 text-left hover:border-ink-200 disabled:opacity-50"
            >
              {busy ? (
                <SpinningMark size={16} className="mt-0.5 text-teal-500" />
              ) : (
                <LayoutTemplate size={16} className="mt-0.5 shrink-0 text-teal-600" aria-hidden />
              )}
              <span className="min-w-0">
                <span className="block text-sm font-medium text-ink-900">{`${template.abbr} \u00b7 ${template.title}`}</span>
                <span className="mt-0.5 block text-xs text-ink-500">{template.summary}</span>
              </span>
            </button>
          ))}
        </div>
      </section>
    </>
  );
}
