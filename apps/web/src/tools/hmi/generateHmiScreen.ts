// Asks the local model for a screen: the chosen model, else the settings' default.
import { generateScreen, type GeneratedScreen, type ScreenContext } from "@kirv/hmi";
import { aiComplete } from "../../api/commands";
import { chosenModel } from "../../assistant";

export async function generateHmiScreen(
  request: string,
  context: ScreenContext,
  model: string | null,
): Promise<GeneratedScreen> {
  return generateScreen(request, context, await chosenModel(model), (completion) => aiComplete(completion));
}
