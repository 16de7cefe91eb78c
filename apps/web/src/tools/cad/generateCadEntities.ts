// Asks the local model to place parts on a sheet.
import { placementSystemPrompt, placementUserPrompt, readPlacementReply } from "@kirv/cad";
import { aiComplete } from "../../api/commands";
import { chosenModel, StoppedError } from "../../assistant";
import type { PlacementAnswer, PlacementRequest } from "./core/placementRun";

export async function generateCadEntities({
  prompt,
  layers,
  context,
  model,
  signal,
}: PlacementRequest): Promise<PlacementAnswer> {
  const reply = await aiComplete({
    system: placementSystemPrompt(layers),
    prompt: placementUserPrompt(context, prompt),
    model: await chosenModel(model),
    maxTokens: 3000,
  });
  // The completion is not cancelled: a stopped run drops its answer.
  if (signal.aborted) throw new StoppedError();
  return { ...readPlacementReply(reply.text), model: reply.model };
}
