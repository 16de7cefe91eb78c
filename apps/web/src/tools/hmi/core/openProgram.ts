// The stored ladder program an HMI runs against, read from its record's JSON text.
import { checkProgramShape, completeProgram, type LadderProgram } from "@kirv/ladder";

/** The program, or null when there is none or its text is not a program. */
export function programFromDoc(doc: string | null | undefined): LadderProgram | null {
  if (doc === null || doc === undefined) return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(doc);
  } catch {
    return null;
  }
  return checkProgramShape(parsed) === undefined ? completeProgram(parsed as LadderProgram) : null;
}
