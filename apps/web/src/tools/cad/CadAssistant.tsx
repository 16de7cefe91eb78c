// The assistant dock of the CAD editor: places parts described in words.
import { useEffect, useMemo, useState } from "react";
import type { CadDrawing } from "@kirv/cad";
import { AssistantDock, frameKey, listAssistantModels, memoryStore, useAssistant } from "../../assistant";
import { frameBesideCanvas, type Area } from "./core/assistantFrame";
import { drawingOf, placeEntities, type CadEditorState } from "./core/editorState";
import { undo } from "./core/history";
import { placementRun, type PlacementDeps } from "./core/placementRun";

export interface CadAssistantProps {
  drawingId: string;
  state: CadEditorState;
  // The editor's latest state, read when the run needs it.
  current: () => CadEditorState;
  update: (change: (s: CadEditorState) => CadEditorState) => void;
  generate: PlacementDeps["generate"];
  // The canvas's box on the screen, which the dock first floats clear of.
  canvasArea: () => Area | null;
}

// Without a stored frame the dock starts beside the canvas, so the drawing stays in view.
function seedFrame(area: Area | null) {
  try {
    if (!area || localStorage.getItem(frameKey("cad")) !== null) return;
    localStorage.setItem(
      frameKey("cad"),
      JSON.stringify(frameBesideCanvas(area, window.innerWidth, window.innerHeight)),
    );
  } catch {
    // Without storage the dock takes its usual place.
  }
}

const SUGGESTIONS = [
  "A 600 by 400 back plate with two DIN rails",
  "A start/stop circuit with a seal-in and a motor",
  "Eight cable glands along the bottom edge at 60 mm centres",
];

export function CadAssistant({ drawingId, state, current, update, generate, canvasArea }: CadAssistantProps) {
  const [seeded, setSeeded] = useState(false);
  // Once laid out, so that the canvas has its place: the second frame, after the panel columns
  // have taken the widths the window leaves them.
  useEffect(() => {
    let second = 0;
    const first = requestAnimationFrame(() => {
      second = requestAnimationFrame(() => {
        seedFrame(canvasArea());
        setSeeded(true);
      });
    });
    return () => {
      cancelAnimationFrame(first);
      cancelAnimationFrame(second);
    };
  }, [canvasArea]);
  // The drawing each placement committed: the dock's Undo takes it back only while it is the newest.
  const [placed, setPlaced] = useState<CadDrawing | null>(null);
  const run = useMemo(
    () =>
      placementRun({
        sheet: () => ({ drawing: drawingOf(current()), activeLayer: current().activeLayer }),
        generate,
        place: (layers, entities) => {
          update((s) => placeEntities(s, layers, entities));
          setPlaced(drawingOf(current()));
        },
      }),
    [current, update, generate],
  );
  const assistant = useAssistant({
    run,
    modelsUrl: listAssistantModels,
    memoryKey: `cad:${drawingId}`,
    store: memoryStore,
  });
  const canUndoPlacement = placed !== null && drawingOf(state) === placed;
  if (!seeded) return null;
  return (
    <AssistantDock
      toolId="cad"
      title="KIRV AI, draw"
      placeholder="A DIN rail with twelve terminals at 6 mm pitch, labelled X1:1 to X1:12"
      suggestions={SUGGESTIONS}
      turns={assistant.turns}
      busy={assistant.busy}
      steps={assistant.steps}
      error={assistant.error}
      models={assistant.models}
      question={assistant.question}
      onSend={(text) => void assistant.send(text)}
      onAnswer={assistant.answer}
      onStop={assistant.stop}
      {...(canUndoPlacement
        ? {
            onUndo: () => {
              setPlaced(null);
              update((s) => ({ ...s, history: undo(s.history), selection: [] }));
              assistant.markUndone();
            },
          }
        : {})}
      actions={[
        {
          id: "restart",
          label: "Start the conversation again",
          hint: "The drawing is untouched. Only the thread goes.",
          onSelect: assistant.reset,
        },
      ]}
      footnote="KIRV AI can make mistakes, and how good the result is depends heavily on the model. Check every dimension before the drawing is issued."
    />
  );
}
