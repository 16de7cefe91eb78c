// Rockwell instructions the L5X reader knows, and how one call becomes an element.

import type { InstructionType } from "../model/instructions";
import type { LadderElement } from "../model/program";
import { type ConversionNote, note } from "../convert/conversionNote";
import type { RungCall } from "./rungText";

/** Mnemonics read from L5X (any case in the file) and the instruction each becomes. */
export const rockwellMnemonics: ReadonlyMap<string, InstructionType> = new Map<string, InstructionType>([
  ["XIC", "XIC"],
  ["XIO", "XIO"],
  ["OTE", "OTE"],
  ["OTL", "OTL"],
  ["OTU", "OTU"],
  ["ONS", "ONS"],
  ["OSR", "ONS"],
  ["TON", "TON"],
  ["TOF", "TOF"],
  ["RTO", "TON"],
  ["CTU", "CTU"],
  ["CTD", "CTD"],
  ["RES", "RES"],
  ["MOV", "MOV"],
  ["ADD", "ADD"],
  ["SUB", "SUB"],
  ["MUL", "MUL"],
  ["DIV", "DIV"],
  ["EQU", "EQU"],
  ["NEQ", "NEQ"],
  ["GRT", "GRT"],
  ["LES", "LES"],
  ["GEQ", "GEQ"],
  ["LEQ", "LEQ"],
  ["JSR", "JSR"],
]);

/** The instructions that go to a rung's output side. */
export const outputTypes: ReadonlySet<string> = new Set([
  "OTE",
  "OTL",
  "OTU",
  "TON",
  "TOF",
  "CTU",
  "CTD",
  "RES",
  "MOV",
  "ADD",
  "SUB",
  "MUL",
  "DIV",
  "JSR",
]);

type ElementDraft = { -readonly [K in keyof LadderElement]: LadderElement[K] };

/**
 * The element for one call, or undefined (with a note) for an instruction KIRV
 * has no equivalent of. `nextId` gives the element its id.
 */
export function buildElement(
  call: RungCall,
  where: string,
  notes: ConversionNote[],
  nextId: () => string,
): LadderElement | undefined {
  const type = rockwellMnemonics.get(call.name);
  if (type === undefined) {
    notes.push(
      note(
        "manual",
        where,
        `${call.name} has no KIRV equivalent and was left out. The rung around it was kept, so what it did has to be put back by hand.`,
      ),
    );
    return undefined;
  }
  if (call.name === "OSR") {
    notes.push(
      note(
        "warning",
        where,
        "OSR was read as a one shot (ONS). Rockwell's OSR sets a storage bit and an output bit; KIRV has the storage form only, so check anything that read the output bit.",
      ),
    );
  } else if (call.name === "RTO") {
    notes.push(
      note(
        "warning",
        where,
        "RTO was read as TON. A retentive timer keeps its accumulated value when the rung goes false and TON does not, so any rung relying on that needs a look.",
      ),
    );
  }
  const [first, second, third] = call.args;
  const el: ElementDraft = { id: nextId(), type, tag: first ?? "" };
  switch (type) {
    case "TON":
    case "TOF":
    case "CTU":
    case "CTD":
      if (second !== undefined && Number.isFinite(Number(second))) el.preset = Number(second);
      break;
    case "MOV":
      el.operand = first ?? "";
      if (second !== undefined) el.dest = second;
      break;
    case "ADD":
    case "SUB":
    case "MUL":
    case "DIV":
      if (second !== undefined) el.operand = second;
      if (third !== undefined) el.dest = third;
      break;
    case "EQU":
    case "NEQ":
    case "GRT":
    case "LES":
    case "GEQ":
    case "LEQ":
      if (second !== undefined) el.operand = second;
      break;
    default:
      break;
  }
  return el;
}
