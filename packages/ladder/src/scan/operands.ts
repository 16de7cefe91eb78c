// Reading operands: literal numbers, plain tags and member references. Shared by
// the scan, the HMI and the editor's value displays.

import { parseMember } from "../model/members";
import type { LadderTag } from "../model/program";

/** Tags by name (the scan's working table), or a tag list searched from its end. */
export type TagSource = readonly LadderTag[] | ReadonlyMap<string, LadderTag>;

function isLookup(tags: TagSource): tags is ReadonlyMap<string, LadderTag> {
  return typeof (tags as ReadonlyMap<string, LadderTag>).get === "function" && !Array.isArray(tags);
}

/** The tag of a name; in a list the last copy wins, as in the scan's table. */
export function findTag(tags: TagSource, name: string): LadderTag | undefined {
  if (isLookup(tags)) return tags.get(name);
  for (let i = tags.length - 1; i >= 0; i--) {
    const tag = tags[i] as LadderTag;
    if (tag.name === name) return tag;
  }
  return undefined;
}

/**
 * The number a text reads as in full, blanks around it ignored: decimal with sign,
 * fraction and exponent, 0x, 0o and 0b forms, Infinity. Blank text is no number.
 */
export function literalNumber(text: string): number | undefined {
  const n = Number(text);
  if (Number.isNaN(n)) return undefined;
  if (n === 0 && text.trim() === "") return undefined;
  return n;
}

/** True for a timer or counter, whose plain name reads its accumulator or done bit. */
export function isTimerOrCounter(tag: LadderTag): boolean {
  return tag.type === "TIMER" || tag.type === "COUNTER";
}

/** The value of a member of a known tag. */
export function memberValue(tag: LadderTag, member: string): number {
  switch (member) {
    case "PRE":
      return tag.preset ?? 0;
    case "ACC":
      return tag.acc ?? 0;
    case "DN":
      return tag.dn ? 1 : 0;
    case "TT":
      return tag.tt ? 1 : 0;
    case "EN":
      return tag.en ? 1 : 0;
    default:
      return 0;
  }
}

/** The truth of a member of a known tag. */
export function memberBit(tag: LadderTag, member: string): boolean {
  switch (member) {
    case "DN":
      return tag.dn === true;
    case "TT":
      return tag.tt === true;
    case "EN":
      return tag.en === true;
    case "ACC":
      return (tag.acc ?? 0) !== 0;
    default:
      return false;
  }
}

/**
 * The value of an operand: 0 when empty, a literal number as itself, a member of
 * its tag, a timer's or counter's accumulator, any other tag's value; 0 when unknown.
 */
export function valueOf(text: string | undefined, tags: TagSource): number {
  if (text === undefined || text === "") return 0;
  const n = literalNumber(text);
  if (n !== undefined) return n;
  const ref = parseMember(text);
  const tag = findTag(tags, ref.tag);
  if (tag === undefined) return 0;
  if (ref.member !== undefined) return memberValue(tag, ref.member);
  return isTimerOrCounter(tag) ? (tag.acc ?? 0) : tag.value;
}

/**
 * The truth of a bit operand: a member's status bit (ACC when not 0), a timer's or
 * counter's done bit, any other tag's value not 0; false when empty or unknown.
 */
export function bitOf(text: string | undefined, tags: TagSource): boolean {
  if (text === undefined || text === "") return false;
  const ref = parseMember(text);
  const tag = findTag(tags, ref.tag);
  if (tag === undefined) return false;
  if (ref.member !== undefined) return memberBit(tag, ref.member);
  return isTimerOrCounter(tag) ? tag.dn === true : tag.value !== 0;
}
