// Ctrl or Cmd with the mouse wheel over the canvas zooms: up zooms in, down out,
// and the page does not scroll. The listener is not passive, so it may cancel.
import { useEffect, useRef, useState } from "react";

export function useWheelZoom(onStep: (step: "in" | "out") => void) {
  const [element, setElement] = useState<HTMLElement | null>(null);
  const step = useRef(onStep);
  useEffect(() => {
    step.current = onStep;
  });
  useEffect(() => {
    if (!element) return;
    const onWheel = (event: WheelEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      event.preventDefault();
      step.current(event.deltaY < 0 ? "in" : "out");
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [element]);
  return setElement;
}
