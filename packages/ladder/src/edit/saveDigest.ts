// What autosave watches, and the program as it is stored. The digest covers every
// field that is stored (rungs, tags with address, preset and comment, the scan
// rate and the name) and none of the tag values a simulation changes.

import type { LadderProgram, LadderTag, Rung } from "../model/program";
import { routinesOf } from "../model/routines";
import { resetTags } from "../scan/runPreparation";

const rungTexts = new WeakMap<Rung, string>();

// Rungs are immutable: an unchanged rung keeps its text from the last digest.
function rungText(rung: Rung): string {
  let text = rungTexts.get(rung);
  if (text === undefined) {
    text = JSON.stringify(rung);
    rungTexts.set(rung, text);
  }
  return text;
}

function tagText(tag: LadderTag): string {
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
    .map((r) => `${JSON.stringify([r.id, r.name])}:[${r.rungs.map(rungText).join(",")}]`)
    .join(",");
  return `{"r":[${routines}],"t":[${program.tags.map(tagText).join(",")}],"s":${JSON.stringify(program.scanMs ?? null)},"n":${JSON.stringify(name)}}`;
}

/** The tag definitions the live tags follow while the simulator is stopped. */
export function tagDigest(tags: readonly LadderTag[]): string {
  return tags.map((t) => [t.name, t.type, t.isInput, t.isOutput, t.device, t.preset].join("|")).join("\n");
}

/** The program as saved and exported: the name field's name, runtime tag state cleared. */
export function storedProgram(program: LadderProgram, name: string): LadderProgram {
  return { ...program, name, tags: resetTags(program.tags) };
}
