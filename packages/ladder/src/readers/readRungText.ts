// One L5X rung text read into parallel legs and outputs. Calls outside brackets
// are shared by every leg and go after each leg's own calls, which is the same
// logic only while outputs stand at the end, there is one branch group, and no one
// shot depends on where the shared contacts stand. Rungs outside that shape are
// read the same way and carry a note saying what was simplified.

import type { LadderElement } from "../model/program";
import { type ConversionNote, note } from "../convert/conversionNote";
import { buildElement, outputTypes, rockwellMnemonics } from "./rockwellInstructions";
import { type RungCall, type RungItem, rungItems } from "./rungText";

export interface ReadRung {
  readonly branches: readonly (readonly LadderElement[])[];
  readonly outputs: readonly LadderElement[];
}

type CallKind = "condition" | "output" | "oneShot" | "unknown";

function kindOf(call: RungCall): CallKind {
  const type = rockwellMnemonics.get(call.name);
  if (type === undefined) return "unknown";
  if (outputTypes.has(type)) return "output";
  return type === "ONS" ? "oneShot" : "condition";
}

function legCalls(legText: string): RungCall[] {
  return rungItems(legText).flatMap((item) => (item.kind === "call" ? [item.call] : []));
}

/** Notes for rungs whose flattened reading is not the logic the text describes. */
function simplifications(items: readonly RungItem[]): string[] {
  const messages: string[] = [];
  const groups = items.filter((item) => item.kind === "group").length;
  if (groups >= 2) {
    messages.push(
      `This rung has ${groups} branch groups one after another. They were read as one set of parallel legs, which is not the same logic, so the rung needs checking.`,
    );
  }
  let outputSeen = false;
  let conditionSeen = false;
  let outputEarly = false;
  let oneShotMoved = false;
  for (const item of items) {
    if (item.kind === "call") {
      const kind = kindOf(item.call);
      if (kind === "output") outputSeen = true;
      else if (kind === "condition" || kind === "oneShot") {
        if (outputSeen) outputEarly = true;
        conditionSeen = true;
        if (kind === "oneShot" && groups > 0) oneShotMoved = true;
      }
      continue;
    }
    const kinds = item.legs.flatMap((leg) => legCalls(leg).map(kindOf));
    const hasOutput = kinds.includes("output");
    const hasCondition = kinds.includes("condition") || kinds.includes("oneShot");
    if ((outputSeen && hasCondition) || (hasOutput && hasCondition)) outputEarly = true;
    if (kinds.includes("oneShot") && conditionSeen) oneShotMoved = true;
    if (hasOutput) outputSeen = true;
  }
  if (outputEarly) {
    messages.push(
      "This rung has an output before the end of its logic. KIRV gives every output the power of the whole rung, so that output now depends on conditions it did not see before. The rung needs checking.",
    );
  }
  if (oneShotMoved) {
    messages.push(
      "This rung has a one shot beside a branch. The contacts the legs share were moved to the end of each leg, which changes the power the one shot sees, so the rung needs checking.",
    );
  }
  return messages;
}

/** Reads a rung text (already trimmed of its final ";") into legs and outputs. */
export function readRungText(text: string, where: string, notes: ConversionNote[], nextId: () => string): ReadRung {
  const items = rungItems(text);
  const shared: LadderElement[] = [];
  const outputs: LadderElement[] = [];
  for (const item of items) {
    if (item.kind !== "call") continue;
    const el = buildElement(item.call, where, notes, nextId);
    if (el) (outputTypes.has(el.type) ? outputs : shared).push(el);
  }
  const legs: LadderElement[][] = [];
  let grouped = false;
  for (const item of items) {
    if (item.kind !== "group") continue;
    grouped = true;
    for (const legText of item.legs) {
      if (legText.includes("[")) {
        notes.push(
          note(
            "manual",
            where,
            "This rung has a branch inside a branch. It was read as a flat set of parallel legs, which is not the same logic, so the rung needs checking.",
          ),
        );
      }
      const leg: LadderElement[] = [];
      for (const call of legCalls(legText)) {
        const el = buildElement(call, where, notes, nextId);
        if (el) (outputTypes.has(el.type) ? outputs : leg).push(el);
      }
      legs.push([...leg, ...shared]);
    }
  }
  for (const message of simplifications(items)) notes.push(note("manual", where, message));
  return { branches: grouped ? legs : [shared], outputs };
}
