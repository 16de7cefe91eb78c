// A program as it enters the editor, from storage or from a file: every tag has an
// address where one is free, every id is unique across the program, and `rungs`
// mirrors the entry routine.

import { areaFor } from "../address/address";
import { nextFreeAddress } from "../address/nextFreeAddress";
import type { LadderProgram, LadderRoutine, LadderTag, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { ensureUniqueIds } from "../model/uniqueIds";
import { newShortId } from "./newElement";

/** The program the editor starts when there is nothing stored. */
export function newProgram(): LadderProgram {
  return { name: "Untitled", scanMs: 100, tags: [], rungs: [{ id: newShortId(), branches: [[]], outputs: [] }] };
}

function withAddresses(tags: readonly LadderTag[]): LadderTag[] {
  const out: LadderTag[] = [];
  // An area with no free address stays full as tags are added: later tags skip the search.
  const full = new Set<string>();
  for (const tag of tags) {
    const area = areaFor(tag);
    const address = tag.address || full.has(area) ? "" : nextFreeAddress(tag, out);
    if (!tag.address && address === "") full.add(area);
    out.push(address === "" ? { ...tag } : { ...tag, address });
  }
  return out;
}

function withOutputs(rung: Rung): Rung {
  return Array.isArray(rung.outputs) ? rung : { ...rung, outputs: [] };
}

export function normaliseLoaded(program: LadderProgram): LadderProgram {
  const tags = withAddresses(Array.isArray(program.tags) ? program.tags : []);
  const used = new Set<string>();
  const routines: LadderRoutine[] = routinesOf(program).map((routine) => ({
    ...routine,
    rungs: (Array.isArray(routine.rungs) ? routine.rungs : []).map((rung) => ensureUniqueIds(withOutputs(rung), used)),
  }));
  return { ...program, tags, routines, rungs: (routines[0] as LadderRoutine).rungs };
}
