// The strip along the bottom of a tool: the closed panels, and "Reset layout" once the
// layout differs from the defaults.
import { PanelsTopLeft } from "lucide-react";
import { isClosed, type Dock, type DockLayout } from "./core/dock";

export interface ClosedPanelsStripProps {
  dock: Dock;
  layout: DockLayout;
  onOpen: (id: string) => void;
  onReset: () => void;
}

export function ClosedPanelsStrip({ dock, layout, onOpen, onReset }: ClosedPanelsStripProps) {
  const closed = dock.panels.filter((def) => isClosed(layout, def.id));
  return (
    <div className="flex h-8 shrink-0 items-center gap-2 border-t border-ink-100 bg-ink-50/60 px-2 text-xs text-ink-500">
      <PanelsTopLeft size={12} aria-hidden className="shrink-0 text-ink-400" />
      {closed.length === 0 ? (
        <span>Closed panels come back here. Nothing is closed.</span>
      ) : (
        closed.map((def) => (
          <button
            key={def.id}
            type="button"
            title={`${def.blurb} Click to bring it back.`}
            onClick={() => onOpen(def.id)}
            className="rounded border border-ink-200 bg-white px-2 py-0.5 text-ink-700 hover:bg-ink-100"
          >
            {def.title}
          </button>
        ))
      )}
      {dock.isMoved(layout) && (
        <button
          type="button"
          onClick={onReset}
          className="ml-auto rounded px-2 py-0.5 text-ink-700 hover:bg-ink-100 hover:text-ink-900"
        >
          Reset layout
        </button>
      )}
    </div>
  );
}
