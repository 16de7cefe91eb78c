// One docked panel: header with title, actions, move and close buttons; a resize edge
// on the side that faces the work area; scrolling content.
import { useRef, type ReactNode } from "react";
import { ArrowDown, ArrowLeft, ArrowRight, X } from "lucide-react";
import type { Dock, DockLayout, DockSide } from "./core/dock";
import { axisOf, resizedSize, type ResizeStart } from "./core/resize";
import { joinClasses } from "../ui/joinClasses";

export interface DockPanelProps {
  dock: Dock;
  id: string;
  layout: DockLayout;
  onResize: (size: number) => void;
  onClose: () => void;
  onMove?: (side: DockSide) => void;
  actions?: ReactNode;
  children?: ReactNode;
}

const MOVE_ICONS = { left: ArrowLeft, right: ArrowRight, bottom: ArrowDown } as const;

const BORDER: Record<DockSide, string> = { left: "border-r", right: "border-l", bottom: "border-t" };

const EDGE: Record<DockSide, string> = {
  left: "right-0 top-0 h-full w-[5px] cursor-col-resize",
  right: "left-0 top-0 h-full w-[5px] cursor-col-resize",
  bottom: "left-0 top-0 h-[5px] w-full cursor-row-resize",
};

export function DockPanel({ dock, id, layout, onResize, onClose, onMove, actions, children }: DockPanelProps) {
  const def = dock.def(id);
  const side = dock.sideOf(layout, id);
  const size = layout[id]?.size ?? def?.size ?? 0;
  const title = def?.title ?? id;
  const next = dock.nextSide(layout, id);
  const drag = useRef<ResizeStart | null>(null);
  const MoveIcon = next ? MOVE_ICONS[next] : null;

  const onPointerDown = (event: React.PointerEvent<HTMLDivElement>) => {
    event.preventDefault();
    drag.current = { id, side, pointer: axisOf(side, event), size };
    event.currentTarget.setPointerCapture?.(event.pointerId);
  };
  const onPointerMove = (event: React.PointerEvent<HTMLDivElement>) => {
    if (drag.current) onResize(resizedSize(dock, drag.current, axisOf(side, event)));
  };
  const onPointerEnd = (event: React.PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    drag.current = null;
    event.currentTarget.releasePointerCapture?.(event.pointerId);
  };

  return (
    <section
      aria-label={title}
      data-side={side}
      className={joinClasses("relative flex shrink-0 flex-col border-ink-100 bg-white", BORDER[side])}
      style={side === "bottom" ? { height: size } : { width: size }}
    >
      <header className="flex h-8 shrink-0 items-center gap-2 border-b border-ink-100 bg-ink-50/60 px-2">
        <span className="truncate font-mono text-[10px] tracking-[0.12em] text-ink-500 uppercase">{title}</span>
        {actions}
        <span className="ml-auto flex items-center gap-0.5">
          {onMove && next && MoveIcon && (
            <button
              type="button"
              title={`Move ${title} to the ${next}.`}
              aria-label={`Move ${title} to the ${next}.`}
              onClick={() => onMove(next)}
              className="rounded p-1 text-ink-400 hover:bg-ink-100 hover:text-ink-900"
            >
              <MoveIcon size={12} />
            </button>
          )}
          <button
            type="button"
            title={`Close ${title}. It goes to the strip along the bottom.`}
            aria-label={`Close ${title}. It goes to the strip along the bottom.`}
            onClick={onClose}
            className="rounded p-1 text-ink-400 hover:bg-ink-100 hover:text-ink-900"
          >
            <X size={12} />
          </button>
        </span>
      </header>
      <div className="min-h-0 flex-1 overflow-auto">{children}</div>
      <div
        role="separator"
        aria-orientation={side === "bottom" ? "horizontal" : "vertical"}
        aria-label={`Resize ${title}`}
        className={joinClasses("absolute z-10 hover:bg-teal-500/40", EDGE[side])}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerEnd}
        onPointerCancel={onPointerEnd}
      />
    </section>
  );
}
