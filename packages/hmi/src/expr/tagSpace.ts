// The tag values expressions read: the controller's tags and the HMI's own,
// plus the read-only timer and counter members of controller tags.

import { memberValue as ladderMemberValue, type LadderTag } from "@kirv/ladder";
import type { TagTarget } from "../model/types";
import type { TagRefSource } from "./tokens";

/** Tag name to value; null stands for a value that is not a finite number. */
export type TagValues = ReadonlyMap<string, number | null>;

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

export function buildTagSpace(
  ladderTags: readonly LadderTag[],
  hmiTags: readonly { readonly name: string; readonly value?: unknown }[],
): TagSpace {
  const plc = new Map<string, number | null>();
  for (const t of ladderTags) {
    if (!hasName(t)) continue;
    plc.set(t.name, t.type === "TIMER" || t.type === "COUNTER" ? (t.dn ? 1 : 0) : tagNumber(t.value));
  }
  const hmi = new Map<string, number | null>();
  for (const t of hmiTags) if (hasName(t)) hmi.set(t.name, tagNumber(t.value));
  return { plc, hmi };
}

const MEMBERS = new Set(["DN", "TT", "EN", "ACC", "PRE"]);

/** A timer or counter member (DN, TT, EN, ACC, PRE) named as TAG.MEMBER; undefined when there is none. */
export function memberValue(tags: ReadonlyMap<string, LadderTag>, name: string): number | undefined {
  const dot = name.indexOf(".");
  if (dot < 0) return undefined;
  const tag = tags.get(name.slice(0, dot));
  if (tag === undefined) return undefined;
  const member = name.slice(dot + 1).toUpperCase();
  // Unlike the scan engine, an unknown member is not a value here.
  return MEMBERS.has(member) ? ladderMemberValue(tag, member) : undefined;
}

export function createTagContext(space: TagSpace, ladderTags: readonly LadderTag[] = []): TagContext {
  let byName: Map<string, LadderTag> | undefined;
  const member = (name: string): number | undefined => {
    byName ??= new Map(ladderTags.filter(hasName).map((t) => [t.name, t]));
    return memberValue(byName, name);
  };
  return {
    space,
    tag(source, name) {
      if (source === "hmi") return space.hmi.get(name);
      const plc = space.plc.has(name) ? space.plc.get(name) : member(name);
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
  const next = new Map(map);
  next.set(target.tag, Number.isFinite(value) ? value : null);
  return { space: { ...space, [source]: next }, error: null };
}
