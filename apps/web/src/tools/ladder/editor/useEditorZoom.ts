// The canvas zoom: a ladder of levels stepped in and out, back to 1 on reset, and
// the wheel with Ctrl over the canvas.
import { useState } from "react";
import { useWheelZoom } from "../useWheelZoom";

export type ZoomStep = "in" | "out" | "reset";

export const zoomLevels = [0.5, 0.67, 0.8, 0.9, 1, 1.15, 1.35, 1.6, 2] as const;

/** The level one step from `zoom`; a level off the ladder steps from 1. */
export function steppedZoom(zoom: number, step: ZoomStep): number {
  if (step === "reset") return 1;
  const found = zoomLevels.indexOf(zoom as (typeof zoomLevels)[number]);
  const at = found < 0 ? 4 : found;
  return zoomLevels[Math.max(0, Math.min(zoomLevels.length - 1, at + (step === "in" ? 1 : -1)))] ?? 1;
}

export function useEditorZoom() {
  const [zoom, setZoom] = useState(1);
  const stepZoom = (step: ZoomStep) => setZoom((z) => steppedZoom(z, step));
  const wheelRef = useWheelZoom(stepZoom);
  return { zoom, stepZoom, wheelRef, min: zoomLevels[0], max: zoomLevels[zoomLevels.length - 1]! };
}

export type EditorZoom = ReturnType<typeof useEditorZoom>;
