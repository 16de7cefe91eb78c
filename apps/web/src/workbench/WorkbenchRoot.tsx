// A tool's root element and its view-mode button. In focus and full mode the root
// covers the whole window, above the frame, and leaves a docked assistant its room itself.
import type { ReactNode, RefObject } from "react";
import { Maximize2, Minimize2 } from "lucide-react";
import { viewModeLabel, viewModeTitle } from "./core/viewMode";
import type { ViewModeState } from "./useViewMode";
import { joinClasses } from "../ui/joinClasses";
import { dockRoom } from "../assistant/dockRoom";

export interface WorkbenchRootProps {
  /** The view mode's `ref`: fullscreen is asked for this element. */
  rootRef: ViewModeState["ref"];
  immersive: boolean;
  className?: string;
  children: ReactNode;
}

export function WorkbenchRoot({ rootRef, immersive, className, children }: WorkbenchRootProps) {
  return (
    <div
      ref={rootRef as RefObject<HTMLDivElement | null>}
      className={joinClasses(
        "flex h-full min-h-0 flex-col bg-white",
        immersive && ["fixed inset-0 z-50", dockRoom],
        className,
      )}
    >
      {children}
    </div>
  );
}

/** The view-mode button; `labelClassName` may hide its label, leaving the icon and its name. */
export function ViewModeButton({
  view,
  className,
  labelClassName,
}: {
  view: ViewModeState;
  className?: string;
  labelClassName?: string;
}) {
  const Icon = view.mode === "docked" ? Maximize2 : Minimize2;
  const label = viewModeLabel(view.mode, view.canFullscreen);
  return (
    <button
      type="button"
      aria-label={label}
      title={viewModeTitle(view.mode, view.canFullscreen)}
      onClick={view.cycle}
      className={joinClasses(
        "inline-flex h-6 items-center gap-1.5 rounded px-2 text-[11.5px] font-medium text-ink-600 hover:bg-ink-100 hover:text-ink-900",
        className,
      )}
    >
      <Icon size={12} aria-hidden />
      <span className={labelClassName}>{label}</span>
    </button>
  );
}
