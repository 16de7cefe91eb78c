// Drag over and drop on one network: the nearest gap is marked as the drop hint,
// or the output column for coils; only the page's own payload is taken.
import type { DragEvent } from "react";
import { type GapBox, dropsAsOutput, nearestGap, readGapAttribute } from "@kirv/ladder";
import type { CanvasActions } from "./canvasTypes";
import { pageDrag } from "./pageDrag";

const hintAttribute = "data-drop-hint";

function gapBoxes(network: HTMLElement): { boxes: GapBox[]; elements: HTMLElement[] } {
  const boxes: GapBox[] = [];
  const elements: HTMLElement[] = [];
  for (const element of network.querySelectorAll<HTMLElement>("[data-gap]")) {
    const spot = readGapAttribute(element.getAttribute("data-gap"));
    if (!spot) continue;
    const { left, top, width, height } = element.getBoundingClientRect();
    boxes.push({ spot, left, top, width, height });
    elements.push(element);
  }
  return { boxes, elements };
}

/** Clears every drop hint of the network. */
export function clearDropHints(network: HTMLElement) {
  for (const element of network.querySelectorAll(`[${hintAttribute}]`)) element.removeAttribute(hintAttribute);
}

function markHint(network: HTMLElement, x: number, y: number, asOutput: boolean) {
  clearDropHints(network);
  if (asOutput) {
    network.querySelector("[data-output-column]")?.setAttribute(hintAttribute, "true");
    return;
  }
  const { boxes, elements } = gapBoxes(network);
  const spot = nearestGap(boxes, x, y);
  const index = spot ? boxes.findIndex((b) => b.spot === spot) : -1;
  elements[index]?.setAttribute(hintAttribute, "true");
}

export function networkDropHandlers(rungId: string, actions: CanvasActions) {
  return {
    onDragOver: (event: DragEvent<HTMLElement>) => {
      const payload = pageDrag.get();
      if (!payload || payload.kind === "rung") return;
      event.preventDefault();
      event.dataTransfer.dropEffect = payload.kind === "new" ? "copy" : "move";
      markHint(event.currentTarget, event.clientX, event.clientY, dropsAsOutput(payload));
    },
    onDragLeave: (event: DragEvent<HTMLElement>) => {
      if (!event.currentTarget.contains(event.relatedTarget as Node | null)) clearDropHints(event.currentTarget);
    },
    onDrop: (event: DragEvent<HTMLElement>) => {
      const payload = pageDrag.get();
      const network = event.currentTarget;
      clearDropHints(network);
      if (!payload || payload.kind === "rung") return;
      event.preventDefault();
      event.stopPropagation();
      pageDrag.end();
      if (dropsAsOutput(payload)) return actions.drop(payload, { rungId, output: true });
      const gap = nearestGap(gapBoxes(network).boxes, event.clientX, event.clientY);
      actions.drop(payload, { rungId, gap });
    },
  };
}
