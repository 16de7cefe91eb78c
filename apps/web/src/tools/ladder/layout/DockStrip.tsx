// The strip under the work area: a chip per closed panel, and "Reset layout" once the
// layout is not the default one.
import { isClosed, type DockLayout } from "../../../workbench";
import { ladderDock, ladderPanels } from "../ladderPanels";

export interface DockStripProps {
  layout: DockLayout;
  onOpen: (id: string) => void;
  onReset: () => void;
}

export function DockStrip({ layout, onOpen, onReset }: DockStripProps) {
  const closed = ladderPanels.filter((def) => isClosed(layout, def.id));
  return (
    <div
      aria-label="Dock"
      className="flex h-[30px] shrink-0 items-center gap-2 rounded-[5px] border border-[#C9D2DC] bg-gradient-to-b from-[#F7F9FB] to-[#E9EDF2] px-2 text-[11px] text-[#64748B]"
    >
      <span className="font-semibold tracking-[0.06em] uppercase">Dock</span>
      {closed.length === 0 ? (
        <span className="italic">Closed panels appear here, click one to bring it back.</span>
      ) : (
        closed.map((def) => (
          <button
            key={def.id}
            type="button"
            title={`${def.title}: ${def.blurb} Click to reopen.`}
            onClick={() => onOpen(def.id)}
            className="rounded border border-[#C9D2DC] bg-white px-2 py-0.5 text-[#334155] hover:bg-[#F1F5F9]"
          >
            {def.title}
          </button>
        ))
      )}
      {ladderDock.isMoved(layout) && (
        <button
          type="button"
          title="Reset layout: Put every panel back to its default size and position."
          onClick={onReset}
          className="ml-auto rounded px-2 py-0.5 text-[#334155] hover:bg-white"
        >
          Reset layout
        </button>
      )}
    </div>
  );
}
