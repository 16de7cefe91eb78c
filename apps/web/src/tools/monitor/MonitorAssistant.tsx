// "KIRV AI, the logic": explains the program and the live values in front of the engineer.
// On a first visit it floats where it covers least of the rungs, the toolbar and the panels.
import { useCallback, useEffect, useRef } from "react";
import { AssistantDock, type RunContext, type WeightedArea, frameCoveringLeast, useToolDock } from "../../assistant";
import { askTool } from "./askTool";
import { type MonitorSnapshot, monitorContext, monitorReadDetail } from "./core/monitorContext";

export function MonitorAssistant({
  snapshot,
  memoryKey,
  layoutAreas,
}: {
  snapshot: MonitorSnapshot;
  memoryKey: string;
  /** What the view shows, for the first frame to keep clear of. */
  layoutAreas: () => WeightedArea[] | null;
}) {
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
  // Without a stored frame, the first one is placed clear of what the monitor shows.
  const { ready, dock } = useToolDock({
    toolId: "monitor",
    run,
    memoryKey,
    firstFrame: { layout: layoutAreas, place: frameCoveringLeast },
  });
  if (!ready) return null;
  return (
    <AssistantDock
      {...dock}
      title="KIRV AI, the logic"
      placeholder="Why is the conveyor not starting?"
      suggestions={[
        "Why is this rung not conducting?",
        "Which tag is holding the output off?",
        "What would I have to press to make rung 1 true?",
      ]}
      footnote="It reads the program and the values in front of you and explains them. It does not change anything, and it can be wrong: check the rung yourself before acting on it."
    />
  );
}
