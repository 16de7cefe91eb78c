// Whether an element is on screen or close to it. One observer serves every
// element; without IntersectionObserver (test DOMs) everything counts as near.
import { useEffect, useRef, useState, type RefObject } from "react";

type Listener = (near: boolean, height: number) => void;
const listeners = new WeakMap<Element, Listener>();
let observer: IntersectionObserver | null = null;

function shared(): IntersectionObserver | null {
  if (typeof IntersectionObserver === "undefined") return null;
  observer ??= new IntersectionObserver(
    (entries) => {
      for (const entry of entries) listeners.get(entry.target)?.(entry.isIntersecting, entry.boundingClientRect.height);
    },
    { rootMargin: "800px 0px" },
  );
  return observer;
}

/**
 * Whether the element is near the screen; `onLeave` gets its height as it moves away
 * (the observer measured it, so nothing forces a layout).
 */
export function useNearViewport(
  ref: RefObject<Element | null>,
  initially: boolean,
  onLeave: (height: number) => void,
): boolean {
  const [near, setNear] = useState(() => initially || typeof IntersectionObserver === "undefined");
  const leave = useRef(onLeave);
  useEffect(() => {
    leave.current = onLeave;
  });
  useEffect(() => {
    const element = ref.current;
    const io = shared();
    if (!element || !io) return;
    listeners.set(element, (isNear, height) => {
      if (!isNear) leave.current(height);
      setNear(isNear);
    });
    io.observe(element);
    return () => {
      io.unobserve(element);
      listeners.delete(element);
    };
  }, [ref]);
  return near;
}
