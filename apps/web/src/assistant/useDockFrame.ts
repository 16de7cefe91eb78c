// The dock's frame for one tool: read from the web view's storage once the window has a
// size, clamped to the window (or kept wholly inside it when the tool asks), stored at
// once on every change, re-fitted (not stored) when the window's size changes. While docked it tells the page how much room to leave.
import { useCallback, useEffect, useState } from "react";
import {
  clampFrame,
  dockVariables,
  fitFrame,
  readStoredFrame,
  type DockFrame,
  type DockMode,
} from "./core/dockGeometry";

export const frameKey = (toolId: string) => `kirv.assistant.frame.${toolId}.v1`;

function readStorage(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeStorage(key: string, frame: DockFrame): void {
  try {
    const { x, y, w, h, mode } = frame;
    localStorage.setItem(key, JSON.stringify({ x, y, w, h, mode }));
  } catch {
    // The frame is a preference; losing it is harmless.
  }
}

const windowSize = () => ({ W: window.innerWidth, H: window.innerHeight });

export function useDockFrame(toolId: string, options: { keepInside?: boolean; startMode?: DockMode } = {}) {
  const { keepInside = false, startMode } = options;
  const [frame, setFrameState] = useState<DockFrame | null>(null);
  const refit = keepInside ? fitFrame : clampFrame;

  // The frame is computed once the window has a size.
  useEffect(() => {
    let handle = 0;
    const attempt = () => {
      const { W, H } = windowSize();
      if (W > 0 && H > 0) setFrameState(refit(readStoredFrame(readStorage(frameKey(toolId)), W, H, startMode), W, H));
      else handle = requestAnimationFrame(attempt);
    };
    attempt();
    return () => cancelAnimationFrame(handle);
  }, [toolId, refit, startMode]);

  useEffect(() => {
    const onResize = () => {
      const { W, H } = windowSize();
      setFrameState((was) => (was ? refit(was, W, H) : was));
    };
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, [refit]);

  useEffect(() => {
    const root = document.documentElement.style;
    for (const [name, value] of Object.entries(dockVariables(frame))) root.setProperty(name, value);
  }, [frame]);
  useEffect(
    () => () => {
      const root = document.documentElement.style;
      for (const name of Object.keys(dockVariables(null))) root.setProperty(name, "0px");
    },
    [],
  );

  const setFrame = useCallback(
    (change: (frame: DockFrame) => DockFrame) =>
      setFrameState((was) => {
        if (!was) return was;
        const { W, H } = windowSize();
        const next = refit(change(was), W, H);
        writeStorage(frameKey(toolId), next);
        return next;
      }),
    [toolId, refit],
  );

  return [frame, setFrame] as const;
}
