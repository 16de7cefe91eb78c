// "KIRV AI, the logic": explains the program and the live values in front of the engineer.
// On a first visit it floats where it covers least of the rungs, the toolbar and the panels.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  AssistantDock,
  type RunContext,
  type WeightedArea,
  dockProps,
  frameCoveringLeast,
  frameKey,
  listAssistantModels,
  useAssistant,
} from "../../assistant";
import { askTool } from "./askTool";
import { type MonitorSnapshot, monitorContext, monitorReadDetail } from "./core/monitorContext";

// Without a stored frame, the first one is placed clear of what the monitor shows.
function seedFrame(areas: readonly WeightedArea[] | null) {
  try {
    if (!areas || localStorage.getItem(frameKey("monitor")) !== null) return;
    localStorage.setItem(
      frameKey("monitor"),
      JSON.stringify(frameCoveringLeast(areas, window.innerWidth, window.innerHeight)),
    );
  } catch {
    // Without storage the dock takes its usual place.
  }
}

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
  const [seeded, setSeeded] = useState(false);
  // Once laid out, so the panels and the rungs have their places.
  useEffect(() => {
    let second = 0;
    const first = requestAnimationFrame(() => {
      second = requestAnimationFrame(() => {
        seedFrame(layoutAreas());
        setSeeded(true);
      });
    });
    return () => {
      cancelAnimationFrame(first);
      cancelAnimationFrame(second);
    };
  }, [layoutAreas]);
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
  if (!seeded) return null;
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
