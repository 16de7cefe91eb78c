// The automatic choice of an address for a new tag: the first free one of its area.

import type { LadderTag } from "../model/program";
import { addressKey, areaFor } from "./address";
import { ControllerModel, memoryBits, memoryWords, timerCounterCount } from "./controllerModel";

function candidates(area: ReturnType<typeof areaFor>): string[] {
  const out: string[] = [];
  switch (area) {
    case "T":
    case "C":
      for (let i = 0; i < timerCounterCount; i++) out.push(`${area}${i}`);
      return out;
    case "IW":
    case "QW":
    case "MW": {
      const [base, count] =
        area === "IW"
          ? [ControllerModel.analogInBase, ControllerModel.analogInputs]
          : area === "QW"
            ? [ControllerModel.analogOutBase, ControllerModel.analogOutputs]
            : [0, memoryWords];
      for (let i = 0; i < count; i++) out.push(`${area}${base + 2 * i}`);
      return out;
    }
    case "I":
    case "Q":
    case "M": {
      const count =
        area === "I" ? ControllerModel.digitalInputs : area === "Q" ? ControllerModel.digitalOutputs : memoryBits;
      for (let i = 0; i < count; i++) out.push(`${area}${Math.floor(i / 8)}.${i % 8}`);
      return out;
    }
    default: {
      const unknown: never = area;
      return unknown;
    }
  }
}

/** The first address of the tag's area that no other tag holds, or the empty text when all are taken. */
export function nextFreeAddress(tag: LadderTag, tags: readonly LadderTag[]): string {
  const taken = new Set<string>();
  for (const other of tags) {
    if (other.name !== tag.name && typeof other.address === "string" && other.address !== "") {
      taken.add(addressKey(other.address));
    }
  }
  return candidates(areaFor(tag)).find((a) => !taken.has(a)) ?? "";
}

/**
 * Hands out free addresses in turn for tags of the list that have none: every
 * address the list holds is taken from the start, and each one handed out is
 * taken from then on.
 */
export function addressAllocator(tags: readonly LadderTag[]): (tag: LadderTag) => string {
  const taken = new Set<string>();
  for (const tag of tags) {
    if (typeof tag.address === "string" && tag.address !== "") taken.add(addressKey(tag.address));
  }
  const lists = new Map<string, { list: string[]; at: number }>();
  return (tag) => {
    const area = areaFor(tag);
    let cursor = lists.get(area);
    if (cursor === undefined) {
      cursor = { list: candidates(area), at: 0 };
      lists.set(area, cursor);
    }
    while (cursor.at < cursor.list.length && taken.has(cursor.list[cursor.at] as string)) cursor.at += 1;
    const address = cursor.list[cursor.at] ?? "";
    if (address !== "") taken.add(address);
    return address;
  };
}
