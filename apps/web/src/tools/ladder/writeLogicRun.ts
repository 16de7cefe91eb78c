// The run of "KIRV AI, write logic": a request becomes rungs appended to the open
// program, or a new program when it has none, taken by the editor as one edit.
import {
  type GenerationServices,
  type LadderProgram,
  asksAboutStop,
  generateLadder,
  mergeGenerated,
  newTagCount,
} from "@kirv/ladder";
import type { RunContext, RunResult } from "../../assistant";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

export const stopQuestion =
  "Is the stop button normally closed? A real one usually is, which means it reads 1 when healthy and the rung needs an XIC rather than an XIO.";
export const stopOptions = ["Normally closed, the usual wiring", "Normally open", "I do not know, use the safe one"];

const rungCount = (program: LadderProgram) => (Array.isArray(program.rungs) ? program.rungs.length : 0);

/**
 * `latest` gives the editor's program at the moment of asking: the request reads it when
 * it is sent, and the reply is merged into it as it is when the reply arrives.
 */
export async function writeLogic(
  request: string,
  { step, ask, model, signal }: RunContext,
  latest: () => LadderProgram,
  load: (program: LadderProgram) => void,
  services: GenerationServices,
): Promise<RunResult> {
  const current = latest();
  const rungs = rungCount(current);
  const asked = rungs > 0 ? "extend" : "replace";
  step.start("read", "Reading the program");
  step.detail(`${plural(rungs, "rung")}, ${plural(current.tags.length, "tag")} already defined`);
  let prompt = request;
  if (asksAboutStop(request)) {
    step.start("check", "Checking one thing before writing it");
    const answer = await ask({ text: stopQuestion, options: stopOptions });
    prompt = `${request}. Stop button: ${answer}.`;
    step.start("using", "Using that");
    step.detail(answer);
  }
  step.start("ask", model ? `Asking ${model}` : "Asking the model");
  let generated;
  try {
    generated = await generateLadder({ prompt, current, mode: asked, model, signal }, services);
  } catch (reason) {
    const message = reason instanceof Error && reason.message ? reason.message : "Could not write that.";
    step.fail(message);
    throw new Error(message, { cause: reason });
  }
  step.detail(generated.model ? `${generated.model} replied` : "Reply received");
  step.start("check-result", "Running the validator over it");
  const flagged = generated.problems.length;
  step.detail(flagged === 0 ? "Nothing flagged, which is not the same as it being right" : `${flagged} flagged`);
  const added = generated.program.rungs.length;
  // Networks added while the model was writing are kept: the reply then extends them.
  const now = latest();
  const mode = asked === "extend" || rungCount(now) > 0 ? "extend" : "replace";
  if (mode === "extend") {
    step.start("merge", "Merging into the program");
    step.detail(
      `${plural(added, "rung")} appended, ${plural(newTagCount(now, generated.program), "new tag")}, existing tags kept as wired`,
    );
  }
  load(mergeGenerated(now, generated.program, mode));
  const text = [
    `${plural(added, "rung")} ${mode === "extend" ? "added" : "written"}.`,
    ...(generated.notes ? [generated.notes] : []),
    "Simulate it before you download it.",
  ].join(" ");
  return { text, problems: [...generated.problems], undoable: true };
}
