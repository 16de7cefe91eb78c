// The size a panel takes while its edge is dragged: the pointer's movement towards the
// work area, added to the size at the start, rounded and held within the panel's bounds.
import type { Dock, DockSide } from "./dock";

export interface ResizeStart {
  id: string;
  side: DockSide;
  pointer: number;
  size: number;
}

/** Pointer position along the axis the panel grows on (horizontal, vertical for a bottom panel). */
export function axisOf(side: DockSide, event: { clientX: number; clientY: number }): number {
  return side === "bottom" ? event.clientY : event.clientX;
}

export function resizedSize(dock: Dock, start: ResizeStart, pointer: number): number {
  const moved = pointer - start.pointer;
  const change = start.side === "left" ? moved : -moved;
  return dock.clampSize(start.id, start.size + change);
}
