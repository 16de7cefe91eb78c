// The tag table's orders: as added, by name, or by address area then address.

import { areaFor } from "../address/address";
import type { LadderTag } from "../model/program";

export type TagOrder = "added" | "address" | "name";

const areaRank: Readonly<Record<string, number>> = { I: 0, IW: 1, Q: 2, QW: 3, M: 4, MW: 5, T: 6, C: 7 };

/** The address sort key: the rank of the tag's area, then its address padded to 8 characters. */
export function addressSortKey(tag: LadderTag): string {
  return `${areaRank[areaFor(tag)] ?? 8}${(tag.address ?? "").padStart(8, "0")}`;
}

/** The positions of the tags in the chosen order; rows keep their position for the operations. */
export function orderedTagIndexes(tags: readonly LadderTag[], order: TagOrder): number[] {
  const indexes = tags.map((_, i) => i);
  if (order === "name") return indexes.sort((a, b) => tags[a]!.name.localeCompare(tags[b]!.name));
  if (order === "address") {
    const keys = tags.map(addressSortKey);
    return indexes.sort((a, b) => (keys[a]! < keys[b]! ? -1 : keys[a]! > keys[b]! ? 1 : 0));
  }
  return indexes;
}

/** The width the tag table is laid out for before it is scaled to its panel. */
export const tagTableWidth = 430;

/** The table's scale in a panel of the given width: width / 430 within 0.62..1. */
export const tagTableScale = (width: number) => Math.min(1, Math.max(0.62, width / tagTableWidth));
