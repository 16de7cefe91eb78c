// Sizes of laid-out boxes, followed as they change (the observer also reports once at the start).
import { useLayoutEffect, useState, type RefObject } from "react";
import { steadyHeight, type SteadyHeight } from "../core/steadyHeight";

export function useBoxWidth(box: RefObject<HTMLElement | null>): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(el.clientWidth));
    observer.observe(el);
    return () => observer.disconnect();
  }, [box]);
  return width;
}

// The height the status line keeps, from its own content's measured size.
export function useSteadyHeight(box: RefObject<HTMLElement | null>): number {
  const [kept, setKept] = useState<SteadyHeight>({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setKept((was) => steadyHeight(was, el.offsetWidth, el.offsetHeight)));
    observer.observe(el);
    return () => observer.disconnect();
  }, [box]);
  return kept.height;
}
