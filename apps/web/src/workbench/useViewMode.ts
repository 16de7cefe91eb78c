// The view mode of one tool, with its keys F and Escape and the screen's fullscreen.
import { useCallback, useEffect, useRef, useState } from "react";
import { nextMode, previousMode, viewModeKey, type ViewMode } from "./core/viewMode";

export interface ViewModeOptions {
  /** A storage key of an older build that kept the mode; removed once, every visit starts docked. */
  key?: string;
  onChange?: (mode: ViewMode) => void;
}

export interface ViewModeState {
  mode: ViewMode;
  ref: React.RefObject<HTMLElement | null>;
  cycle: () => void;
  collapse: () => void;
  immersive: boolean;
  canFullscreen: boolean;
}

function fullscreenAvailable(): boolean {
  return typeof document !== "undefined" && typeof document.documentElement.requestFullscreen === "function";
}

function leaveFullscreen() {
  if (!document.fullscreenElement) return;
  document.exitFullscreen?.().catch(() => {});
}

export function useViewMode({ key, onChange }: ViewModeOptions = {}): ViewModeState {
  const [mode, setModeState] = useState<ViewMode>("docked");
  const [canFullscreen] = useState(fullscreenAvailable);
  const ref = useRef<HTMLElement | null>(null);
  const modeRef = useRef<ViewMode>("docked");
  const onChangeRef = useRef(onChange);
  useEffect(() => {
    onChangeRef.current = onChange;
  });

  const setMode = useCallback((next: ViewMode) => {
    if (modeRef.current === next) return;
    modeRef.current = next;
    setModeState(next);
    onChangeRef.current?.(next);
  }, []);

  const enterFullscreen = useCallback(() => {
    const element = ref.current ?? document.documentElement;
    Promise.resolve()
      .then(() => element.requestFullscreen())
      .then(
        () => setMode("full"),
        () => setMode("focus"),
      );
  }, [setMode]);

  const cycle = useCallback(() => {
    const current = modeRef.current;
    const next = nextMode(current, canFullscreen);
    if (next === "full") return enterFullscreen();
    if (current === "full") leaveFullscreen();
    setMode(next);
  }, [canFullscreen, enterFullscreen, setMode]);

  const collapse = useCallback(() => {
    const current = modeRef.current;
    if (current === "full") leaveFullscreen();
    setMode(previousMode(current));
  }, [setMode]);

  useEffect(() => {
    if (!key) return;
    try {
      localStorage.removeItem(key);
    } catch {
      // Storage that cannot be written keeps the old key; nothing reads it.
    }
  }, [key]);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const action = viewModeKey(event, modeRef.current);
      if (!action) return;
      event.preventDefault();
      if (action === "collapse") collapse();
      else cycle();
    };
    // Leaving fullscreen by any means (the system's own key) steps back to focus.
    const onFullscreenChange = () => {
      if (!document.fullscreenElement && modeRef.current === "full") setMode("focus");
    };
    window.addEventListener("keydown", onKeyDown);
    document.addEventListener("fullscreenchange", onFullscreenChange);
    return () => {
      window.removeEventListener("keydown", onKeyDown);
      document.removeEventListener("fullscreenchange", onFullscreenChange);
    };
  }, [collapse, cycle, setMode]);

  return { mode, ref, cycle, collapse, immersive: mode !== "docked", canFullscreen };
}
