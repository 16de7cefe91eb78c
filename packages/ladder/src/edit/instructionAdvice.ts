// What the instruction editor and the output picker offer: tag suggestions, the
// advice to declare an unknown tag, the coil-side groups and the routines to call.

import { deviceLabels, inputDevices, outputDevices } from "../model/devices";
import {
  type InstructionDef,
  type InstructionGroup,
  instructionByType,
  instructionCatalogue,
} from "../model/instructions";
import type { LadderElement, LadderTag } from "../model/program";

export interface TagSuggestion {
  readonly value: string;
  readonly label?: string;
}

/** Every tag name, and the preset, accumulator and done members of timers and counters. */
export function tagSuggestions(tags: readonly LadderTag[]): TagSuggestion[] {
  return tags.flatMap((tag): TagSuggestion[] => {
    if (tag.type !== "TIMER" && tag.type !== "COUNTER") return [{ value: tag.name }];
    return [
      { value: tag.name },
      { value: `${tag.name}.PRE`, label: tag.type === "TIMER" ? "preset, in milliseconds" : "preset count" },
      { value: `${tag.name}.ACC`, label: "accumulated value" },
      { value: `${tag.name}.DN`, label: "done bit" },
    ];
  });
}

export interface DeclareChoice {
  readonly label: string;
  readonly tag: Partial<LadderTag>;
}

export interface DeclareAdvice {
  readonly base: string;
  readonly text: string;
  readonly choices: readonly DeclareChoice[];
}

const timerTypes: Readonly<Record<string, "TIMER" | "COUNTER">> = {
  TON: "TIMER",
  TOF: "TIMER",
  CTU: "COUNTER",
  CTD: "COUNTER",
};
const defaultPresets = { TIMER: 5000, COUNTER: 10 } as const;

/**
 * The advice under the tag field when its base name (before the first ".") is not
 * in the tag table: the devices to declare it as, or the timer or counter to add.
 * None for an empty tag, a JSR, or a declared base name.
 */
export function declareAdvice(element: LadderElement, tags: readonly LadderTag[]): DeclareAdvice | null {
  const base = (element.tag.split(".")[0] ?? "").trim();
  if (base === "" || element.type === "JSR" || tags.some((t) => t.name === base)) return null;
  const kind = timerTypes[element.type];
  if (kind) {
    const word = kind.toLowerCase();
    return {
      base,
      text: `Add it to the tag table as a ${word}.`,
      choices: [
        { label: `Add ${word} to the tag table`, tag: { type: kind, preset: element.preset ?? defaultPresets[kind] } },
      ],
    };
  }
  const output = instructionByType(element.type)?.side === "output";
  const devices = output ? outputDevices : inputDevices;
  return {
    base,
    text: `Add it to the tag table as ${output ? "an output" : "an input"} and say what it is wired to.`,
    choices: devices.map((device) => ({
      label: deviceLabels[device],
      tag: { type: device === "VALUE" ? "INT" : "BOOL", device, ...(output ? { isOutput: true } : { isInput: true }) },
    })),
  };
}

/** The output picker's groups: the coil-side instructions of each, in catalogue order; empty groups are left out. */
export function outputPickerGroups(): { group: InstructionGroup; instructions: InstructionDef[] }[] {
  const order: InstructionGroup[] = ["Bit", "Timer/Counter", "Compare", "Move/Math"];
  return order
    .map((group) => ({
      group,
      instructions: instructionCatalogue.filter((def) => def.group === group && def.side === "output"),
    }))
    .filter((entry) => entry.instructions.length > 0);
}
