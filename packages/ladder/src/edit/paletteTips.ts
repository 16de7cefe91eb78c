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

/** The palette's groups as tabs, in order, with the tab's hint. */
export const paletteGroups: readonly { name: string; types: readonly string[]; hint: string }[] = [
  { name: "Contacts", types: ["XIC", "XIO", "ONS"], hint: "Conditions on the left of the rung" },
  { name: "Coils", types: ["OTE", "OTL", "OTU"], hint: "Outputs on the right of the rung" },
  { name: "Timers & counters", types: ["TON", "TOF", "CTU", "CTD", "RES"], hint: "Delays and counts" },
  { name: "Compare", types: ["EQU", "NEQ", "GRT", "LES", "GEQ", "LEQ"], hint: "Ask a question about a value" },
  { name: "Move & maths", types: ["MOV", "ADD", "SUB", "MUL", "DIV"], hint: "Change a value" },
  { name: "Program", types: ["JSR"], hint: "Call another routine" },
];

/**
 * The hint at the palette's right end: where the next placed instruction goes. A caret
 * in a series below the rung's top one is in a branch leg, numbered from 1.
 */
export function paletteHint(caret: { path: readonly number[] } | null, outputSide = false): string {
  if (outputSide) return "Inserting on the output side";
  if (caret && caret.path.length > 0) return `Inserting into branch ${caret.path[caret.path.length - 1]! + 1}`;
  return "Click a + on a network to choose where instructions go";
}
