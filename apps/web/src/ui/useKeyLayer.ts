// A component's key layer while it is shown; the newest shown layer is on top.
import { useEffect, useLayoutEffect, useRef } from "react";
import { pushKeyLayer } from "./keyLayerStack";

export function useKeyLayer(onKey: (event: KeyboardEvent) => boolean, { active = true, modal = false } = {}): void {
  const handler = useRef(onKey);
  // Set while the render commits, so a key pressed before the effects run reads this render's state.
  useLayoutEffect(() => {
    handler.current = onKey;
  });
  useEffect(() => {
    if (!active) return;
    return pushKeyLayer({ onKey: (event) => handler.current(event), modal });
  }, [active, modal]);
}
