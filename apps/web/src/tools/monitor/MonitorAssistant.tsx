// "KIRV AI, the logic": explains the program and the live values in front of the engineer.
import { useCallback, useEffect, useRef } from "react";
import { AssistantDock, type RunContext, dockProps, listAssistantModels, useAssistant } from "../../assistant";
import { askTool } from "./askTool";
import { type MonitorSnapshot, monitorContext, monitorReadDetail } from "./core/monitorContext";

export function MonitorAssistant({ snapshot, memoryKey }: { snapshot: MonitorSnapshot; memoryKey: string }) {
  // The run reads the values at the moment it is asked.
  const latest = useRef(snapshot);
  useEffect(() => {
    latest.current = snapshot;
  });
  const run = useCallback(
    (question: string, context: RunContext) =>
      askTool(question, context, {
        tool: "monitor",
        readLabel: "Reading the program and the live values",
        readDetail: monitorReadDetail(latest.current),
        context: monitorContext(latest.current),
      }),
    [],
  );
  const assistant = useAssistant({ run, modelsUrl: listAssistantModels, memoryKey });
  return (
    <AssistantDock
      toolId="monitor"
      title="KIRV AI, the logic"
      placeholder="Why is the conveyor not starting?"
      suggestions={[
        "Why is this rung not conducting?",
        "Which tag is holding the output off?",
        "What would I have to press to make rung 1 true?",
      ]}
      {...dockProps(assistant)}
      footnote="It reads the program and the values in front of you and explains them. It does not change anything, and it can be wrong: check the rung yourself before acting on it."
    />
  );
}
