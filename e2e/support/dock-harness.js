// Mounts the assistant dock on a page served by the Vite dev server, as a tool
// would: the monitor's prompt through a one-shot question, the model list, and
// the thread kept in the back end's memory. Browser tests import it by its file
// path (/@fs/...) while the tool pages that will carry the dock are not built.
/* global document */
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import { AssistantDock, askModel, listAssistantModels, memoryStore, useAssistant } from "/src/assistant/index.ts";

const CONTEXT = "Rung 0: XIC(Start_PB) XIC(Stop_PB) OTE(Motor)\nStart_PB = 1, Stop_PB = 0, Motor = 0";

async function run(text, { step, model, signal }) {
  step.start("ask", "Asking the model");
  const { answer } = await askModel({ tool: "monitor", context: CONTEXT, question: text, model, signal });
  return { text: answer };
}

function Harness({ memoryKey }) {
  const assistant = useAssistant({ run, modelsUrl: listAssistantModels, memoryKey, store: memoryStore });
  return createElement(AssistantDock, {
    toolId: "monitor",
    placeholder: "Ask about the running program",
    turns: assistant.turns,
    busy: assistant.busy,
    steps: assistant.steps,
    error: assistant.error,
    models: assistant.models,
    question: assistant.question,
    onSend: assistant.send,
    onAnswer: assistant.answer,
    onStop: assistant.stop,
  });
}

export function mountDock(memoryKey) {
  const host = document.createElement("div");
  document.body.append(host);
  createRoot(host).render(createElement(Harness, { memoryKey }));
}
