// The chat page's opening steps: the project and its conversation, then the model.
// Each step answers either its result or the banner text that replaces the thread.
import { ensureConversation, getProject, listMessages, ollamaModels, settingsLoad } from "../../api/commands";
import type { ProjectSummary } from "../../api/types";
import { pageRole, type PageMessage } from "./chatMessage";

export type Step<T> = { ok: true; value: T } | { ok: false; banner: string };

export interface OpenedConversation {
  project: ProjectSummary | null;
  conversationId: string;
  messages: PageMessage[];
}

export const NO_MODEL_BANNER = "No Ollama models installed. Run `ollama pull qwen2.5-coder:14b` then reload.";

/** The project (when an id is given) and its stored conversation with its messages. */
export async function openConversation(projectId: string | null): Promise<Step<OpenedConversation>> {
  try {
    const [project, conversation] = await Promise.all([
      projectId === null ? Promise.resolve(null) : getProject(projectId),
      ensureConversation(projectId),
    ]);
    if (!conversation?.id) throw new Error("This conversation could not be opened.");
    const stored = await listMessages(conversation.id);
    const messages = stored.map(({ id, role, content }) => ({ id, role: pageRole(role), content }));
    return { ok: true, value: { project, conversationId: conversation.id, messages } };
  } catch (reason) {
    const banner =
      reason instanceof Error
        ? `${reason.message} Conversations are stored on this machine; reopen the app if this keeps happening.`
        : "The conversation could not be opened.";
    return { ok: false, banner };
  }
}

/** The settings' default model, else the server's suggestion, else the first installed model. */
export async function chooseModel(): Promise<Step<string>> {
  try {
    const [settings, list] = await Promise.all([settingsLoad(), ollamaModels()]);
    const model = settings.defaultModel || list.suggested || list.models[0]?.name;
    return model ? { ok: true, value: model } : { ok: false, banner: NO_MODEL_BANNER };
  } catch (reason) {
    const banner =
      reason instanceof Error
        ? `${reason.message} Is Ollama running on localhost:11434?`
        : "Ollama could not be reached on localhost:11434.";
    return { ok: false, banner };
  }
}
