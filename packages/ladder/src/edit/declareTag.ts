// Declaring a tag from the instruction editor.

import type { LadderProgram, LadderTag } from "../model/program";

/** The tag named by the text before its first ".", appended when no tag has that exact name. */
export function declareTag(program: LadderProgram, text: string, properties: Partial<LadderTag> = {}): LadderProgram {
  const base = (text.split(".")[0] ?? "").trim();
  if (base === "" || program.tags.some((t) => t.name === base)) return program;
  const tag: LadderTag = {
    type: properties.type ?? "BOOL",
    value: properties.device === "PUSHBUTTON_NC" ? 1 : 0,
    ...properties,
    name: base,
  };
  return { ...program, tags: [...program.tags, tag] };
}
