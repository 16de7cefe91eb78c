// A drag from one gap to another of the same series draws a branch around what
// lies between them. The drag lives from pointer down to the next pointer up.
import type { InsertionCaret } from "@kirv/ladder";

let start: { gap: InsertionCaret; element: HTMLElement } | null = null;
const startAttribute = "data-drag-from";
const betweenAttribute = "data-drag-between";

function clearBetween() {
  for (const el of document.querySelectorAll(`[${betweenAttribute}]`)) el.removeAttribute(betweenAttribute);
}

function clear() {
  start?.element.removeAttribute(startAttribute);
  start = null;
  clearBetween();
}

export const gapDrag = {
  begin: (gap: InsertionCaret, element: HTMLElement) => {
    clear();
    start = { gap, element };
    element.setAttribute(startAttribute, "true");
    window.addEventListener("pointerup", clear, { once: true });
  },
  /** Marks the gaps of the series strictly between the start and the gap the pointer is over. */
  enter: (gap: InsertionCaret, element: HTMLElement) => {
    clearBetween();
    if (!start || start.gap.rungId !== gap.rungId || start.gap.seriesId !== gap.seriesId) return;
    const low = Math.min(start.gap.index, gap.index);
    const high = Math.max(start.gap.index, gap.index);
    const series = element.getAttribute("data-gap-series");
    const network = element.closest("[data-rung-id]") ?? document;
    for (const el of network.querySelectorAll<HTMLElement>("[data-gap-series]")) {
      if (el.getAttribute("data-gap-series") !== series) continue;
      const index = Number(el.getAttribute("data-gap-index"));
      if (index > low && index < high) el.setAttribute(betweenAttribute, "true");
    }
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
