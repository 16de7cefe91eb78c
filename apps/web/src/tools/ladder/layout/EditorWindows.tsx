// The editor's floating windows: each popped-out routine, the tag table and the simulator.
import type { ReactNode } from "react";
import type { LadderRoutine } from "@kirv/ladder";
import { FloatingWindow } from "./FloatingWindow";

export interface EditorWindowsProps {
  routines: readonly LadderRoutine[];
  poppedOut: readonly string[];
  /** A routine's canvas inside its window. */
  routineCanvas: (routine: LadderRoutine) => ReactNode;
  onDockRoutine: (id: string) => void;
  tags: ReactNode | null;
  onDockTags: () => void;
  simulator: ReactNode | null;
  onDockSimulator: () => void;
  onCloseSimulator: () => void;
}

export function EditorWindows(props: EditorWindowsProps) {
  const popped = props.routines.filter((routine) => props.poppedOut.includes(routine.id));
  const fixed = [
    {
      storageKey: "kirv-tags",
      title: "KIRV Mini, Tag table",
      width: 620,
      height: 460,
      content: props.tags,
      onClose: props.onDockTags,
      onDock: props.onDockTags,
    },
    {
      storageKey: "kirv-sim",
      title: "KIRV Mini, Simulator",
      width: 360,
      height: 560,
      content: props.simulator,
      onClose: props.onCloseSimulator,
      onDock: props.onDockSimulator,
    },
  ];
  return (
    <>
      {popped.map((routine) => (
        <FloatingWindow
          key={routine.id}
          storageKey={`kirv-routine-${routine.id}`}
          title={`KIRV Mini, ${routine.name}`}
          defaultWidth={640}
          defaultHeight={460}
          onClose={() => props.onDockRoutine(routine.id)}
          onDock={() => props.onDockRoutine(routine.id)}
        >
          {props.routineCanvas(routine)}
        </FloatingWindow>
      ))}
      {fixed
        .filter((win) => win.content !== null)
        .map((win) => (
          <FloatingWindow
            key={win.storageKey}
            storageKey={win.storageKey}
            title={win.title}
            defaultWidth={win.width}
            defaultHeight={win.height}
            onClose={win.onClose}
            onDock={win.onDock}
          >
            {win.content}
          </FloatingWindow>
        ))}
    </>
  );
}
