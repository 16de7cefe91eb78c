// The designer's window-wide keys: commands come from the action table; Save works from a
// text field too, every other key there belongs to the field. Escape closes the context menu.
import { useEffect, useLayoutEffect, useRef } from "react";
import { actionEnabled, actionForKey } from "../../../workbench";
import { hmiActions, type HmiActionContext } from "../core/hmiActions";
import { isTyping } from "../core/keys";

/** Commands a key runs even while typing into a field. */
const WHILE_TYPING = new Set(["save"]);

export function handleHmiKey(e: KeyboardEvent, ctx: HmiActionContext, onEscape: () => void): void {
  const action = actionForKey(hmiActions, e);
  const typing = isTyping(e.target);
  if (typing && !(action !== null && WHILE_TYPING.has(action.id))) return;
  if (e.key === "Escape") onEscape();
  if (action === null) return;
  e.preventDefault();
  if (actionEnabled(action, ctx)) action.perform(ctx);
}

export function useHmiKeys(ctx: HmiActionContext, onEscape: () => void): void {
  const keys = useRef<(e: KeyboardEvent) => void>(() => {});
  // Set while the render commits, so a key pressed before the effects run reads this render's state.
  useLayoutEffect(() => {
    keys.current = (e) => handleHmiKey(e, ctx, onEscape);
  });
  useEffect(() => {
    const on = (e: KeyboardEvent) => keys.current(e);
    window.addEventListener("keydown", on);
    return () => window.removeEventListener("keydown", on);
  }, []);
}
