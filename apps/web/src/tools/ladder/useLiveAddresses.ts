// The live tags' addresses by name, kept as one map while a scan leaves them as they
// were, so the cells redraw only when an address changes, not on every scan.
import { useMemo, useSyncExternalStore } from "react";
import { addressIndex } from "@kirv/ladder";
import type { PowerSource } from "./canvasTypes";

const none: ReadonlyMap<string, string> = new Map();

function sameAddresses(map: ReadonlyMap<string, string>, tags: readonly { name: string; address?: string }[]) {
  let count = 0;
  for (const tag of tags) {
    if (!tag.address) continue;
    const known = map.get(tag.name);
    if (known === undefined) return false;
    if (known === tag.address) count += 1;
  }
  return count === map.size;
}

/** The source's addresses, the last map returned while they are unchanged. */
function addressesOf(source: PowerSource): () => ReadonlyMap<string, string> {
  let kept = none;
  let keptTags: unknown = null;
  return () => {
    const tags = source.getSnapshot().liveTags;
    if (!tags || tags === keptTags) return kept;
    keptTags = tags;
    if (!sameAddresses(kept, tags)) kept = addressIndex(tags);
    return kept;
  };
}

export function useLiveAddresses(source: PowerSource): ReadonlyMap<string, string> {
  const snapshot = useMemo(() => addressesOf(source), [source]);
  return useSyncExternalStore(source.subscribe, snapshot);
}
