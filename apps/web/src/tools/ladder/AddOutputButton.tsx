// Under a network's coils: "+ output", or "+ parallel coil" once it has one; opens the output picker.
import type { CanvasActions } from "./canvasTypes";

export function AddOutputButton({ rungId, coils, actions }: { rungId: string; coils: number; actions: CanvasActions }) {
  const first = coils === 0;
  return (
    <button
      type="button"
      title={first ? "Add an output to this rung" : "Add another coil in parallel, this rung will drive both"}
      onClick={(event) => {
        event.stopPropagation();
        actions.openPicker(rungId);
      }}
      className={
        first
          ? "h-[66px] rounded border border-dashed whitespace-nowrap border-ink-300 px-3 text-[11px] text-ink-500 hover:border-[#2891FF] hover:text-[#1D4ED8]"
          : "h-[18px] rounded px-2 text-[10px] whitespace-nowrap text-ink-500 hover:bg-ink-50 hover:text-[#1D4ED8]"
      }
    >
      + {first ? "output" : "parallel coil"}
    </button>
  );
}
