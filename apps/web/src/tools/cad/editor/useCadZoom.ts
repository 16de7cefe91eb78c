// The view of the sheet and its zoom: the canvas's size, the first fit once it is measured, and
// zooming to the drawing, to the selection, in and out.
import { useCallback, useRef } from "react";
import { drawingBounds, entityBounds, unionBounds, type CadBounds } from "@kirv/cad";
import type { CadUpdate } from "../actions/context";
import { drawingOf, type CadEditorState } from "../core/editorState";
import { fitView, openingView, zoomAbout } from "../core/view";

export function useCadZoom(update: CadUpdate, current: () => CadEditorState) {
  const canvasSize = useRef({ w: 0, h: 0 });
  const fitted = useRef(false);

  const onSize = useCallback(
    (w: number, h: number) => {
      canvasSize.current = { w, h };
      if (!fitted.current && w > 0) {
        fitted.current = true;
        update((s) => ({ ...s, view: openingView(drawingOf(s), w, h) }));
      }
    },
    [update],
  );

  // Before the canvas is measured, a usual window's size.
  const size = () => ({ w: canvasSize.current.w || 800, h: canvasSize.current.h || 600 });
  const zoomTo = (bounds: CadBounds | undefined) => {
    if (!bounds) return;
    update((s) => ({ ...s, view: fitView(bounds, size().w, size().h) }));
  };
  const zoomBy = (factor: number) => update((s) => ({ ...s, view: zoomAbout(s.view, factor, size().w, size().h) }));
  const zoomSelection = () => {
    const ids = new Set(current().selection);
    zoomTo(
      unionBounds(
        drawingOf(current())
          .entities.filter((e) => ids.has(e.id))
          .map(entityBounds),
      ),
    );
  };

  return {
    onSize,
    size,
    zoomTo,
    zoomFit: () => zoomTo(drawingBounds(drawingOf(current()))),
    zoomSelection,
    zoomIn: () => zoomBy(1 / 1.3),
    zoomOut: () => zoomBy(1.3),
  };
}
