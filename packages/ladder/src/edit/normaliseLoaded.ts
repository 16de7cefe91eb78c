// A program as it enters the editor, from storage or from a file: repaired to what
// the model allows, every tag has an address where one is free, every id is unique
// across the program, and `rungs` mirrors the entry routine.

import { addressAllocator } from "../address/nextFreeAddress";
import type { LadderProgram, LadderRoutine, LadderTag } from "../model/program";
import { repairProgram } from "../model/repairProgram";
import { routinesOf } from "../model/routines";
import { ensureUniqueIds } from "../model/uniqueIds";
import { newShortId } from "./newElement";

/** The program the editor starts when there is nothing stored. */
export function newProgram(): LadderProgram {
  return { name: "Untitled", scanMs: 100, tags: [], rungs: [{ id: newShortId(), branches: [[]], outputs: [] }] };
}

// Every address held anywhere in the list is taken before any free one is handed out.
function withAddresses(tags: readonly LadderTag[]): LadderTag[] {
  const next = addressAllocator(tags);
  return tags.map((tag) => {
    if (tag.address) return { ...tag };
    const address = next(tag);
    return address === "" ? { ...tag } : { ...tag, address };
  });
}

/**
 * The program normalised, with the sentences saying what its repair changed; a
 * value that is no program at all gives a new program and the reason it was refused.
 */
export function normaliseWithNotes(value: unknown): {
  program: LadderProgram;
  notes: readonly string[];
  refused?: string;
} {
  const repaired = repairProgram(value);
  if (!repaired.ok) return { program: newProgram(), notes: [], refused: repaired.reason };
  const program = repaired.program;
  const tags = withAddresses(program.tags);
  const used = new Set<string>();
  const routines: LadderRoutine[] = routinesOf(program).map((routine) => ({
    ...routine,
    rungs: routine.rungs.map((rung) => ensureUniqueIds(rung, used)),
  }));
  return {
    program: { ...program, tags, routines, rungs: (routines[0] as LadderRoutine).rungs },
    notes: repaired.notes,
  };
}

export function normaliseLoaded(program: LadderProgram): LadderProgram {
  return normaliseWithNotes(program).program;
}
