// The prompts of model-generated programs: the fixed system prompt, the context of
// the open program, and the second attempt's reminder.

import { instructionCatalogue } from "../model/instructions";
import type { LadderProgram } from "../model/program";

export type GenerationMode = "extend" | "replace";

export function ladderSystemPrompt(): string {
  return [
    "You write IEC 61131-3 ladder logic for industrial control.",
    "",
    "Reply with one JSON object and nothing else:",
    '{ "name": "", "tags": [...], "rungs": [...], "notes": "what you assumed" }',
    "",
    "A tag: {name, type: BOOL|INT|TIMER|COUNTER, value, address?, isInput?, isOutput?,",
    "        device?, preset?, comment?}",
    "  device is one of PUSHBUTTON_NO, PUSHBUTTON_NC, SELECTOR, SENSOR, LAMP, MOTOR, VALUE.",
    "  Timer presets are MILLISECONDS. Five seconds is 5000.",
    "",
    "A rung: {comment, branches: [[element,...],...], outputs: [element,...]}",
    "  branches are the parallel legs of the condition side; each leg is a series",
    "  chain read left to right. One leg means no branching.",
    "  outputs are the coils and instructions the rung drives.",
    "An element: {type, tag, preset?, operand?, dest?}",
    "",
    `Instructions available: ${instructionCatalogue.map((i) => i.type).join(", ")}.`,
    "",
    "The things that make ladder correct, and that get written wrong:",
    "",
    "- A STOP button and an E-STOP are wired NORMALLY CLOSED. The tag is true when",
    "  the circuit is healthy, so the rung examines it with XIC, not XIO. A broken",
    "  wire then stops the machine. Getting this backwards is a safety defect, not a style choice.",
    "- A start button is momentary. Latching a motor needs a seal-in: a second",
    "  parallel leg that examines the motor's own coil, with the stop conditions REPEATED in it:",
    "    branches: [[XIC(Start), XIC(Stop), XIC(EStop)], [XIC(Motor), XIC(Stop), XIC(EStop)]]",
    "  A seal-in leg of just [XIC(Motor)] makes the stop button do nothing once latched.",
    "- A timer's done bit is a MEMBER of the tag, not the tag. A contact that waits",
    "  for timer T1 examines T1.DN, never T1. Use .DN for",
    "  the done bit, .ACC for the elapsed value and .PRE for the preset.",
    "- Rungs execute top to bottom against one set of values. A coil reaches the",
    "  rungs below it in the same scan and the rungs above it only on the next.",
    "- One coil per tag. Two OTEs on the same tag means the lower one always wins.",
    "- Every tag an element names must be in the tags list.",
    "",
    "Do not claim a safety rating. Ladder logic alone does not provide one: a",
    "category 3 stop needs a safety relay and dual channels in hardware. If asked",
    "for one, write the logic and say so in notes.",
  ].join("\n");
}

export function ladderContextPrompt(current: LadderProgram, mode: GenerationMode): string {
  const rungs = Array.isArray(current.rungs) ? current.rungs : [];
  if (mode !== "extend" || rungs.length === 0) return "The program is empty. Return the whole thing.";
  return [
    "The program already contains these tags:",
    ...current.tags.map((tag) => `  ${tag.name} (${tag.type})`),
    "",
    `And ${rungs.length} rungs. Reuse the existing tag names rather than`,
    "inventing parallel ones, and return only the NEW rungs to add.",
  ].join("\n");
}

/** The prompt of the second attempt: the first one, the unusable reply and a reminder. */
export function retryPrompt(firstPrompt: string, previousReply: string): string {
  return `${firstPrompt}\n\nYour previous reply was not usable JSON:\n${previousReply.slice(0, 1200)}\n\nReply with the object only, starting { and ending }.`;
}
