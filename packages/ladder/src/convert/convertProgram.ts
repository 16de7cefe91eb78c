// The converter's one entry point: a program and a target in, text, file name and notes out.
// It never changes the program and never fails.

import type { LadderProgram } from "../model/program";
import type { ConversionNote } from "./conversionNote";
import { stIdentifier } from "./names";
import { neutralProgram } from "./neutralText";
import { plcopenXml } from "./plcopenXml";
import { structuredText } from "./structuredText";
import { type ConversionTargetId, conversionTargets } from "./targets";

export interface ConversionResult {
  readonly text: string;
  readonly notes: readonly ConversionNote[];
  readonly filename: string;
}

export interface ConversionOptions {
  /** The time stamped into PLCopen output; the current time when absent. */
  readonly now?: Date;
}

export function convertProgram(
  program: LadderProgram,
  target: ConversionTargetId,
  options: ConversionOptions = {},
): ConversionResult {
  const ext = conversionTargets.find((t) => t.id === target)?.ext ?? "";
  const filename = `${stIdentifier(String(program.name ?? ""))}${ext}`;
  switch (target) {
    case "st":
    case "scl":
      return { ...structuredText(program, target), filename };
    case "neutral":
      return { ...neutralProgram(program), filename };
    case "plcopen":
      return { ...plcopenXml(program, options.now ?? new Date()), filename };
    default: {
      const unknown: never = target;
      return unknown;
    }
  }
}
