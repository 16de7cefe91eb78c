// Stored programs as the monitor and convert views see them, and which of them can run.

import type { LadderProgram } from "../model/program";
import { repairProgram } from "../model/repairProgram";

/** One stored program; `program` is null when its `doc` is not JSON. */
export interface ProgramSource {
  readonly projectId: string | null;
  readonly projectName: string | null;
  readonly name: string;
  readonly program: unknown;
  readonly updatedAt: string;
}

/** A source whose program passed `splitRunnable`; `repairs` says what its repair changed. */
export interface RunnableSource extends ProgramSource {
  readonly program: LadderProgram;
  readonly repairs?: readonly string[];
}

/** The key of a source in the selectors; the scratch program has no project. */
export const scratchKey = "__scratch";

export function sourceKey(source: Pick<ProgramSource, "projectId">): string {
  return source.projectId ?? scratchKey;
}

/**
 * "{project}, {program}", or "{program} (scratch)" without a project. A project that is no
 * longer known has no name to show, so its program stands alone; its id is never shown.
 */
export function sourceLabel(source: Pick<ProgramSource, "projectId" | "projectName" | "name">): string {
  if (source.projectId === null) return `${source.name} (scratch)`;
  return source.projectName === null ? source.name : `${source.projectName}, ${source.name}`;
}

interface StoredRecord {
  readonly projectId: string | null;
  readonly name: string;
  readonly doc: string;
  readonly updatedAt: string;
}

/** One source per stored record, in the given order, each named after its project when known. */
export function programSources(
  records: readonly StoredRecord[],
  projects: readonly { readonly id: string; readonly name: string }[],
): ProgramSource[] {
  const names = new Map(projects.map((p) => [p.id, p.name]));
  return records.map((record) => ({
    projectId: record.projectId,
    projectName: record.projectId === null ? null : (names.get(record.projectId) ?? null),
    name: record.name,
    program: parseDoc(record.doc),
    updatedAt: record.updatedAt,
  }));
}

function parseDoc(doc: string): unknown {
  try {
    return JSON.parse(doc) as unknown;
  } catch {
    return null;
  }
}

/** Sources that the scan engine can run once repaired, and the rest; both keep the given order. */
export function splitRunnable(sources: readonly ProgramSource[]): {
  runnable: RunnableSource[];
  broken: ProgramSource[];
} {
  const runnable: RunnableSource[] = [];
  const broken: ProgramSource[] = [];
  for (const source of sources) {
    const repaired = repairProgram(source.program);
    if (!repaired.ok) broken.push(source);
    else if (repaired.notes.length === 0) runnable.push({ ...source, program: repaired.program });
    else runnable.push({ ...source, program: repaired.program, repairs: repaired.notes });
  }
  return { runnable, broken };
}

const repair = "Open in Ladder and save again to repair the file.";

/** The note under "Nothing to run yet" when stored programs could not be read. */
export function unreadableNote(names: readonly string[]): string {
  if (names.length === 0) return "";
  if (names.length === 1) {
    return `"${names[0]}" is saved against a project but could not be read, so it is not listed here. ${repair}`;
  }
  return `${names.length} saved programs could not be read, so they are not listed here: ${names.join(", ")}. ${repair}`;
}

/** The banner above the runnable sources when some stored programs could not be read. */
export function unreadableBanner(names: readonly string[]): string {
  if (names.length === 0) return "";
  const one = names.length === 1;
  return `${names.length} saved program${one ? "" : "s"} could not be read and ${one ? "is" : "are"} not listed: ${names.join(", ")}. Open ${one ? "it" : "them"} in Ladder and save again to repair the file.`;
}

/** The banner above a source whose stored program had to be repaired before it could be shown. */
export function repairedBanner(source: Pick<RunnableSource, "name" | "repairs">): string {
  const notes = source.repairs ?? [];
  if (notes.length === 0) return "";
  return `"${source.name}" was damaged and is shown repaired. ${notes.join(" ")} Open it in Ladder and save to keep the repair.`;
}
