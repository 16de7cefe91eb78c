// One question to the local model about what a tool shows, answered whole.
import { aiComplete, settingsLoad } from "../api/commands";
import { composeToolPrompt, toolPrompts } from "./core/toolPrompts";

export interface AskModelRequest {
  tool: string;
  context: string;
  question: string;
  model?: string | null;
  signal?: AbortSignal;
}

export interface AskModelAnswer {
  answer: string;
  model: string;
}

/** The error a run fails with when the engineer stopped it. */
export class StoppedError extends Error {
  constructor() {
    super("Stopped");
    this.name = "StoppedError";
  }
}

/** The given model, else the settings' default (a failed read counts as none), else null for the back end's. */
export async function chosenModel(model?: string | null): Promise<string | null> {
  if (model) return model;
  const fallback = await settingsLoad().then(
    (settings) => settings.defaultModel,
    () => null,
  );
  return fallback || null;
}

/** Asks with the tool's prompt; the given model, else the settings' default, else the back end's. */
export async function askModel({ tool, context, question, model, signal }: AskModelRequest): Promise<AskModelAnswer> {
  const prompt = toolPrompts[tool];
  if (!prompt) throw new Error(`There is no prompt for ${tool}.`);
  const reply = await aiComplete({
    system: prompt.system,
    prompt: composeToolPrompt(prompt, context, question),
    model: await chosenModel(model),
  });
  // The completion is not cancelled: a stopped run drops its answer.
  if (signal?.aborted) throw new StoppedError();
  return { answer: reply.text, model: reply.model };
}
