// Tag table operations: adding a tag, changing one (its address follows a change
// of use or type), removing one, and the checks a name or an address must pass
// before the table stores it.

import { areaFor, parseAddress } from "../address/address";
import { addressAdvice } from "../address/addressAdvice";
import { nextFreeAddress } from "../address/nextFreeAddress";
import type { LadderTag } from "../model/program";

/** The tag at an address; none when its area is full (the empty text). */
function withAddress(tag: LadderTag, address: string): LadderTag {
  return { ...tag, address: address === "" ? undefined : address };
}

/** The list with a new BOOL tag "NewTag<n>" at the first free address of its area. */
export function addTag(tags: readonly LadderTag[]): LadderTag[] {
  const names = new Set(tags.map((t) => t.name));
  let n = 1;
  while (names.has(`NewTag${n}`)) n++;
  const tag: LadderTag = { name: `NewTag${n}`, type: "BOOL", value: 0 };
  const withTag = [...tags, tag];
  return [...tags, withAddress(tag, nextFreeAddress(tag, withTag))];
}

/** Timers and counters live in the controller: they are never wired in or out. */
const isTimed = (tag: LadderTag) => tag.type === "TIMER" || tag.type === "COUNTER";

/** The patch as it may enter the list: a name trimmed, and kept as it was when empty or taken. */
function admittedPatch(tags: readonly LadderTag[], index: number, patch: Partial<LadderTag>): Partial<LadderTag> {
  if (!("name" in patch)) return patch;
  const name = (patch.name ?? "").trim();
  const { name: _refused, ...rest } = patch;
  return tagNameAdvice(name, index, tags) === undefined ? { ...patch, name } : rest;
}

/**
 * The list with the tag at `index` merged with the patch. A name is trimmed and is
 * refused when empty or held by another tag. A timer or counter loses its input or
 * output use. When the patch changes the tag's use or type and names no address, a
 * tag whose address lies in another area gets the first free address of its new area.
 */
export function updateTag(tags: readonly LadderTag[], index: number, patch: Partial<LadderTag>): LadderTag[] {
  const old = tags[index];
  if (old === undefined) return [...tags];
  patch = admittedPatch(tags, index, patch);
  let merged: LadderTag = { ...old, ...patch };
  if (isTimed(merged) && (merged.isInput || merged.isOutput || merged.device !== undefined)) {
    const { isInput: _in, isOutput: _out, device: _device, ...internal } = merged;
    merged = internal;
  }
  const moved =
    ("isInput" in patch && patch.isInput !== old.isInput) ||
    ("isOutput" in patch && patch.isOutput !== old.isOutput) ||
    ("type" in patch && patch.type !== old.type);
  if (moved && !("address" in patch)) {
    const current = old.address === undefined ? undefined : parseAddress(old.address);
    if (current?.area !== areaFor(merged)) {
      const list = tags.map((t, i) => (i === index ? merged : t));
      merged = withAddress(merged, nextFreeAddress(merged, list));
    }
  }
  return tags.map((t, i) => (i === index ? merged : t));
}

export function removeTag(tags: readonly LadderTag[], index: number): LadderTag[] {
  return tags.filter((_, i) => i !== index);
}

/** Why a typed name cannot be given to the tag at `index`, or undefined when it can. */
export function tagNameAdvice(text: string, index: number, tags: readonly LadderTag[]): string | undefined {
  const name = text.trim();
  if (name === "") return "A tag needs a name. The old name is kept.";
  const other = tags.findIndex((t, i) => i !== index && t.name.trim() === name);
  if (other >= 0) return `Another tag is already called "${name}". Names must differ; the old name is kept.`;
  return undefined;
}

/** The address a typed text stores, trimmed and in upper case, or the advice that refuses it. */
export function committedAddress(
  text: string,
  index: number,
  tags: readonly LadderTag[],
): { readonly address: string | undefined } | { readonly advice: string } {
  const tag = tags[index];
  if (tag === undefined) return { advice: "This tag no longer exists." };
  const advice = addressAdvice(text, tag, tags);
  if (advice !== undefined) return { advice };
  const trimmed = text.trim().toUpperCase();
  return { address: trimmed === "" ? undefined : trimmed };
}
