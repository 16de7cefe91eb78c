// Controller tag values kept by position in the tag list: the operate-mode tick
// refills one array instead of building a map of every tag, and reads a tag by
// its slot. The name index is built once and reused while the names stay the same.

import type { LadderTag } from "@kirv/ladder";
import type { TagValues } from "./tagValues";

type Named = { readonly name?: unknown } | null | undefined;

const nameOf = (tag: Named): string | undefined =>
  typeof tag === "object" && tag !== null && typeof tag.name === "string" ? tag.name : undefined;

/** Where each name sits in one tag list; a repeated name reads its last place. */
export class TagSlots {
  /** The name at each position; undefined where the entry has none. */
  readonly names: readonly (string | undefined)[];
  /** Name to the position whose value it reads. */
  readonly slot: ReadonlyMap<string, number>;
  /** Each name once, in the order of first appearance. */
  readonly keys: readonly string[];
  /** For each position, the position its name reads (-1 without a name). */
  readonly readAt: Int32Array;
  /** No name appears twice, so each named position reads itself. */
  readonly unique: boolean;
  /** The last list found to fit: its entries need no second look. */
  private fitted: readonly Named[];

  constructor(list: readonly Named[]) {
    const names = list.map(nameOf);
    const slot = new Map<string, number>();
    const keys: string[] = [];
    names.forEach((name, i) => {
      if (name === undefined) return;
      if (!slot.has(name)) keys.push(name);
      slot.set(name, i);
    });
    this.names = names;
    this.slot = slot;
    this.keys = keys;
    this.readAt = Int32Array.from(names, (name) => (name === undefined ? -1 : (slot.get(name) as number)));
    this.unique = keys.length === names.filter((name) => name !== undefined).length;
    this.fitted = list;
  }

  /** Whether `list` has these names at these positions. */
  fits(list: readonly Named[]): boolean {
    if (list === this.fitted) return true;
    if (list.length !== this.names.length) return false;
    for (let i = 0; i < list.length; i++)
      if (list[i] !== this.fitted[i] && nameOf(list[i]) !== this.names[i]) return false;
    this.fitted = list;
    return true;
  }

  /** These slots when they fit `list`, else new ones. */
  static of(list: readonly Named[], known?: TagSlots): TagSlots {
    return known?.fits(list) ? known : new TagSlots(list);
  }
}

/** A read-only map over the values of one tag list, by position. */
export class SlotValues implements TagValues {
  readonly slots: TagSlots;
  /** The value at each position of the tag list. */
  readonly bySlot: readonly (number | null)[];
  /** Values read from a tag list as they are: the list, and where a value is not its tag's own `value`. */
  readonly read?: { readonly tags: readonly LadderTag[]; readonly differs: Uint8Array };

  constructor(slots: TagSlots, bySlot: readonly (number | null)[], read?: SlotValues["read"]) {
    this.slots = slots;
    this.bySlot = bySlot;
    if (read !== undefined) this.read = read;
  }

  get size(): number {
    return this.slots.keys.length;
  }
  get(name: string): number | null | undefined {
    const i = this.slots.slot.get(name);
    return i === undefined ? undefined : this.bySlot[i];
  }
  has(name: string): boolean {
    return this.slots.slot.has(name);
  }
  forEach(run: (value: number | null, key: string, map: TagValues) => void, thisArg?: unknown): void {
    for (const key of this.slots.keys) run.call(thisArg, this.get(key) as number | null, key, this);
  }
  *entries(): MapIterator<[string, number | null]> {
    for (const key of this.slots.keys) yield [key, this.get(key) as number | null];
  }
  *keys(): MapIterator<string> {
    yield* this.slots.keys;
  }
  *values(): MapIterator<number | null> {
    for (const key of this.slots.keys) yield this.get(key) as number | null;
  }
  [Symbol.iterator](): MapIterator<[string, number | null]> {
    return this.entries();
  }
}
