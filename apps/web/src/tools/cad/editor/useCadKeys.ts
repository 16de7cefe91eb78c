// The editor's keys: commands through the action table, arrows nudge the selection, and a letter
// starts a typed command. Keys typed into a field or a dialog are theirs.
import { useEffect, type RefObject } from "react";
import { nudge } from "@kirv/cad";
import { actionForKey, perform } from "../../../workbench";
import { cadActions } from "../actions/cadActions";
import type { CadActionContext } from "../actions/context";
import { commandPress, KEEPS_KEY_FROM_BROWSER } from "../actions/keys";
import { applyOp, drawingOf } from "../core/editorState";

const NUDGES: Readonly<Record<string, readonly [number, number]>> = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, 1],
  ArrowDown: [0, -1],
};

export function useCadKeys(context: () => CadActionContext, commandInput: RefObject<HTMLInputElement | null>) {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const target = e.target as HTMLElement | null;
      if (target && (target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable)) return;
      if (target?.closest('[role="dialog"]')) return;
      const action = actionForKey(cadActions, commandPress(e));
      if (action) {
        if (KEEPS_KEY_FROM_BROWSER.has(action.id)) e.preventDefault();
        perform(cadActions, action.id, context());
        return;
      }
      const mod = e.ctrlKey || e.metaKey;
      if (e.key.startsWith("Arrow")) {
        const step = e.shiftKey ? 10 : 1;
        const [dx, dy] = NUDGES[e.key] ?? [0, 0];
        e.preventDefault();
        context().a.update((s) => applyOp(s, nudge(drawingOf(s), s.selection, dx * step, dy * step)));
      } else if (!mod && !e.altKey && (/^[a-eg-z]$/i.test(e.key) || e.key === "?")) {
        // F belongs to the view mode.
        commandInput.current?.focus();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [context, commandInput]);
}
