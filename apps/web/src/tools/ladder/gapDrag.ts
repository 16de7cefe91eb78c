// A drag from one gap to another of the same series draws a branch around what
// lies between them. The drag lives from pointer down to the next pointer up.
import type { InsertionCaret } from "@kirv/ladder";

let start: { gap: InsertionCaret; element: HTMLElement } | null = null;
const startAttribute = "data-drag-from";

function clear() {
  start?.element.removeAttribute(startAttribute);
  start = null;
}

export const gapDrag = {
  begin: (gap: InsertionCaret, element: HTMLElement) => {
    clear();
    start = { gap, element };
    element.setAttribute(startAttribute, "true");
    window.addEventListener("pointerup", clear, { once: true });
  },
  /** The gap the drag started from when it ends on another gap of the same series. */
  finish: (gap: InsertionCaret): InsertionCaret | undefined => {
    const from = start?.gap;
    clear();
    if (!from || from.rungId !== gap.rungId || from.seriesId !== gap.seriesId || from.index === gap.index) {
      return undefined;
    }
    return from;
  },
};
