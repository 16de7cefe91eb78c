// Whether a MOV or maths destination can be written, and how a value is written there.

import { parseMember, statusMembers, writableMembers } from "../model/members";
import type { LadderTag } from "../model/program";
import { type TagSource, findTag } from "./operands";

/** A tag of the scan's working table, whose runtime fields the scan writes. */
export type WorkingTag = { -readonly [K in keyof LadderTag]: LadderTag[K] };

/** The reason a destination cannot be written, or undefined when it can. */
export function destinationProblem(dest: string, tags: TagSource): string | undefined {
  const ref = parseMember(dest);
  const tag = findTag(tags, ref.tag);
  if (tag === undefined) return `Destination "${dest}" is not declared.`;
  if (ref.member !== undefined) {
    if (writableMembers.has(ref.member)) return undefined;
    if (statusMembers.has(ref.member)) {
      return `"${dest}" is a status bit the controller owns, it cannot be written to. Use an OTE on a normal tag instead.`;
    }
    return `"${dest}" is not a member this simulator knows. Use .PRE or .ACC.`;
  }
  if (tag.type === "TIMER" || tag.type === "COUNTER") {
    const kind = tag.type === "TIMER" ? "timer" : "counter";
    return `"${dest}" is a ${kind}. Say which part you mean: "${dest}.PRE" for the preset, or "${dest}.ACC" for the accumulator.`;
  }
  return undefined;
}
