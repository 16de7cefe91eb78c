// What a reader gives back: a program with notes, or the reason it read nothing.

import type { LadderElement, LadderProgram, LadderTag, Rung } from "../model/program";
import type { ConversionNote } from "../convert/conversionNote";

export type ReaderResult =
  { readonly program: LadderProgram; readonly notes: readonly ConversionNote[] } | { readonly error: string };

/** True for a reader result that carries an error instead of a program. */
export function isReaderError(result: ReaderResult): result is { readonly error: string } {
  return "error" in result;
}

/** Names listed in a note: the first eight, then "…" when there are more. */
export function listedNames(names: readonly string[]): string {
  return names.slice(0, 8).join(", ") + (names.length > 8 ? "…" : "");
}

/**
 * Adds a BOOL tag for every name the rungs use that the tag table lacks, in order
 * of first use, and gives the one note that lists them. `nameOf` picks the tag
 * name from an element's tag text. Empty names are never made into tags.
 */
export function declareUsedNames(
  rungs: readonly Rung[],
  tags: LadderTag[],
  nameOf: (tag: string) => string,
  notes: ConversionNote[],
  noteFor: (names: readonly string[]) => ConversionNote,
): void {
  const known = new Set(tags.map((t) => t.name));
  const added: string[] = [];
  const visit = (el: LadderElement): void => {
    const name = nameOf(el.tag ?? "");
    if (name === "" || known.has(name)) return;
    known.add(name);
    added.push(name);
    tags.push({ name, type: "BOOL", value: 0 });
  };
  for (const rung of rungs) {
    for (const leg of rung.branches) for (const el of leg) visit(el);
    for (const el of rung.outputs) visit(el);
  }
  if (added.length > 0) notes.push(noteFor(added));
}

/** "was" or "s were", "it was" or "they were", by count. */
export function plural(n: number): { readonly s: string; readonly it: string } {
  return n === 1 ? { s: " was", it: "it was" } : { s: "s were", it: "they were" };
}
