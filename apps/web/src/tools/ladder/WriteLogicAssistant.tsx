// "KIRV AI, write logic", docked in the ladder editor. The editor's own undo takes a generation back.
// It starts put away in its bar under the dock strip, so a first visit shows the canvas and
// the palette uncovered; once floated or docked, the stored frame rules.
import { useCallback, useEffect, useRef } from "react";
import type { GenerationServices } from "@kirv/ladder";
import { aiComplete, settingsLoad } from "../../api/commands";
import { AssistantDock, type RunContext, restartAction, useToolDock } from "../../assistant";
import type { BottomDockProps } from "./LadderEditor";
import { writeLogic } from "./writeLogicRun";

const services: GenerationServices = {
  complete: (call) => aiComplete(call),
  defaultModel: async () => (await settingsLoad()).defaultModel,
};

export function WriteLogicAssistant({ latest, load, projectId }: BottomDockProps & { projectId: string }) {
  const editor = useRef({ latest, load });
  useEffect(() => {
    editor.current = { latest, load };
  });
  // The reply is merged into the program as it is when it arrives, so edits made meanwhile stay.
  const run = useCallback(
    (text: string, context: RunContext) =>
      writeLogic(text, context, () => editor.current.latest(), editor.current.load, services),
    [],
  );
  const { assistant, dock } = useToolDock({ toolId: "ladder", run, memoryKey: `ladder:${projectId}` });
  return (
    <AssistantDock
      {...dock}
      keepInside
      startMode="minimised"
      title="KIRV AI, write logic"
      placeholder="A motor with start, stop and a seal-in, and a lamp that comes on after five seconds"
      suggestions={[
        "Motor start/stop with a seal-in and an E-stop",
        "Add a guard interlock that stops the motor",
        "A conveyor that runs for 10 seconds after the last bottle passes",
      ]}
      actions={[restartAction(assistant, "program")]}
      footnote="KIRV AI can make mistakes, and how good the result is depends heavily on the model. Simulate everything before it reaches a controller."
    />
  );
}
