// The stored programs the monitor and convert views start from: loaded once, split into
// runnable ones and the names of those that could not be read.
import type { ReactNode } from "react";
import { Link } from "react-router";
import {
  type RunnableSource,
  programSources,
  repairedBanner,
  sourceKey,
  sourceLabel,
  splitRunnable,
  unreadableBanner,
  unreadableNote,
} from "@kirv/ladder";
import { ladderList, listProjects } from "../../api/commands";
import { useLoaded } from "../../pages/useLoaded";
import { warningBanner } from "../../ui/bannerClasses";

export interface LoadedSources {
  runnable: RunnableSource[];
  broken: string[];
}

async function loadSources(): Promise<LoadedSources> {
  const [records, projects] = await Promise.all([ladderList(), listProjects()]);
  const { runnable, broken } = splitRunnable(programSources(records, projects));
  return { runnable, broken: broken.map((s) => s.name) };
}

export function StoredSources({ children }: { children: (sources: LoadedSources) => ReactNode }) {
  const loaded = useLoaded(loadSources);
  if (loaded.state === "loading") return <p className="p-6 text-sm text-ink-500">Loading…</p>;
  if (loaded.state === "failed") {
    return (
      <div role="alert" className="p-6 text-sm">
        <p className="font-medium text-ink-900">
          {loaded.reason instanceof Error ? loaded.reason.message : "The saved programs could not be read."}
        </p>
        <p className="mt-1 text-ink-600">
          Programs are stored on this machine. If this keeps happening, reopen the app.
        </p>
      </div>
    );
  }
  return <>{children(loaded.value)}</>;
}

export function UnreadableBanner({ names }: { names: readonly string[] }) {
  if (names.length === 0) return null;
  return (
    <p role="status" className={warningBanner}>
      {unreadableBanner(names)}
    </p>
  );
}

/** What the repair of the shown source's stored program changed, when anything. */
export function RepairedBanner({ source }: { source: RunnableSource }) {
  const text = repairedBanner(source);
  if (text === "") return null;
  return (
    <p role="status" className="border-b border-amber-200 bg-amber-50 px-3 py-1.5 text-xs text-amber-900">
      {text}
    </p>
  );
}

/** The empty state of a view without a source: heading, text, the unreadable note and a link to the editor. */
export function NothingYet({
  heading,
  text,
  broken,
  ladderLink,
}: {
  heading: string;
  text: string;
  broken: readonly string[];
  ladderLink: string;
}) {
  return (
    <div className="mx-auto max-w-lg p-10 text-sm text-ink-700">
      <h2 className="text-base font-semibold text-ink-900">{heading}</h2>
      <p className="mt-2">{text}</p>
      {broken.length > 0 && (
        <p className="mt-2 rounded border border-warning/50 bg-warning/15 px-2 py-1 text-ink-900">
          {unreadableNote(broken)}
        </p>
      )}
      <Link to={ladderLink} className="mt-4 inline-block rounded bg-ink-900 px-3 py-1.5 text-white">
        Open Ladder
      </Link>
    </div>
  );
}

/** The selector of stored sources, by key. */
export function SourceSelect({
  sources,
  value,
  onChange,
  empty,
}: {
  sources: readonly RunnableSource[];
  value: string;
  onChange: (key: string) => void;
  empty?: string;
}) {
  if (sources.length === 0) return <span className="text-xs text-ink-500">{empty}</span>;
  return (
    <select
      aria-label="Program"
      value={value}
      onChange={(e) => onChange(e.target.value)}
      className="h-7 max-w-72 rounded border border-ink-200 bg-white px-1.5 text-xs"
    >
      {sources.map((s) => (
        <option key={sourceKey(s)} value={sourceKey(s)}>
          {sourceLabel(s)}
        </option>
      ))}
    </select>
  );
}
