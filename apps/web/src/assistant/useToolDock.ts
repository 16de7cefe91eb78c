// The set-up a tool's floating assistant shares with every other: the assistant with the
// model list and the tool's thread, the dock's props that follow from it, a first frame
// the tool places itself, the Undo of the assistant's own change and the restart action.
// The tool keeps its run, its texts and how a result is applied.
import { useCallback, useEffect, useState } from "react";
import type { AssistantAction, AssistantDockProps } from "./AssistantDock";
import type { DockFrame } from "./core/dockGeometry";
import { dockProps } from "./dockProps";
import { listAssistantModels } from "./listAssistantModels";
import { useAssistant, type AssistantState, type RunFn } from "./useAssistant";
import { frameKey } from "./useDockFrame";

/** Where the dock first floats while the tool has no stored frame. */
export interface FirstFrame<Layout> {
  /** What the page shows, read once it is laid out; null leaves the dock its usual place. */
  layout: () => Layout | null;
  place: (layout: Layout, W: number, H: number) => DockFrame;
}

export interface ToolDockOptions<Layout> {
  toolId: string;
  run: RunFn;
  /** The tool's thread in the memory store; null keeps none. */
  memoryKey: string | null;
  firstFrame?: FirstFrame<Layout>;
}

function storeFirstFrame<Layout>(toolId: string, { layout, place }: FirstFrame<Layout>) {
  try {
    const shown = layout();
    if (shown === null || localStorage.getItem(frameKey(toolId)) !== null) return;
    localStorage.setItem(frameKey(toolId), JSON.stringify(place(shown, window.innerWidth, window.innerHeight)));
  } catch {
    // Without storage the dock takes its usual place.
  }
}

/** Whether the dock may show: at once, or with a first frame once that is stored. */
function useFirstFrame<Layout>(toolId: string, first: FirstFrame<Layout> | undefined): boolean {
  const layout = first?.layout;
  const place = first?.place;
  const [placed, setPlaced] = useState(!first);
  // Once laid out: the second frame, after the page's columns have taken the widths the window leaves them.
  useEffect(() => {
    if (!layout || !place) return;
    let second = 0;
    const firstFrame = requestAnimationFrame(() => {
      second = requestAnimationFrame(() => {
        storeFirstFrame(toolId, { layout, place });
        setPlaced(true);
      });
    });
    return () => {
      cancelAnimationFrame(firstFrame);
      cancelAnimationFrame(second);
    };
  }, [toolId, layout, place]);
  return placed;
}

export function useToolDock<Layout>({ toolId, run, memoryKey, firstFrame }: ToolDockOptions<Layout>) {
  const assistant = useAssistant({ run, modelsUrl: listAssistantModels, memoryKey });
  const ready = useFirstFrame(toolId, firstFrame);
  const dock: Pick<AssistantDockProps, "toolId"> & ReturnType<typeof dockProps> = { toolId, ...dockProps(assistant) };
  return { assistant, ready, dock };
}

/** The Undo of the assistant's own change, offered only while what that change made is still the newest. */
export function useUndoNewest<T extends object>() {
  const [made, setMade] = useState<T | null>(null);
  const record = useCallback((value: T) => setMade(() => value), []);
  const undoProps = (
    now: T,
    assistant: Pick<AssistantState, "markUndone">,
    takeBack: () => void,
  ): Pick<AssistantDockProps, "onUndo"> =>
    made !== null && made === now
      ? {
          onUndo: () => {
            setMade(null);
            takeBack();
            assistant.markUndone();
          },
        }
      : {};
  return { record, undoProps };
}

/** "Start the conversation again": clears the thread and leaves the tool's `kept` work as it is. */
export function restartAction(assistant: Pick<AssistantState, "reset">, kept: string): AssistantAction {
  return {
    id: "restart",
    label: "Start the conversation again",
    hint: `The ${kept} is untouched. Only the thread goes.`,
    onSelect: assistant.reset,
  };
}
