// The tag values expressions read: the controller's tags and the HMI's own,
// plus the read-only timer and counter members of controller tags.

import { memberValue as ladderMemberValue, type LadderTag } from "@kirv/ladder";
import type { TagTarget } from "../model/types";
import { SlotValues, TagSlots } from "./tagSlots";
import type { TagRefSource } from "./tokens";
import type { TagValues } from "./tagValues";

export type { TagValues } from "./tagValues";

export interface TagSpace {
  readonly plc: TagValues;
  readonly hmi: TagValues;
}

/** A tag space with the live ladder tags, for member reads such as T1.DN. */
export interface TagContext {
  readonly space: TagSpace;
  /** The tag's value; undefined when there is no such tag. */
  tag(source: TagRefSource, name: string): number | null | undefined;
}

/** A value read as a tag number: finite numbers as they are, booleans 1/0, texts read as numbers, else 0. */
export function tagNumber(value: unknown): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (typeof value === "boolean") return value ? 1 : 0;
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
}

function hasName(tag: unknown): tag is { readonly name: string; readonly [key: string]: unknown } {
  return typeof tag === "object" && tag !== null && typeof (tag as { name?: unknown }).name === "string";
}

/**
 * The controller values of a tag list by position; `slots` are reused when they fit
 * the list, and the values of `previous` for the tag objects it was read from.
 */
export function plcValues(ladderTags: readonly LadderTag[], slots?: TagSlots, previous?: SlotValues): SlotValues {
  const fit = TagSlots.of(ladderTags, slots);
  const n = ladderTags.length;
  const values = new Array<number | null>(n);
  const differs = new Uint8Array(n);
  const before = previous?.slots === fit ? previous.read : undefined;
  for (let i = 0; i < n; i++) {
    const t = ladderTags[i] as LadderTag;
    if (before !== undefined && t === before.tags[i]) {
      values[i] = (previous as SlotValues).bySlot[i] as number | null;
      differs[i] = before.differs[i] as number;
    } else if (fit.names[i] === undefined) values[i] = null;
    else {
      const v = t.type === "TIMER" || t.type === "COUNTER" ? (t.dn ? 1 : 0) : tagNumber(t.value);
      values[i] = v;
      differs[i] = v !== t.value ? 1 : 0;
    }
  }
  return new SlotValues(fit, values, { tags: ladderTags, differs });
}

export function buildTagSpace(
  ladderTags: readonly LadderTag[],
  hmiTags: readonly { readonly name: string; readonly value?: unknown }[],
): TagSpace {
  const hmi = new Map<string, number | null>();
  for (const t of hmiTags) if (hasName(t)) hmi.set(t.name, tagNumber(t.value));
  return { plc: plcValues(ladderTags), hmi };
}

const MEMBERS = new Set(["DN", "TT", "EN", "ACC", "PRE"]);

/** A timer or counter member (DN, TT, EN, ACC, PRE) named as TAG.MEMBER; undefined when there is none. */
export function memberValue(tags: Pick<ReadonlyMap<string, LadderTag>, "get">, name: string): number | undefined {
  const dot = name.indexOf(".");
  if (dot < 0) return undefined;
  const tag = tags.get(name.slice(0, dot));
  if (tag === undefined) return undefined;
  const member = name.slice(dot + 1).toUpperCase();
  // Unlike the scan engine, an unknown member is not a value here.
  return MEMBERS.has(member) ? ladderMemberValue(tag, member) : undefined;
}

/**
 * A context over `space`. `slots`, when given, must fit `ladderTags`: members are
 * then found by position instead of through a map of every tag.
 */
export function createTagContext(space: TagSpace, ladderTags: readonly LadderTag[] = [], slots?: TagSlots): TagContext {
  let byName: Pick<ReadonlyMap<string, LadderTag>, "get"> | undefined;
  const member = (name: string): number | undefined => {
    byName ??=
      slots === undefined
        ? new Map(ladderTags.filter(hasName).map((t) => [t.name, t]))
        : { get: (tag: string) => ladderTags[slots.slot.get(tag) ?? -1] };
    return memberValue(byName, name);
  };
  return {
    space,
    tag(source, name) {
      if (source === "hmi") return space.hmi.get(name);
      // Stored values are numbers or null, so undefined means no such tag.
      const stored = space.plc.get(name);
      const plc = stored !== undefined ? stored : member(name);
      if (plc !== undefined || source === "plc") return plc;
      return space.hmi.get(name);
    },
  };
}

export interface WriteResult {
  readonly space: TagSpace;
  readonly error: string | null;
}

/** A new space with the target set; the other map is shared. Non-finite values are stored as null. */
export function writeTag(space: TagSpace, target: TagTarget, value: number): WriteResult {
  const source = target.source === "hmi" ? "hmi" : "plc";
  const map = space[source];
  if (!map.has(target.tag)) {
    return { space, error: `No ${source.toUpperCase()} tag "${target.tag}" to write to.` };
  }
  const stored = Number.isFinite(value) ? value : null;
  let next: TagValues;
  if (map instanceof SlotValues) {
    const values = map.bySlot.slice();
    values[map.slots.slot.get(target.tag) as number] = stored;
    next = new SlotValues(map.slots, values);
  } else next = new Map(map).set(target.tag, stored);
  return { space: { ...space, [source]: next }, error: null };
}
