// A read-only map from id to true or false, backed by one byte per id slot. The
// scan writes a fresh byte array each time and shares the id-to-slot table of its
// compiled program, so reporting the power of every node costs one allocation.

// Slot states: 0 not evaluated this scan, 1 off, 2 on.
const absent = 0;
const on = 2;

export class IdFlagView implements ReadonlyMap<string, boolean> {
  /**
   * `slots` gives each id its byte in `states`; `others` holds ids outside the
   * slot table (edge memory of elements another program had).
   */
  constructor(
    readonly slots: ReadonlyMap<string, number>,
    readonly states: Uint8Array,
    readonly others: ReadonlyMap<string, boolean> = new Map(),
  ) {}

  get(id: string): boolean | undefined {
    const slot = this.slots.get(id);
    if (slot === undefined) return this.others.get(id);
    const state = this.states[slot];
    return state === absent ? undefined : state === on;
  }

  has(id: string): boolean {
    const slot = this.slots.get(id);
    if (slot === undefined) return this.others.has(id);
    return this.states[slot] !== absent;
  }

  get size(): number {
    let n = this.others.size;
    for (const [, slot] of this.slots) if (this.states[slot] !== absent) n++;
    return n;
  }

  *entries(): MapIterator<[string, boolean]> {
    for (const [id, slot] of this.slots) {
      const state = this.states[slot];
      if (state !== absent) yield [id, state === on];
    }
    yield* this.others;
  }

  *keys(): MapIterator<string> {
    for (const [id] of this.entries()) yield id;
  }

  *values(): MapIterator<boolean> {
    for (const [, value] of this.entries()) yield value;
  }

  [Symbol.iterator](): MapIterator<[string, boolean]> {
    return this.entries();
  }

  forEach(callback: (value: boolean, key: string, map: ReadonlyMap<string, boolean>) => void): void {
    for (const [id, value] of this.entries()) callback(value, id, this);
  }
}

/**
 * Flags as bytes over a slot table, to be read only: shared with a view over the
 * same table, else filled from the map's entries, ids outside the table kept aside.
 */
export function flagStates(
  flags: ReadonlyMap<string, boolean>,
  slots: ReadonlyMap<string, number>,
): { readonly states: Uint8Array; readonly others: ReadonlyMap<string, boolean> } {
  if (flags instanceof IdFlagView && flags.slots === slots) return { states: flags.states, others: flags.others };
  const states = new Uint8Array(slots.size);
  const others = new Map<string, boolean>();
  for (const [id, value] of flags) {
    const slot = slots.get(id);
    if (slot === undefined) others.set(id, value === true);
    else states[slot] = value === true ? on : 1;
  }
  return { states, others };
}
