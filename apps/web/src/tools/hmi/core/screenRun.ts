// The HMI assistant's run: read the tag table, ask when the request is vague,
// have the model draw, check what came back and apply it as one change.
import {
  isVagueRequest,
  VAGUE_OPTIONS,
  VAGUE_QUESTION,
  type GeneratedScreen,
  type ScreenContext,
  type ScreenMode,
  type ScreenReply,
} from "@kirv/hmi";
import { StoppedError } from "../../../assistant/askModel";
import type { RunResult } from "../../../assistant/core/assistantTypes";
import type { StepTracker } from "../../../assistant/core/stepTracker";

export interface ScreenRunContext {
  step: Pick<StepTracker, "start" | "detail" | "skip" | "fail">;
  ask: (question: { text: string; options?: string[] }) => Promise<string>;
  model: string | null;
  signal: AbortSignal;
}

export interface ScreenRunDeps {
  mode: () => ScreenMode;
  context: (mode: ScreenMode) => ScreenContext;
  generate: (request: string, context: ScreenContext, model: string | null) => Promise<GeneratedScreen>;
  /** Applies the result as one undoable change. */
  apply: (result: ScreenReply, mode: ScreenMode) => void;
  /** The switch goes back to "Add to screen". */
  resetMode: () => void;
}

export const NO_PROGRAM_TAGS =
  "This project has no ladder program, so there are no tags to bind to. Draw a rung first, or use From tag table once there is one.";
export const NOTHING_TO_DRAW =
  "The model returned nothing to draw. Describing the screen more concretely usually fixes it.";

export const counted = (n: number, word: string): string => `${n} ${word}${n === 1 ? "" : "s"}`;

export function screenRun({ mode, context, generate, apply, resetMode }: ScreenRunDeps) {
  return async (request: string, { step, ask, model, signal }: ScreenRunContext): Promise<RunResult> => {
    const chosen = mode();
    const ctx = context(chosen);
    step.start("read", "Reading the tag table");
    if (ctx.plcTags.length === 0) {
      step.fail("No controller tags, so nothing to bind to");
      throw new Error(NO_PROGRAM_TAGS);
    }
    const analogue = ctx.plcTags.filter((t) => t.type !== "BOOL").length;
    step.detail(
      `${counted(ctx.plcTags.length, "controller tag")}, ${analogue} analogue, ${counted(ctx.widgets.length, "object")} already on the glass, ${ctx.size.width}×${ctx.size.height} panel`,
    );

    let text = request;
    if (isVagueRequest(request)) {
      step.start("ask", "Working out what to draw");
      const answer = await ask({ text: VAGUE_QUESTION, options: [...VAGUE_OPTIONS] });
      text = `${request}. ${answer}`;
      step.start("asked", "Using that");
      step.detail(answer);
    }

    step.start("draw", model ? `Asking ${model}` : "Asking the model");
    const result = await generate(text, ctx, model);
    // The completion is not cancelled: a stopped run drops its answer.
    if (signal.aborted) throw new StoppedError();
    step.detail(result.model ? `${result.model} replied` : "Reply received, checking what came back");

    step.start("check", "Checking every binding against the tag table");
    if (result.widgets.length === 0 && result.problems.length === 0) {
      step.fail("Nothing to draw");
      throw new Error(NOTHING_TO_DRAW);
    }
    step.detail(
      result.problems.length === 0
        ? "Every binding resolved"
        : `${counted(result.problems.length, "thing")} repaired or flagged`,
    );

    step.start("place", chosen === "replace" ? "Drawing the screen" : "Adding to the screen");
    const n = result.widgets.length;
    // An extend with nothing in it leaves the document as it was.
    const changes = chosen === "replace" || n + result.hmiTags.length + result.alarms.length > 0;
    if (changes) apply(result, chosen);
    step.detail(`${counted(n, "object")} placed`);
    if (result.hmiTags.length > 0) {
      step.start("tags", "Adding the screen's own tags");
      step.detail(result.hmiTags.map((t) => t.name).join(", "));
    } else step.skip("tags", "No screen tags needed");
    if (result.alarms.length > 0) {
      step.start("alarms", "Defining alarms");
      step.detail(`${result.alarms.length} defined`);
    } else step.skip("alarms", "No alarms proposed");

    resetMode();
    const done = chosen === "replace" ? `${counted(n, "object")} drawn.` : `${counted(n, "object")} added.`;
    return {
      text: [done, result.notes, "Run it before you hand it over."].filter(Boolean).join(" "),
      ...(result.problems.length > 0 ? { problems: result.problems } : {}),
      undoable: changes,
    };
  };
}
