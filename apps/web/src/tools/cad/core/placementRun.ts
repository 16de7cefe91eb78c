// The assistant's run that places parts from a description: ask the model, check what
// came back, and hand the editor one commit.
import {
  SIZE_OPTIONS,
  SIZE_QUESTION,
  buildPlacement,
  needsSizeQuestion,
  placementContext,
  type CadDrawing,
  type CadEntity,
} from "@kirv/cad";
import type { RunResult } from "../../../assistant/core/assistantTypes";
import { reasonText } from "../../../format/errorText";
import type { StepTracker } from "../../../assistant/core/stepTracker";

export interface PlacementRequest {
  prompt: string;
  layers: string[];
  context: string;
  model: string | null;
  signal: AbortSignal;
}

export interface PlacementAnswer {
  entities: unknown[];
  summary?: string;
  model: string;
}

export interface PlacementRunContext {
  step: Pick<StepTracker, "start" | "detail" | "skip" | "fail">;
  ask: (question: { text: string; options?: string[] }) => Promise<string>;
  model: string | null;
  signal: AbortSignal;
}

export interface PlacementDeps {
  sheet: () => { drawing: CadDrawing; activeLayer: string };
  generate: (request: PlacementRequest) => Promise<PlacementAnswer>;
  // Adds the layers and entities in one commit and selects the entities.
  place: (newLayers: string[], entities: CadEntity[]) => void;
}

export const NOTHING_USABLE = "Nothing usable came back. Try describing it more concretely.";

export function placementRun({ sheet, generate, place }: PlacementDeps) {
  return async (request: string, { step, ask, model, signal }: PlacementRunContext): Promise<RunResult> => {
    const { drawing, activeLayer } = sheet();
    step.start("read", "Reading the sheet");
    step.detail(`${drawing.entities.length} entities on ${drawing.layers.length} layers, active layer ${activeLayer}`);
    let prompt = request;
    if (needsSizeQuestion(request)) {
      step.start("ask", "Checking the size before drawing it");
      const size = await ask({ text: SIZE_QUESTION, options: SIZE_OPTIONS });
      prompt = `${request}. Size: ${size}.`;
      step.start("asked", "Using that");
      step.detail(size);
    }
    step.start("draw", model ? `Asking ${model}` : "Asking the model");
    const layerNames = drawing.layers.map((l) => l.name);
    let answer: PlacementAnswer;
    try {
      answer = await generate({ prompt, layers: layerNames, context: placementContext(drawing), model, signal });
    } catch (reason) {
      // The back end rejects with its reason as plain text.
      const message = reasonText(reason) || "Could not draw that.";
      throw new Error(message, { cause: reason });
    }
    step.detail(answer.model ? `${answer.model} replied` : "Reply received");
    step.start("build", "Building the geometry");
    const built = buildPlacement(answer.entities, activeLayer);
    if (built.entities.length === 0) {
      step.fail("Nothing usable came back");
      throw new Error(NOTHING_USABLE);
    }
    step.detail(`${built.entities.length} entities, ${built.fromLibrary} from the symbol library`);
    const known = new Set(layerNames);
    const newLayers = [...new Set(built.entities.map((e) => e.layer))].filter((name) => !known.has(name));
    if (newLayers.length > 0) {
      step.start("layers", "Adding the layers it used");
      step.detail(newLayers.join(", "));
    } else step.skip("layers", "No new layers needed");
    step.start("place", "Placing it on the sheet");
    place(newLayers, built.entities);
    step.detail("Selected, so undo takes exactly this back out");
    return {
      text: `${answer.summary ?? "Drawn."}\n\n${built.entities.length} entities added. They are selected; undo takes them back out.`,
      undoable: true,
      ...(built.dropped.length > 0 ? { problems: built.dropped } : {}),
    };
  };
}
