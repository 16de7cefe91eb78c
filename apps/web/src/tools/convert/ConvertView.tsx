// The convert view: a source, its four conversions as tabs, the report of each, and
// copying, downloading or filing the outputs.
import { useMemo, useRef, useState } from "react";
import {
  type ConversionNote,
  type LadderProgram,
  type RunnableSource,
  conversionTargets,
  convertProgram,
  noteCounts,
  readSourceFile,
  sourceKey,
  workedExamples,
} from "@kirv/ladder";
import { ViewModeButton, WorkbenchRoot, useViewMode } from "../../workbench";
import { downloadFile } from "../ladder/downloadFile";
import { NothingYet, RepairedBanner, SourceSelect, UnreadableBanner } from "../monitor/StoredSources";
import { ConvertAssistant } from "./ConvertAssistant";
import { ConvertOutput } from "./ConvertOutput";
import { NoteList, ReadNotes } from "./NoteList";
import { badgeText } from "./core/convertTexts";
import { errorBanner } from "../../ui/bannerClasses";

export interface ExportTarget {
  label: string;
  /** Files one output and answers where it went. */
  save: (filename: string, text: string) => Promise<string>;
}

export interface ConvertViewProps {
  sources: readonly RunnableSource[];
  broken: readonly string[];
  ladderLink: string;
  exportTarget: ExportTarget | null;
}

interface OpenedSource {
  projectId: null;
  projectName: null;
  name: string;
  program: LadderProgram;
}

export const textPlain = "text/plain;charset=utf-8";
const accept = ".json,.l5x,.xml,application/json,text/xml,application/xml";

function failureText(reason: unknown): string {
  return reason instanceof Error ? reason.message : String(reason);
}

export function ConvertView({ sources, broken, ladderLink, exportTarget }: ConvertViewProps) {
  const view = useViewMode({ key: "kirv.convert.mode.v1" });
  const [selected, setSelected] = useState<string | null>(null);
  const [opened, setOpened] = useState<OpenedSource | null>(null);
  const [active, setActive] = useState<(typeof conversionTargets)[number]["id"]>("st");
  const [error, setError] = useState<{ text: string; remedy?: string } | null>(null);
  const [read, setRead] = useState<{ format: string | null; notes: readonly ConversionNote[] }>({
    format: null,
    notes: [],
  });
  const [saved, setSaved] = useState<string | null>(null);
  const chooser = useRef<HTMLInputElement>(null);

  const current = opened ?? sources.find((s) => sourceKey(s) === selected) ?? sources[0] ?? null;
  const results = useMemo(
    () =>
      current
        ? conversionTargets.map((target) => {
            const result = convertProgram(current.program, target.id);
            return { target, result, counts: noteCounts(result.notes) };
          })
        : [],
    [current],
  );
  const shown = results.find((r) => r.target.id === active) ?? results[0];

  const openFile = async (file: File) => {
    const result = readSourceFile(file.name, await file.text(), new DOMParser());
    if (!result.ok) {
      setError({ text: result.error, ...(result.remedy ? { remedy: result.remedy } : {}) });
      setRead({ format: null, notes: [] });
      return;
    }
    setError(null);
    setRead({ format: result.format, notes: result.notes });
    setOpened({ projectId: null, projectName: null, name: result.name, program: result.program });
  };

  const openExample = () => {
    const example = workedExamples[0]!;
    setError(null);
    setOpened({ projectId: null, projectName: null, name: `${example.name} (example)`, program: example.program });
  };

  const saveOne = async (filename: string, text: string) => {
    if (!exportTarget) return downloadFile(text, filename, textPlain);
    try {
      setSaved(`Saved to ${await exportTarget.save(filename, text)}`);
      setError(null);
    } catch (reason) {
      setError({ text: failureText(reason) });
    }
  };

  const saveAll = async () => {
    if (!exportTarget) {
      for (const { result } of results) downloadFile(result.text, result.filename, textPlain);
      return;
    }
    try {
      await Promise.all(results.map(({ result }) => exportTarget.save(result.filename, result.text)));
      setSaved(`Saved ${results.length} files into the project`);
      setError(null);
    } catch (reason) {
      setError({ text: failureText(reason) });
    }
  };

  return (
    // The report sits at the right edge: the assistant opens docked there, and a docked
    // assistant takes its room from the window's frame rather than covering the report.
    <WorkbenchRoot rootRef={view.ref} immersive={view.immersive}>
      <div className="flex flex-wrap items-center gap-2 border-b border-ink-100 px-3 py-2 text-xs">
        {opened ? (
          <>
            <span className="font-medium text-ink-900">{opened.name}</span>
            <button type="button" className="text-ink-500 underline" onClick={() => setOpened(null)}>
              use a project instead
            </button>
          </>
        ) : (
          <SourceSelect
            sources={sources}
            value={current ? sourceKey(current) : ""}
            onChange={setSelected}
            empty="No saved programs"
          />
        )}
        <button
          type="button"
          className="rounded border border-ink-200 px-2 py-1"
          onClick={() => chooser.current?.click()}
        >
          Open a file
        </button>
        <input
          ref={chooser}
          type="file"
          accept={accept}
          hidden
          aria-label="Program file"
          onChange={(event) => {
            const file = event.target.files?.[0];
            event.target.value = "";
            if (file) void openFile(file);
          }}
        />
        <button type="button" className="rounded border border-ink-200 px-2 py-1" onClick={openExample}>
          Example
        </button>
        <button
          type="button"
          disabled={!current}
          className="rounded bg-ink-900 px-2 py-1 text-white disabled:opacity-40"
          onClick={() => void saveAll()}
        >
          All targets
        </button>
        <ViewModeButton view={view} className="ml-auto" />
      </div>
      {error && (
        <div role="alert" className={errorBanner}>
          <p>{error.text}</p>
          {error.remedy && <p className="mt-1 text-ink-700">{error.remedy}</p>}
        </div>
      )}
      {saved && !error && (
        <p role="status" className="border-b border-ink-100 px-3 py-1.5 text-xs text-ink-600">
          {saved}
        </p>
      )}
      {current && <UnreadableBanner names={broken} />}
      {current && "repairs" in current && <RepairedBanner source={current} />}
      {read.notes.length > 0 && <ReadNotes format={read.format} notes={read.notes} />}
      {!current || !shown ? (
        <NothingYet
          heading="Nothing to convert yet"
          text="Write a program in Ladder and save it against a project, open an exported project file, or load the example to see what conversion produces."
          broken={broken}
          ladderLink={ladderLink}
        />
      ) : (
        <div className="@container flex min-h-0 flex-1 flex-col">
          <div role="tablist" className="flex gap-1 border-b border-ink-100 px-3 pt-2">
            {results.map(({ target, counts }) => (
              <button
                key={target.id}
                type="button"
                role="tab"
                aria-selected={target.id === shown.target.id}
                title={target.blurb}
                onClick={() => setActive(target.id)}
                className={`rounded-t border border-b-0 px-3 py-1.5 text-xs ${target.id === shown.target.id ? "border-ink-200 bg-white font-medium" : "border-transparent text-ink-500"}`}
              >
                {target.name} <span className="text-ink-400">{target.ext}</span>{" "}
                <span className="text-[10px] text-ink-500">{badgeText(counts)}</span>
              </button>
            ))}
          </div>
          {/* Side by side where there is room; in a narrow view the report goes under the output. */}
          <div className="flex min-h-0 flex-1 flex-col gap-3 p-3 @2xl:flex-row">
            <ConvertOutput
              result={shown.result}
              saveLabel={exportTarget?.label ?? "Download"}
              onSave={() => void saveOne(shown.result.filename, shown.result.text)}
            />
            <aside
              aria-label="Conversion report"
              className="max-h-[40%] shrink-0 overflow-auto text-xs @2xl:max-h-none @2xl:w-80"
            >
              <NoteList notes={shown.result.notes} />
            </aside>
          </div>
        </div>
      )}
      <ConvertAssistant
        current={current}
        shown={shown ?? null}
        saveAllLabel={exportTarget ? "Save every target into the project" : "Download every target at once"}
        onOpenFile={() => chooser.current?.click()}
        onSaveAll={() => void saveAll()}
      />
    </WorkbenchRoot>
  );
}
