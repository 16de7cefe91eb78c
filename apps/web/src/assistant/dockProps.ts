// The dock's props that come straight from the assistant's state.
import type { AssistantDockProps } from "./AssistantDock";
import type { AssistantState } from "./useAssistant";

export function dockProps(
  assistant: AssistantState,
): Pick<
  AssistantDockProps,
  "turns" | "busy" | "steps" | "error" | "models" | "question" | "onSend" | "onAnswer" | "onStop"
> {
  return {
    turns: assistant.turns,
    busy: assistant.busy,
    steps: assistant.steps,
    error: assistant.error,
    models: assistant.models,
    question: assistant.question,
    onSend: (text) => void assistant.send(text),
    onAnswer: assistant.answer,
    onStop: assistant.stop,
  };
}
