// Stored programs as the monitor and convert views see them, and which of them can run.

import type { LadderProgram } from "../model/program";

/** One stored program; `program` is null when its `doc` is not JSON. */
export interface ProgramSource {
  readonly projectId: string | null;
  readonly projectName: string | null;
  readonly name: string;
  readonly program: unknown;
  readonly updatedAt: string;
}

/** A source whose program passed `splitRunnable`. */
export interface RunnableSource extends ProgramSource {
  readonly program: LadderProgram;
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

type Json = Record<string, unknown>;

function isObject(value: unknown): value is Json {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

function isRunnableRung(rung: unknown): boolean {
  return (
    isObject(rung) &&
    Array.isArray(rung.outputs) &&
    Array.isArray(rung.branches) &&
    rung.branches.every((leg) => Array.isArray(leg))
  );
}

function runnableRungs(rungs: unknown): boolean {
  return Array.isArray(rungs) && rungs.every(isRunnableRung);
}

function isRunnable(program: unknown): program is LadderProgram {
  if (!isObject(program)) return false;
  if (program.tags !== undefined && !Array.isArray(program.tags)) return false;
  const routines = program.routines;
  if (Array.isArray(routines) && routines.length > 0 && routines.every(isObject)) {
    return routines.every((routine) => runnableRungs((routine as Json).rungs));
  }
  return runnableRungs(program.rungs);
}

/** Sources that the scan engine can run, and the rest; both keep the given order. */
export function splitRunnable(sources: readonly ProgramSource[]): {
  runnable: RunnableSource[];
  broken: ProgramSource[];
} {
  const runnable: RunnableSource[] = [];
  const broken: ProgramSource[] = [];
  for (const source of sources) {
    if (isRunnable(source.program)) runnable.push({ ...source, program: withTagList(source.program) });
    else broken.push(source);
  }
  return { runnable, broken };
}

// A runnable program may leave out its tag list; the views read it as empty.
function withTagList(program: LadderProgram): LadderProgram {
  return Array.isArray(program.tags) ? program : { ...program, tags: [] };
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
