// Identifiers the system makes: a prefix and random base-36 characters, or a
// prefix, the time and a running count. The random source is injectable so
// tests are repeatable.

export type RandomSource = () => number;

const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";

/** `prefix` followed by exactly `length` random base-36 characters. */
export function randomId(prefix: string, length: number, random: RandomSource = Math.random): string {
  let out = prefix;
  for (let i = 0; i < length; i++) out += DIGITS[Math.min(35, Math.floor(random() * 36))];
  return out;
}

/** A random id of the given form that is not in `taken`. */
export function uniqueRandomId(
  prefix: string,
  length: number,
  taken: ReadonlySet<string>,
  random: RandomSource = Math.random,
): string {
  for (;;) {
    const id = randomId(prefix, length, random);
    if (!taken.has(id)) return id;
  }
}

/** `base` when free, else `base` followed by "-2", "-3", … until free. */
export function uniqueName(base: string, taken: ReadonlySet<string>): string {
  if (!taken.has(base)) return base;
  for (let n = 2; ; n++) if (!taken.has(`${base}-${n}`)) return `${base}-${n}`;
}

/** Ids from a model reply ("g") or a tag-table layout ("d"): prefix, time in ms and a running count, both base 36. */
export function makeSequenceIds(prefix: string, now: () => number = Date.now): () => string {
  let count = 0;
  return () => `${prefix}${now().toString(36)}${(count++).toString(36)}`;
}
