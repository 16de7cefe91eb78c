// Follows an element's content width as it resizes; the fallback stands until it is measured.
import { useEffect, useState } from "react";

export function useElementWidth(fallback: number) {
  const [element, setElement] = useState<HTMLElement | null>(null);
  const [width, setWidth] = useState(fallback);
  useEffect(() => {
    if (!element || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(([entry]) => setWidth(entry?.contentRect.width ?? fallback));
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, fallback]);
  return { measure: setElement, width };
}
