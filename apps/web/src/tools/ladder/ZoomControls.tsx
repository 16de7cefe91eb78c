// The canvas zoom: out, the percentage (back to 100 %), in.
import { Minus, Plus } from "lucide-react";

const buttonClass =
  "flex h-5 min-w-5 items-center justify-center rounded px-1 text-[11px] text-ink-600 hover:bg-ink-100 disabled:opacity-35";

export function ZoomControls({
  zoom,
  onStep,
  min,
  max,
}: {
  zoom: number;
  onStep: (step: "in" | "out" | "reset") => void;
  min: number;
  max: number;
}) {
  return (
    <div className="flex items-center gap-0.5" role="group" aria-label="Zoom">
      <button
        type="button"
        title="Zoom out  ·  Ctrl −"
        aria-label="Zoom out"
        disabled={zoom <= min}
        onClick={() => onStep("out")}
        className={buttonClass}
      >
        <Minus size={11} />
      </button>
      <button
        type="button"
        title="Back to 100%  ·  Ctrl 0"
        onClick={() => onStep("reset")}
        className={`${buttonClass} w-10 font-mono`}
      >
        {Math.round(zoom * 100)}%
      </button>
      <button
        type="button"
        title="Zoom in  ·  Ctrl +"
        aria-label="Zoom in"
        disabled={zoom >= max}
        onClick={() => onStep("in")}
        className={buttonClass}
      >
        <Plus size={11} />
      </button>
    </div>
  );
}
