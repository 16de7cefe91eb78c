// A generated program taken into the open one: appended to the entry routine, or in its place.

import { normaliseLoaded } from "../edit/normaliseLoaded";
import type { LadderProgram } from "../model/program";
import type { GenerationMode } from "./ladderPrompts";

export function mergeGenerated(current: LadderProgram, generated: LadderProgram, mode: GenerationMode): LadderProgram {
  let result = generated;
  if (mode === "extend") {
    const names = new Set(current.tags.map((t) => t.name));
    result = {
      ...current,
      tags: [...current.tags, ...generated.tags.filter((t) => !names.has(t.name))],
      rungs: [...entryRungs(current), ...generated.rungs],
    };
  }
  const routines = current.routines;
  if (Array.isArray(routines) && routines.length > 0) {
    const [entry, ...rest] = routines;
    result = { ...result, routines: [{ ...entry!, rungs: result.rungs }, ...rest] };
  }
  return normaliseLoaded(result);
}

function entryRungs(program: LadderProgram): LadderProgram["rungs"] {
  const entry = program.routines?.[0];
  return entry && Array.isArray(entry.rungs) ? entry.rungs : program.rungs;
}

/** New tags a merge takes: those whose names the current program does not have. */
export function newTagCount(current: LadderProgram, generated: LadderProgram): number {
  const names = new Set(current.tags.map((t) => t.name));
  return generated.tags.filter((t) => !names.has(t.name)).length;
}

/** Whether a request speaks of a stop without saying how the button is wired. */
export function asksAboutStop(request: string): boolean {
  if (!/\bstop\b/i.test(request)) return false;
  return !/\bnormally\s+(closed|open)\b/i.test(request) && !/(^|[^\w/])(nc|no|n\/c|n\/o)(?![\w/])/i.test(request);
}
