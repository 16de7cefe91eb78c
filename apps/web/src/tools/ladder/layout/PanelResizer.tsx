// The seam between a panel and the canvas: drag it, double-click or Home for the
// default size, arrow keys for 12 px steps (40 px with Shift).
import { useRef } from "react";
import { joinClasses } from "../../../ui/joinClasses";
import { ladderDock } from "../ladderPanels";
import { draggedSize, seamKey } from "../core/panelSeam";

export interface PanelResizerProps {
  id: string;
  axis: "x" | "y";
  /** Set for panels to the right of or below the seam. */
  invert: boolean;
  size: number;
  onSize: (id: string, size: number) => void;
}

export function PanelResizer({ id, axis, invert, size, onSize }: PanelResizerProps) {
  const def = ladderDock.def(id);
  const title = def?.title ?? id;
  const start = useRef<{ pointer: number; size: number } | null>(null);
  const along = (event: { clientX: number; clientY: number }) => (axis === "x" ? event.clientX : event.clientY);
  const set = (next: number) => onSize(id, ladderDock.clampSize(id, next));

  return (
    <div
      role="separator"
      tabIndex={0}
      aria-orientation={axis === "x" ? "vertical" : "horizontal"}
      aria-label={`Resize ${title}`}
      aria-valuenow={size}
      aria-valuemin={def?.min}
      aria-valuemax={def?.max}
      title={`Drag to resize ${title}. Double-click to reset.`}
      className={joinClasses(
        "group flex shrink-0 touch-none items-center justify-center outline-none",
        axis === "x" ? "w-[7px] cursor-col-resize self-stretch" : "h-[7px] cursor-row-resize",
      )}
      onPointerDown={(event) => {
        event.preventDefault();
        start.current = { pointer: along(event), size };
        event.currentTarget.setPointerCapture?.(event.pointerId);
      }}
      onPointerMove={(event) => {
        if (start.current) set(draggedSize(start.current.size, along(event) - start.current.pointer, invert));
      }}
      onPointerUp={(event) => {
        start.current = null;
        event.currentTarget.releasePointerCapture?.(event.pointerId);
      }}
      onPointerCancel={() => (start.current = null)}
      onDoubleClick={() => def && set(def.size)}
      onKeyDown={(event) => {
        const change = seamKey(event.key, event.shiftKey, invert);
        if (change === null || !def) return;
        event.preventDefault();
        event.stopPropagation();
        set(change === "default" ? def.size : size + change);
      }}
    >
      <span
        aria-hidden
        className={joinClasses(
          "rounded-full bg-[#C9D2DC] transition-all group-hover:bg-[#35B6BB] group-focus:bg-[#35B6BB]",
          axis === "x"
            ? "h-[26px] w-[3px] group-hover:h-[40px] group-focus:h-[40px]"
            : "h-[3px] w-[26px] group-hover:w-[40px] group-focus:w-[40px]",
        )}
      />
    </div>
  );
}
