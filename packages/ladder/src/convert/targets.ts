// The output formats of the converter, in the order the convert view shows them.

export type ConversionTargetId = "st" | "scl" | "neutral" | "plcopen";

export interface ConversionTarget {
  readonly id: ConversionTargetId;
  readonly name: string;
  readonly ext: string;
  readonly blurb: string;
}

export const conversionTargets: readonly ConversionTarget[] = [
  {
    id: "st",
    name: "Structured Text",
    ext: ".st",
    blurb: "IEC 61131-3 ST. Portable across CODESYS, Beckhoff, and anything standards compliant.",
  },
  {
    id: "scl",
    name: "Siemens SCL",
    ext: ".scl",
    blurb: "The Siemens dialect of ST, for TIA Portal. Timer calls and types follow S7.",
  },
  {
    id: "neutral",
    name: "Rockwell neutral text",
    ext: ".L5X.txt",
    blurb: "The rung format Studio 5000 imports. Keeps the ladder shape, branches included.",
  },
  {
    id: "plcopen",
    name: "PLCopen XML",
    ext: ".xml",
    blurb: "TC6 interchange XML. The vendor neutral route, where the vendor implements it.",
  },
];
