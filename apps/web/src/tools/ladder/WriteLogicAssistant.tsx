// "KIRV AI, write logic", docked in the ladder editor. The editor's own undo takes a generation back.
// It starts put away in its bar under the dock strip, so a first visit shows the canvas and
// the palette uncovered; once floated or docked, the stored frame rules.
import { useCallback, useEffect, useRef } from "react";
import type { GenerationServices, LadderProgram } from "@kirv/ladder";
import { aiComplete, settingsLoad } from "../../api/commands";
import { AssistantDock, type RunContext, dockProps, listAssistantModels, useAssistant } from "../../assistant";
import { writeLogic } from "./writeLogicRun";

const services: GenerationServices = {
  complete: (call) => aiComplete(call),
  defaultModel: async () => (await settingsLoad()).defaultModel,
};

export function WriteLogicAssistant({
  program,
  load,
  projectId,
}: {
  program: LadderProgram;
  load: (program: LadderProgram) => void;
  projectId: string;
}) {
  const latest = useRef({ program, load });
  useEffect(() => {
    latest.current = { program, load };
  });
  const run = useCallback(
    (text: string, context: RunContext) =>
      writeLogic(text, context, latest.current.program, latest.current.load, services),
    [],
  );
  const assistant = useAssistant({ run, modelsUrl: listAssistantModels, memoryKey: `ladder:${projectId}` });
  return (
    <AssistantDock
      toolId="ladder"
      keepInside
      startMode="minimised"
      title="KIRV AI, write logic"
      placeholder="A motor with start, stop and a seal-in, and a lamp that comes on after five seconds"
      suggestions={[
        "Motor start/stop with a seal-in and an E-stop",
        "Add a guard interlock that stops the motor",
        "A conveyor that runs for 10 seconds after the last bottle passes",
      ]}
      {...dockProps(assistant)}
      actions={[
        {
          id: "restart",
          label: "Start the conversation again",
          hint: "The program is untouched. Only the thread goes.",
          onSelect: assistant.reset,
        },
      ]}
      footnote="KIRV AI can make mistakes, and how good the result is depends heavily on the model. Simulate everything before it reaches a controller."
    />
  );
}
