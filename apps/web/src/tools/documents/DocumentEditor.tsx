// The editor of one markdown document: title, view modes, live preview, Save
// (button, Ctrl+S or Cmd+S) and exports. It keeps the saved pair to know what is unsaved.
import { memo, useDeferredValue, useEffect, useMemo, useRef, useState } from "react";
import { useLeaveGuard } from "../../app/LeaveGuard";
import { FileText } from "lucide-react";
import { blockReader } from "@kirv/documents";
import { errorMessage } from "../../format/errorText";
import { Button } from "../../ui/Button";
import { joinClasses } from "../../ui/joinClasses";
import type { ExportFormat, ExportResult } from "./documentExport";

export type ViewMode = "edit" | "split" | "preview";

export interface ExportSettings {
  label: string;
  formats: readonly ExportFormat[];
  run: (format: ExportFormat, text: string) => Promise<ExportResult>;
}

export interface DocumentEditorProps {
  id: string;
  title: string;
  text: string;
  abbr?: string;
  save: (title: string, text: string) => Promise<boolean>;
  exports: ExportSettings;
}

const MODES: Array<[ViewMode, string]> = [
  ["edit", "Edit"],
  ["split", "Split"],
  ["preview", "Preview"],
];

const STATUS_MS = 2500;
// A failed save's reason stays longer: it is read, not glanced at.
const FAILURE_MS = 8000;

// The preview's look: the fragment carries no classes of its own but these.
const SHEET =
  "mx-auto max-w-[48rem] rounded-lg bg-white px-10 py-8 text-sm leading-relaxed text-ink-800 shadow-sm " +
  "[&_h1]:mb-3 [&_h1]:text-2xl [&_h1]:font-semibold [&_h1]:text-ink-900 " +
  "[&_h2]:mt-6 [&_h2]:mb-2 [&_h2]:border-b [&_h2]:border-ink-100 [&_h2]:pb-1 [&_h2]:text-lg [&_h2]:font-semibold " +
  "[&_h3]:mt-4 [&_h3]:mb-1 [&_h3]:font-semibold [&_h4]:font-semibold [&_p]:my-1.5 " +
  "[&_ul]:my-1.5 [&_ul]:list-disc [&_ul]:pl-5 [&_blockquote]:my-2 [&_blockquote]:border-l-2 " +
  "[&_blockquote]:border-teal-500 [&_blockquote]:pl-3 [&_blockquote]:text-ink-500 [&_hr]:my-4 [&_hr]:border-ink-100 " +
  "[&_code]:rounded [&_code]:bg-ink-50 [&_code]:px-1 [&_code]:font-mono [&_code]:text-xs " +
  "[&_.table-wrap]:my-3 [&_.table-wrap]:overflow-x-auto [&_table]:w-full [&_table]:border-collapse [&_table]:text-xs " +
  "[&_th]:border [&_th]:border-ink-100 [&_th]:bg-ink-50 [&_th]:px-2 [&_th]:py-1 [&_th]:text-left " +
  "[&_td]:border [&_td]:border-ink-100 [&_td]:px-2 [&_td]:py-1";

export function DocumentEditor({ title: startTitle, text: startText, abbr, save, exports }: DocumentEditorProps) {
  const [title, setTitle] = useState(startTitle);
  const [text, setText] = useState(startText);
  const [mode, setMode] = useState<ViewMode>("split");
  const [saving, setSaving] = useState(false);
  const [status, setStatus] = useState<string | null>(null);
  const [exportMessage, setExportMessage] = useState<string | null>(null);
  const [saved, setSaved] = useState({ title: startTitle, text: startText });
  const dirty = title !== saved.title || text !== saved.text;
  // The preview follows the text at its own pace: typing is never held up by it.
  const shown = useDeferredValue(text);

  const statusTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(statusTimer.current), []);

  const runSave = async () => {
    setSaving(true);
    setStatus(null);
    // A refusal carries the back end's reason.
    let problem: string | null = null;
    try {
      if (!(await save(title, text))) problem = "the project folder did not take it";
    } catch (reason) {
      problem = errorMessage(reason, "no reason was given");
    }
    if (problem === null) setSaved({ title, text });
    setStatus(problem === null ? "Saved" : `Could not save: ${problem}`);
    setSaving(false);
    clearTimeout(statusTimer.current);
    statusTimer.current = setTimeout(() => setStatus(null), problem === null ? STATUS_MS : FAILURE_MS);
  };

  // The latest state for the key handler, which is bound once.
  const latest = useRef({ dirty, saving, runSave });
  useEffect(() => {
    latest.current = { dirty, saving, runSave };
  });
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "s") return;
      event.preventDefault();
      if (latest.current.dirty && !latest.current.saving) void latest.current.runSave();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  useLeaveGuard("This document", dirty);

  const runExport = async (format: ExportFormat) => {
    try {
      const { path, note } = await exports.run(format, text);
      setExportMessage(note ? `Saved to ${path}. ${note}` : `Saved to ${path}`);
    } catch (reason) {
      setExportMessage(errorMessage(reason, "Could not save that."));
    }
  };

  const showEditor = mode !== "preview";
  const showPreview = mode !== "edit";

  return (
    <div className="flex h-full min-h-0 flex-col">
      {exportMessage && (
        <p role="status" title={exportMessage} className="truncate bg-ink-50 px-4 py-1.5 text-xs text-ink-600">
          {exportMessage}
        </p>
      )}
      <div className="flex flex-wrap items-center gap-2 border-b border-ink-100 bg-white px-4 py-2">
        {abbr && <span className="rounded bg-ink-100 px-1.5 py-0.5 font-mono text-[10px] text-ink-600">{abbr}</span>}
        {/* The title keeps a usable width: in a narrow window the buttons move to a second row. */}
        <input
          aria-label="Title"
          value={title}
          onChange={(event) => setTitle(event.target.value)}
          className="min-w-48 flex-[1_1_16rem] bg-transparent font-[family-name:var(--font-display)] text-[14px] font-bold text-ink-900 outline-none"
        />
        <div className="flex gap-1">
          {MODES.map(([value, label]) => (
            <Button
              key={value}
              size="sm"
              variant={mode === value ? "default" : "ghost"}
              aria-pressed={mode === value}
              onClick={() => setMode(value)}
            >
              {label}
            </Button>
          ))}
        </div>
        <div className="flex gap-1">
          {exports.formats.map((format) => {
            const label = format.toUpperCase();
            return (
              <Button
                key={format}
                size="sm"
                variant="outline"
                title={`${exports.label} as ${label}`}
                onClick={() => void runExport(format)}
              >
                {format === "pdf" && <FileText size={14} aria-hidden />}
                {label}
              </Button>
            );
          })}
        </div>
        <span data-testid="save-status" className="ml-auto min-w-0 text-xs break-words text-ink-500">
          {status ?? (dirty && <span className="text-warning">Unsaved</span>)}
        </span>
        <Button size="sm" variant="primary" disabled={!dirty || saving} onClick={() => void runSave()}>
          {saving ? "Saving" : "Save"}
        </Button>
      </div>
      <div className="flex min-h-0 flex-1">
        {showEditor && (
          <textarea
            aria-label="Markdown"
            value={text}
            spellCheck={false}
            onChange={(event) => setText(event.target.value)}
            placeholder="Markdown. Headings with #, tables with pipes, bullets with a dash."
            className={joinClasses(
              "min-h-0 resize-none bg-white p-4 font-mono text-[12.5px] leading-relaxed text-ink-900 outline-none",
              showPreview ? "w-1/2 border-r border-ink-100" : "w-full",
            )}
          />
        )}
        {showPreview && (
          <div className={joinClasses("min-h-0 overflow-y-auto bg-ink-50 p-6", showEditor ? "w-1/2" : "w-full")}>
            {shown.trim() === "" ? (
              <p className="text-center text-sm text-ink-400">Nothing to preview yet.</p>
            ) : (
              <Preview text={shown} />
            )}
          </div>
        )}
      </div>
    </div>
  );
}

// One block of the preview. Safe to inject: its HTML escapes every piece of the text before adding tags.
// Blocks out of view are neither laid out nor painted until they scroll near.
const OFF_SCREEN: React.CSSProperties = { contentVisibility: "auto", containIntrinsicSize: "auto 1.75rem" };
const PreviewBlock = memo(function PreviewBlock({ html }: { html: string }) {
  return <div style={OFF_SCREEN} dangerouslySetInnerHTML={{ __html: html }} />;
});

// The preview, one element per block keyed by its HTML: an edit redraws the blocks it changed
// and leaves the rest of the page as it was.
const Preview = memo(function Preview({ text }: { text: string }) {
  const [read] = useState(blockReader);
  const blocks = useMemo(() => {
    const seen = new Map<string, number>();
    return read(text).map((html) => {
      const n = (seen.get(html) ?? 0) + 1;
      seen.set(html, n);
      return { key: `${n}:${html}`, html };
    });
  }, [read, text]);
  return (
    <div data-testid="preview" className={SHEET}>
      {blocks.map((b) => (
        <PreviewBlock key={b.key} html={b.html} />
      ))}
    </div>
  );
});
