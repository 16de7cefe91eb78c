// The program file "{name}.kirv.json": export of the editor's program and import
// of a file the user picked. Every refusal is a value with its sentence.

import type { LadderElement, LadderProgram, LadderRoutine, LadderTag, Rung } from "../model/program";
import { withUniqueIds } from "../model/uniqueIds";
import { resetTags } from "../scan/runPreparation";
import { checkProgramShape } from "./programShape";

export const projectFileFormat = "kirv-project";
export const projectFileVersion = 1;

export interface LadderProjectFile {
  readonly format: typeof projectFileFormat;
  readonly version: number;
  readonly exportedAt: string;
  readonly exportedBy?: string;
  readonly note?: string;
  readonly name: string;
  readonly program: LadderProgram;
}

export interface ExportedFile {
  readonly text: string;
  readonly filename: string;
}

export type ImportResult =
  | { readonly ok: true; readonly name: string; readonly program: LadderProgram }
  | { readonly ok: false; readonly error: string };

/** The file name for a program: runs of unusual characters become one hyphen. */
export function projectFileName(name: string): string {
  return `${(name || "kirv-project").replace(/[^\p{L}\p{N}_.-]+/gu, "-")}.kirv.json`;
}

/** The program file for the editor's program under the editor's name, tags reset. */
export function exportProjectFile(program: LadderProgram, name: string, now: Date = new Date()): ExportedFile {
  const file: LadderProjectFile = {
    format: projectFileFormat,
    version: projectFileVersion,
    exportedAt: now.toISOString(),
    name: name || "Untitled",
    program: { ...program, name, tags: resetTags(program.tags) },
  };
  return { text: JSON.stringify(file, null, 2), filename: projectFileName(name) };
}

type Json = Record<string, unknown>;

function completeElement(el: LadderElement): LadderElement {
  return typeof el.tag === "string" ? el : { ...el, tag: "" };
}

function completeRung(rung: Rung): Rung {
  const outputs: Rung["outputs"] = Array.isArray(rung.outputs) ? rung.outputs : [];
  const branches: Rung["branches"] = Array.isArray(rung.branches) ? rung.branches : [];
  const filled = {
    ...rung,
    branches: branches.map((leg) => leg.map(completeElement)),
    outputs: outputs.map(completeElement),
  };
  const same =
    filled.outputs.every((el, i) => el === outputs[i]) &&
    rung.outputs === outputs &&
    rung.branches === branches &&
    filled.branches.every((leg, i) => leg.every((el, j) => el === branches[i]?.[j]));
  return same ? rung : filled;
}

function completeTag(tag: LadderTag): LadderTag {
  return typeof tag.value === "number" ? tag : { ...tag, value: 0 };
}

/**
 * A program that passed the shape check, made whole for its consumers: absent
 * lists are empty, absent values 0, and every id unique.
 */
export function completeProgram(program: LadderProgram): LadderProgram {
  const routines: unknown = program.routines;
  const withRoutines = Array.isArray(routines)
    ? {
        routines: (routines as LadderRoutine[]).map((r) => ({
          ...r,
          rungs: (Array.isArray(r.rungs) ? r.rungs : []).map(completeRung),
        })),
      }
    : {};
  return withUniqueIds({
    ...program,
    ...withRoutines,
    tags: program.tags.map(completeTag),
    rungs: (Array.isArray(program.rungs) ? program.rungs : []).map(completeRung),
  });
}

function versionText(version: unknown): string {
  if (typeof version === "number" || typeof version === "string") return String(version);
  return "unknown";
}

/** Reads a program file, or a bare program, from its text. */
export function importProjectFile(text: string): ImportResult {
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch {
    return { ok: false, error: "That file is not JSON. A KIRV export ends in .json, check you picked the right file." };
  }
  if (data === null || typeof data !== "object") return { ok: false, error: "That file does not contain a project." };
  const file = data as Json;
  const named = (value: unknown): string => (typeof value === "string" && value !== "" ? value : "Imported project");
  if (file.format === undefined && Array.isArray(file.rungs) && Array.isArray(file.tags)) {
    const problem = checkProgramShape(file);
    if (problem !== undefined) return { ok: false, error: problem };
    return { ok: true, name: named(file.name), program: completeProgram(file as unknown as LadderProgram) };
  }
  if (file.format !== projectFileFormat) return { ok: false, error: "That is not a KIRV project file." };
  if (typeof file.version !== "number" || file.version > projectFileVersion) {
    return {
      ok: false,
      error: `That file was written by a newer version of KIRV Mini (format ${versionText(file.version)}). Update the page and try again.`,
    };
  }
  if (file.program === undefined || file.program === null) {
    return { ok: false, error: "That file has a KIRV header but no program in it." };
  }
  const problem = checkProgramShape(file.program);
  if (problem !== undefined) return { ok: false, error: problem };
  return { ok: true, name: named(file.name), program: completeProgram(file.program as LadderProgram) };
}
