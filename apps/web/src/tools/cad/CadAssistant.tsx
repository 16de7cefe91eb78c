// The assistant dock of the CAD editor: places parts described in words.
import { useMemo } from "react";
import type { CadDrawing } from "@kirv/cad";
import { AssistantDock, restartAction, useToolDock, useUndoNewest } from "../../assistant";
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

const SUGGESTIONS = [
  "A 600 by 400 back plate with two DIN rails",
  "A start/stop circuit with a seal-in and a motor",
  "Eight cable glands along the bottom edge at 60 mm centres",
];

export function CadAssistant({ drawingId, state, current, update, generate, canvasArea }: CadAssistantProps) {
  // The drawing each placement committed: the dock's Undo takes it back only while it is the newest.
  const { record, undoProps } = useUndoNewest<CadDrawing>();
  const run = useMemo(
    () =>
      placementRun({
        sheet: () => ({ drawing: drawingOf(current()), activeLayer: current().activeLayer }),
        generate,
        place: (layers, entities) => {
          update((s) => placeEntities(s, layers, entities));
          record(drawingOf(current()));
        },
      }),
    [current, update, generate, record],
  );
  // Without a stored frame the dock starts beside the canvas, so the drawing stays in view.
  const { assistant, ready, dock } = useToolDock({
    toolId: "cad",
    run,
    memoryKey: `cad:${drawingId}`,
    firstFrame: { layout: canvasArea, place: frameBesideCanvas },
  });
  if (!ready) return null;
  return (
    <AssistantDock
      {...dock}
      title="KIRV AI, draw"
      placeholder="A DIN rail with twelve terminals at 6 mm pitch, labelled X1:1 to X1:12"
      suggestions={SUGGESTIONS}
      {...undoProps(drawingOf(state), assistant, () =>
        update((s) => ({ ...s, history: undo(s.history), selection: [] })),
      )}
      actions={[restartAction(assistant, "drawing")]}
      footnote="KIRV AI can make mistakes, and how good the result is depends heavily on the model. Check every dimension before the drawing is issued."
    />
  );
}
