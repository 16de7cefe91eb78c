// The palette's hover tips: what an instruction does, its pitfall and its key.

import { instructionByType } from "../model/instructions";

/** The keys that place an instruction, shown on its palette button. */
export const paletteShortcuts: Readonly<Record<string, string>> = { XIC: "A", XIO: "S", OTE: "D" };

export interface PaletteTip {
  readonly label: string;
  readonly text: string;
  readonly topic: "members" | "instructions";
}

/** The tip of a palette button; `pitfall` is the help's warning for the instruction, when it has one. */
export function paletteTip(type: string, pitfall?: string): PaletteTip {
  const def = instructionByType(type);
  const shortcut = paletteShortcuts[type];
  const text =
    (def?.help ?? "") + (pitfall ? `\n\nWatch out: ${pitfall}` : "") + (shortcut ? `\n\nShortcut: ${shortcut}` : "");
  return {
    label: `${type}, ${def?.label ?? type}`,
    text,
    topic: def?.group === "Timer/Counter" ? "members" : "instructions",
  };
}
