// What autosave watches, and the program as it is stored. The digest covers every
// field that is stored (rungs, tags with address, preset and comment, the scan
// rate and the name) and none of the tag values a simulation changes. Rungs and
// tags enter it as 64-bit hashes of their text, so one edit rehashes one rung.

import type { LadderProgram, LadderTag, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { resetTags } from "../scan/runPreparation";

/** Two 32-bit FNV-1a hashes of a text with different offsets, as 16 hex digits. */
export function textHash(text: string): string {
  let a = 0x811c9dc5;
  let b = 0x01000193 ^ text.length;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    a = Math.imul(a ^ c, 0x01000193);
    b = Math.imul(b ^ c, 0x01000193) + (b >>> 13);
  }
  return (a >>> 0).toString(16).padStart(8, "0") + (b >>> 0).toString(16).padStart(8, "0");
}

// Rungs and tags are immutable: an unchanged one keeps its hash from the last digest.
function cached<T extends object>(text: (value: T) => string) {
  const hashes = new WeakMap<T, string>();
  return (value: T): string => {
    let hash = hashes.get(value);
    if (hash === undefined) {
      hash = textHash(text(value));
      hashes.set(value, hash);
    }
    return hash;
  };
}

const rungText = cached<Rung>((rung) => JSON.stringify(rung));
const tagText = cached<LadderTag>(storedTagText);

function storedTagText(tag: LadderTag): string {
  return JSON.stringify([
    tag.name,
    tag.type,
    tag.device,
    tag.isInput,
    tag.isOutput,
    tag.address,
    tag.preset,
    tag.comment,
  ]);
}

/** The text that changes whenever anything stored of the program or its name changes. */
export function saveDigest(program: LadderProgram, name: string): string {
  const routines = routinesOf(program)
    .map((r) => `${JSON.stringify([r.id, r.name])}:${r.rungs.map(rungText).join("")}`)
    .join(",");
  return `${routines}|${program.tags.map(tagText).join("")}|${JSON.stringify(program.scanMs ?? null)}|${JSON.stringify(name)}`;
}

/** The tag definitions the live tags follow while the simulator is stopped. */
export function tagDigest(tags: readonly LadderTag[]): string {
  return tags.map((t) => [t.name, t.type, t.isInput, t.isOutput, t.device, t.preset].join("|")).join("\n");
}

/** The program as saved and exported: the name field's name, runtime tag state cleared. */
export function storedProgram(program: LadderProgram, name: string): LadderProgram {
  return { ...program, name, tags: resetTags(program.tags) };
}

/**
 * The stored text of a program. With routines, each rung is written once, in its
 * routine: `rungs` (a copy of the entry routine's) is left out, and readers take
 * it from the entry routine; a text that still carries both reads the same.
 */
export function storedProgramText(program: LadderProgram): string {
  const routines: unknown = program.routines;
  if (!Array.isArray(routines) || routines.length === 0) return JSON.stringify(program);
  const { rungs: _copy, ...once } = program;
  return JSON.stringify(once);
}
