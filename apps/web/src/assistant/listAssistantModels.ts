// The models the assistant's picker offers, from the local model server.
import { ollamaModels } from "../api/commands";

export interface AssistantModelList {
  source: string;
  autoNote: string;
  models: Array<{ id: string; label: string }>;
}

export async function listAssistantModels(): Promise<AssistantModelList> {
  const list = await ollamaModels();
  return {
    source: list.models.length > 0 ? "Ollama, on this machine" : "none",
    autoNote: list.suggested
      ? `Auto uses ${list.suggested}.`
      : "No model installed. Run ollama pull, then reopen this.",
    models: list.models.map((model) => ({ id: model.name, label: model.name })),
  };
}
