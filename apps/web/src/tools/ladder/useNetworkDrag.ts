// Whether a network is being dragged by its title bar, so the drop zones show.
// They appear a moment after the drag starts: changing the page inside dragstart
// can cancel the drag.
import { type DragEvent, useCallback, useState } from "react";
import { pageDrag } from "./pageDrag";

export function useNetworkDrag() {
  const [dragging, setDragging] = useState(false);
  const onDragStart = useCallback(() => {
    if (pageDrag.get()?.kind === "rung") setTimeout(() => setDragging(pageDrag.get()?.kind === "rung"), 0);
  }, []);
  const stop = useCallback(() => setDragging(false), []);
  return { dragging, handlers: { onDragStart, onDragEnd: stop, onDrop: stop } };
}

/** Starts dragging a network by its title bar. */
export function startNetworkDrag(event: DragEvent<HTMLElement>, rungId: string, number: number) {
  pageDrag.start({ kind: "rung", rungId }, event.dataTransfer, `network-${number}`);
}
