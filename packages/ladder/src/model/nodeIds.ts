// Page-wide node ids: one counter and one registry of used ids for as long as the
// page is open, so a generated id never repeats an id seen earlier.

let counter = 0;
const used = new Set<string>();

/**
 * A fresh id: the prefix, the counter in base 36 and (counter × 2654435761) mod
 * 100000 in decimal, skipping any id already in the registry.
 */
export function newNodeId(prefix = "n"): string {
  for (;;) {
    counter += 1;
    // 2654435761 mod 100000 is 35761; reducing first keeps the product exact.
    const id = `${prefix}${counter.toString(36)}${((counter % 100000) * 35761) % 100000}`;
    if (!used.has(id)) {
      used.add(id);
      return id;
    }
  }
}

/** Records an id that came from elsewhere, so newNodeId never hands it out. */
export function reserveNodeId(id: string): void {
  used.add(id);
}
