// Asks the model for a screen and reads its reply. The completion call is the
// page's (ai_complete); a failed call is passed on to the caller.

import { extractFirstJsonObject } from "./jsonObject";
import { normaliseScreenReply, type ScreenReply } from "./normaliseScreenReply";
import { screenSystemPrompt, screenUserPrompt, type ScreenContext } from "./screenPrompts";

export interface ScreenCompletion {
  readonly system: string;
  readonly prompt: string;
  readonly model?: string;
}

export type CompleteFn = (request: ScreenCompletion) => Promise<{ readonly text: string; readonly model: string }>;

export interface GeneratedScreen extends ScreenReply {
  readonly model: string;
}

/** The chosen model, else the settings' default, else none (the back end chooses). */
export async function generateScreen(
  request: string,
  context: ScreenContext,
  model: string | null,
  complete: CompleteFn,
): Promise<GeneratedScreen> {
  const reply = await complete({
    system: screenSystemPrompt,
    prompt: screenUserPrompt(context, request),
    ...(model === null ? {} : { model }),
  });
  return { ...normaliseScreenReply(extractFirstJsonObject(reply.text), context), model: reply.model };
}
