// The behaviour diagrams of the reference cards: timing traces, the compare number
// line, data-flow boxes and the JSR picture, as data the dialog draws.

import type { InstructionType } from "../model/instructions";

export type TraceRole = "input" | "power" | "output";

export type Trace =
  | { readonly label: string; readonly kind: "bits"; readonly bits: string; readonly role: TraceRole }
  | { readonly label: string; readonly kind: "ramp"; readonly values: readonly number[]; readonly pre?: boolean };

export interface Marker {
  readonly slot: number;
  readonly label: string;
  readonly live?: boolean;
}

export interface TimingDiagram {
  readonly traces: readonly Trace[];
  readonly markers: readonly Marker[];
  readonly caption: string;
}

export const traceColours: Readonly<Record<TraceRole, string>> = {
  input: "#334155",
  power: "#16A34A",
  output: "#1D4ED8",
};

const bits = (label: string, value: string, role: TraceRole): Trace => ({ label, kind: "bits", bits: value, role });
const ramp = (label: string, values: readonly number[], pre = true): Trace => ({ label, kind: "ramp", values, pre });

export const timingDiagrams: Partial<Readonly<Record<InstructionType, TimingDiagram>>> = {
  XIC: {
    traces: [bits("Tag", "001111000111", "input"), bits("Power", "001111000111", "power")],
    markers: [],
    caption: "Power passes exactly while the tag is 1.",
  },
  XIO: {
    traces: [bits("Tag", "001111000111", "input"), bits("Power", "110000111000", "power")],
    markers: [],
    caption: "Power passes exactly while the tag is 0, the mirror of XIC.",
  },
  ONS: {
    traces: [bits("Rung", "000111111111", "input"), bits("Passes", "000100000000", "power")],
    markers: [{ slot: 3, label: "rising edge", live: true }],
    caption: "One scan only. Holding the button down changes nothing, the pulse has already been and gone.",
  },
  OTE: {
    traces: [bits("Rung", "001111000110", "input"), bits("Tag", "001111000110", "output")],
    markers: [],
    caption: "The tag follows the rung, scan by scan.",
  },
  OTL: {
    traces: [bits("Rung", "001100000000", "input"), bits("Tag", "001111111111", "output")],
    markers: [{ slot: 2, label: "set", live: true }],
    caption: "One true scan sets the tag, and it stays set when the rung goes false.",
  },
  OTU: {
    traces: [
      bits("OTL rung", "010000000000", "input"),
      bits("OTU rung", "000000010000", "input"),
      bits("Tag", "011111100000", "output"),
    ],
    markers: [
      { slot: 1, label: "OTL" },
      { slot: 7, label: "OTU" },
    ],
    caption: "The latch holds the tag until the unlatch rung is true.",
  },
  TON: {
    traces: [
      bits("Rung", "000111111100", "input"),
      ramp("ACC", [0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 0, 0]),
      bits("DN", "000000000110", "output"),
    ],
    markers: [
      { slot: 3, label: "rung true", live: true },
      { slot: 8, label: "done" },
    ],
    caption: "The time counts while the rung stays true; DN comes on at the preset and drops with the rung.",
  },
  TOF: {
    traces: [
      bits("Rung", "001111000000", "input"),
      ramp("ACC", [0, 0, 0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1]),
      bits("DN", "001111111000", "output"),
    ],
    markers: [
      { slot: 2, label: "rung true", live: true },
      { slot: 6, label: "rung false" },
    ],
    caption: "DN follows the rung on at once, and drops only when the preset has passed after the rung went false.",
  },
  CTU: {
    traces: [
      bits("Rung", "010101010101", "input"),
      ramp("ACC", [0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 1, 1, 1]),
      bits("DN", "000000000111", "output"),
    ],
    markers: [{ slot: 9, label: "PRE reached" }],
    caption: "Each false-to-true change adds one; DN stays on from the preset until a reset.",
  },
  CTD: {
    traces: [
      bits("Rung", "010101010000", "input"),
      ramp("ACC", [1, 0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2, 0.2, 0.2, 0.2], false),
    ],
    markers: [],
    caption: "Each false-to-true change takes one off the count.",
  },
  RES: {
    traces: [
      bits("RES rung", "000000110000", "input"),
      ramp("ACC", [0.3, 0.5, 0.7, 0.9, 1, 1, 0, 0, 0.2, 0.4, 0.6, 0.8]),
      bits("DN", "000011000000", "output"),
    ],
    markers: [{ slot: 6, label: "RES" }],
    caption: "While the reset rung is true the accumulated value and DN are cleared.",
  },
};

export const comparePivot = 50;
export const compareValues = [48, 49, 50, 51, 52] as const;

const compareTests: Readonly<Record<string, (a: number, b: number) => boolean>> = {
  EQU: (a, b) => a === b,
  NEQ: (a, b) => a !== b,
  GRT: (a, b) => a > b,
  LES: (a, b) => a < b,
  GEQ: (a, b) => a >= b,
  LEQ: (a, b) => a <= b,
};

/** Whether a compare instruction passes for each value of the number line against the pivot. */
export function compareLine(type: InstructionType): { value: number; passes: boolean }[] | null {
  const test = compareTests[type];
  return test ? compareValues.map((value) => ({ value, passes: test(value, comparePivot) })) : null;
}

export const compareCaption = `A is the value on the left of the instruction, B is ${comparePivot}. Green is power through.`;

export interface DataFlow {
  readonly inputs: readonly string[];
  readonly operation: string;
  readonly output: string;
  readonly caption?: string;
}

export const dataFlows: Partial<Readonly<Record<InstructionType, DataFlow>>> = {
  MOV: {
    inputs: ["5000"],
    operation: "MOV",
    output: "T1.PRE",
    caption: "The source is unchanged. This is how a recipe changes a dwell time while the machine runs.",
  },
  ADD: {
    inputs: ["Total", "1"],
    operation: "ADD",
    output: "Total",
    caption: "Runs every scan the rung is true, thousands of times a second. Put a ONS in front if you meant to count.",
  },
  SUB: { inputs: ["Target", "Actual"], operation: "SUB", output: "Error" },
  MUL: { inputs: ["Parts", "Weight"], operation: "MUL", output: "Total_kg" },
  DIV: {
    inputs: ["7", "2"],
    operation: "DIV",
    output: "Result = 3",
    caption:
      "Integer division, the remainder is discarded. Dividing by zero raises a fault and leaves the destination untouched.",
  },
};

export const jsrCaption = "Network 2 is the JSR. Everything in Conveyor runs before network 3 does.";
