// The instruction catalogue: the only 23 instruction types a program may hold.

/** Mnemonics of the catalogue, in catalogue order. */
export type InstructionType =
  | "XIC"
  | "XIO"
  | "ONS"
  | "OTE"
  | "OTL"
  | "OTU"
  | "TON"
  | "TOF"
  | "CTU"
  | "CTD"
  | "RES"
  | "EQU"
  | "NEQ"
  | "GRT"
  | "LES"
  | "GEQ"
  | "LEQ"
  | "JSR"
  | "MOV"
  | "ADD"
  | "SUB"
  | "MUL"
  | "DIV";

export type InstructionGroup = "Bit" | "Timer/Counter" | "Compare" | "Program" | "Move/Math";

/** Which side of the rung an instruction belongs on. */
export type InstructionSide = "input" | "output";

export interface InstructionDef {
  readonly type: InstructionType;
  readonly label: string;
  readonly group: InstructionGroup;
  readonly side: InstructionSide;
  readonly help: string;
  readonly needsPreset?: boolean;
  readonly needsOperand?: boolean;
  readonly needsDest?: boolean;
}

export const instructionCatalogue: readonly InstructionDef[] = [
  {
    type: "XIC",
    label: "Examine On",
    group: "Bit",
    side: "input",
    help: "Passes power when the bit is 1. A normally-open contact.",
  },
  {
    type: "XIO",
    label: "Examine Off",
    group: "Bit",
    side: "input",
    help: "Passes power when the bit is 0. A normally-closed contact.",
  },
  {
    type: "ONS",
    label: "One Shot",
    group: "Bit",
    side: "input",
    help: "Passes power for a single scan on the rising edge.",
  },
  { type: "OTE", label: "Coil", group: "Bit", side: "output", help: "Follows the rung: 1 while powered, 0 when not." },
  { type: "OTL", label: "Latch", group: "Bit", side: "output", help: "Sets the bit to 1 and leaves it there." },
  { type: "OTU", label: "Unlatch", group: "Bit", side: "output", help: "Resets the bit to 0." },
  {
    type: "TON",
    label: "Timer On",
    group: "Timer/Counter",
    side: "output",
    needsPreset: true,
    help: "Times while powered. DN goes true at the preset.",
  },
  {
    type: "TOF",
    label: "Timer Off",
    group: "Timer/Counter",
    side: "output",
    needsPreset: true,
    help: "DN is true while powered, and stays true for the preset after power is lost.",
  },
  {
    type: "CTU",
    label: "Count Up",
    group: "Timer/Counter",
    side: "output",
    needsPreset: true,
    help: "Counts one on each rising edge. DN at the preset.",
  },
  {
    type: "CTD",
    label: "Count Down",
    group: "Timer/Counter",
    side: "output",
    needsPreset: true,
    help: "Counts down one on each rising edge.",
  },
  {
    type: "RES",
    label: "Reset",
    group: "Timer/Counter",
    side: "output",
    help: "Clears a timer or counter's accumulator.",
  },
  {
    type: "EQU",
    label: "Equal",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the two values are equal.",
  },
  {
    type: "NEQ",
    label: "Not Equal",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the two values differ.",
  },
  {
    type: "GRT",
    label: "Greater",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the first value is greater.",
  },
  {
    type: "LES",
    label: "Less",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the first value is less.",
  },
  {
    type: "GEQ",
    label: "Greater or Equal",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the first is greater or equal.",
  },
  {
    type: "LEQ",
    label: "Less or Equal",
    group: "Compare",
    side: "input",
    needsOperand: true,
    help: "Passes power when the first is less or equal.",
  },
  {
    type: "JSR",
    label: "Call routine",
    group: "Program",
    side: "output",
    help: "Runs another routine and comes back. The tag is the routine's name.",
  },
  {
    type: "MOV",
    label: "Move",
    group: "Move/Math",
    side: "output",
    needsDest: true,
    help: "Copies a value into another tag.",
  },
  {
    type: "ADD",
    label: "Add",
    group: "Move/Math",
    side: "output",
    needsOperand: true,
    needsDest: true,
    help: "Adds two values into a destination.",
  },
  {
    type: "SUB",
    label: "Subtract",
    group: "Move/Math",
    side: "output",
    needsOperand: true,
    needsDest: true,
    help: "Subtracts the second value from the first.",
  },
  {
    type: "MUL",
    label: "Multiply",
    group: "Move/Math",
    side: "output",
    needsOperand: true,
    needsDest: true,
    help: "Multiplies the two values into a destination.",
  },
  {
    type: "DIV",
    label: "Divide",
    group: "Move/Math",
    side: "output",
    needsOperand: true,
    needsDest: true,
    help: "Divides the first value by the second. Dividing by zero is reported rather than written.",
  },
];

const byType: ReadonlyMap<string, InstructionDef> = new Map(instructionCatalogue.map((def) => [def.type, def]));

/** The catalogue entry of a mnemonic, or undefined for a type outside the catalogue. */
export function instructionByType(type: string): InstructionDef | undefined {
  return byType.get(type);
}

/** True for the 23 mnemonics of the catalogue. */
export function isInstructionType(type: string): type is InstructionType {
  return byType.has(type);
}

/** The condition-side instructions, which sit on the output side only by mistake. */
export const conditionTypes: ReadonlySet<string> = new Set(
  instructionCatalogue.filter((def) => def.side === "input").map((def) => def.type),
);
