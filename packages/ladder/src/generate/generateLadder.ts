// One request to the model: up to two attempts, the first JSON object of the reply,
// then the reply read into a program.

import type { LadderProgram } from "../model/program";
import { type GenerationMode, ladderContextPrompt, ladderSystemPrompt, retryPrompt } from "./ladderPrompts";
import { type GenerationResult, parseLadderReply } from "./parseLadderReply";
import { extractReplyObject } from "./replyObject";

export interface GenerationRequest {
  readonly prompt: string;
  readonly current: LadderProgram;
  readonly mode: GenerationMode;
  readonly model?: string | null;
  readonly signal?: AbortSignal;
}

export interface CompletionCall {
  readonly system: string;
  readonly prompt: string;
  readonly model: string | null;
  readonly maxTokens: number;
}

/** What generation needs from the outside: the completion call and the default model. */
export interface GenerationServices {
  readonly complete: (call: CompletionCall) => Promise<{ text: string; model: string }>;
  readonly defaultModel: () => Promise<string | null>;
  readonly now?: () => number;
}

export const unreachableMessage = "Could not reach the model. Check Ollama is running.";
export const unreadableReplyMessage =
  "The model did not return anything the editor could read. A larger model usually fixes this.";

function stopped(): Error {
  const error = new Error("Stopped");
  error.name = "AbortError";
  return error;
}

export async function generateLadder(
  request: GenerationRequest,
  services: GenerationServices,
): Promise<GenerationResult & { model: string }> {
  const model = request.model || (await services.defaultModel().catch(() => null)) || null;
  const first = `${ladderContextPrompt(request.current, request.mode)}\n\n${request.prompt}`;
  let previous = "";
  let failure: { error: unknown } | undefined;
  let found: { object: unknown; model: string } | undefined;
  for (let attempt = 0; attempt < 2 && !found; attempt++) {
    const prompt = attempt === 0 ? first : retryPrompt(first, previous);
    try {
      const reply = await services.complete({ system: ladderSystemPrompt(), prompt, model, maxTokens: 4000 });
      previous = reply.text;
      const object = extractReplyObject(reply.text);
      if (object !== undefined) found = { object, model: reply.model };
    } catch (error) {
      previous = "";
      failure = { error };
    }
    if (request.signal?.aborted) throw stopped();
  }
  if (!found) {
    if (failure) {
      const message = failure.error instanceof Error ? failure.error.message : unreachableMessage;
      throw new Error(message, { cause: failure.error });
    }
    throw new Error(unreadableReplyMessage);
  }
  try {
    return { ...parseLadderReply(found.object, request.current, services.now), model: found.model };
  } catch (error) {
    throw new Error((error as Error).message, { cause: error });
  }
}
