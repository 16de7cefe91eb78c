// The page's own drag payload. Drops act only on it, so text, HTML or files
// dragged in from outside the page never become instructions.
import type { DragPayload } from "@kirv/ladder";

let current: DragPayload | null = null;

/** The data type a palette drag carries beside its text. */
export const instructionDragType = "application/kirv-instruction";

export const pageDrag = {
  get: (): DragPayload | null => current,
  start: (payload: DragPayload, data: DataTransfer, text: string) => {
    current = payload;
    data.setData("text/plain", text);
    if (payload.kind === "new") {
      data.setData(instructionDragType, payload.type);
      data.effectAllowed = "copy";
    } else {
      data.effectAllowed = "move";
    }
  },
  end: () => {
    current = null;
  },
};
