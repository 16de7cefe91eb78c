// The main canvas's frame: the routine tabs, a strip saying what is being edited or
// watched with the zoom on its right, and the scrolling canvas body. The frame turns
// green while the controller runs.
import type { ReactNode, Ref } from "react";
import "./layout/layout.css";
import { ladderColours } from "@kirv/ladder";

export function EditingStrip({
  routineName,
  routineCount,
  running,
  zoom,
}: {
  routineName: string;
  routineCount: number;
  running: boolean;
  zoom: ReactNode;
}) {
  return (
    <div data-testid="editing-strip" className="flex h-6 shrink-0 items-center gap-2 px-2 text-[11px]">
      {running ? (
        <span className="flex min-w-0 items-center gap-2 text-[#15803D]">
          <span className="flex h-[15px] items-center gap-1 rounded-full bg-[#16A34A] px-1.5 text-[8px] font-bold tracking-[0.09em] text-white">
            <span className="h-1.5 w-1.5 animate-[scanPulse_1.15s_ease-in-out_infinite] rounded-full bg-white" />
            ONLINE
          </span>
          <span className="truncate">
            Watching <b>{routineName}</b> · click an input contact to operate it
          </span>
        </span>
      ) : (
        <span className="truncate text-ink-600">
          Editing <b className="text-ink-900">{routineName}</b>
          {routineCount > 1 && ` · ${routineCount} routines · call one with a JSR`}
        </span>
      )}
      <span className="ml-auto">{zoom}</span>
    </div>
  );
}

export function CanvasFrame({
  running,
  tabs,
  strip,
  bodyRef,
  zoom,
  overlay,
  children,
}: {
  running: boolean;
  tabs: ReactNode;
  strip: ReactNode;
  bodyRef?: Ref<HTMLDivElement>;
  zoom: number;
  /** Drawn over the body, unscaled: the instruction editor and the output picker. */
  overlay?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div
      data-testid="canvas-frame"
      data-running={running}
      className="flex min-h-0 min-w-[360px] flex-1 flex-col overflow-hidden rounded-[5px] bg-white transition-[border-color,box-shadow] duration-[160ms] ease-[cubic-bezier(.2,0,0,1)]"
      style={{
        border: `1px solid ${running ? ladderColours.running : ladderColours.frame}`,
        boxShadow: running ? `0 0 0 2px ${ladderColours.running}22` : undefined,
      }}
    >
      {tabs}
      {strip}
      <div ref={bodyRef} data-tour="canvas" className="relative min-h-0 flex-1 overflow-auto bg-white">
        <div style={{ zoom }}>{children}</div>
        {overlay}
      </div>
    </div>
  );
}
