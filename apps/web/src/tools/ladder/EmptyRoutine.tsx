// The canvas of a routine without networks: a placeholder and its first network.
import type { CanvasActions } from "./canvasTypes";

export function EmptyRoutine({ routineId, actions }: { routineId: string; actions: CanvasActions }) {
  return (
    <div
      onContextMenu={(event) => actions.menu(event, { kind: "routine", routineId })}
      className="flex flex-col items-center gap-2 rounded-md border border-dashed border-[#C9D2DC] px-4 py-8 text-xs text-[#64748B]"
    >
      <p>No networks yet.</p>
      <button
        type="button"
        onClick={(event) => {
          event.stopPropagation();
          actions.addNetwork();
        }}
        className="rounded bg-[#35B6BB] px-3 py-1.5 font-semibold text-[#0F172A] hover:bg-[#2C9A9E]"
      >
        Add the first network
      </button>
    </div>
  );
}
