// The assistant every tool carries. A tool plugs it in like this:
//
//   const { assistant, ready, dock } = useToolDock({
//     toolId: "convert",
//     run: myRun,                        // (text, { step, ask, model, signal }) => Promise<RunResult>
//     memoryKey: `convert:${projectId}`, // the tool's thread in the memory store
//   });
//   if (!ready) return null;             // only while a first frame of the tool's own is being placed
//   <AssistantDock {...dock} placeholder="Ask about this conversion…" />
//
// A run that only asks a question about what the tool shows uses askModel with the
// tool's prompt (toolPrompts: monitor and convert) and the tool's context text.
export { AssistantDock, type AssistantAction, type AssistantDockProps } from "./AssistantDock";
export { StepList } from "./StepList";
export { dockProps } from "./dockProps";
export { restartAction, useToolDock, useUndoNewest, type FirstFrame, type ToolDockOptions } from "./useToolDock";
export { frameKey } from "./useDockFrame";
export { frameCoveringLeast, type WeightedArea } from "./core/coverLeast";
export {
  useAssistant,
  MODEL_KEY,
  type AssistantState,
  type ModelPickerState,
  type RunContext,
  type RunFn,
} from "./useAssistant";
export { askModel, chosenModel, StoppedError, type AskModelAnswer, type AskModelRequest } from "./askModel";
export { listAssistantModels, type AssistantModelList } from "./listAssistantModels";
export { memoryStore, type MemoryStore } from "./memoryStore";
export { ASSISTANT_NAME, assistantNames } from "./core/assistantNames";
export { composeToolPrompt, toolPrompts, type ToolPrompt } from "./core/toolPrompts";
export { StepTracker } from "./core/stepTracker";
export type { AssistantTurn, Question, RunResult, Step, StepState } from "./core/assistantTypes";
export type { DockFrame, DockMode } from "./core/dockGeometry";
