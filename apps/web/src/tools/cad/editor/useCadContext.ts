// What the editor hands its actions: the context of this render for the menus and the tool bar,
// and `context()` for key and command handlers, read from the latest state when they run.
import { useCallback, useLayoutEffect, useRef } from "react";
import { actionStateOf, type CadFrameState } from "../actions/actionState";
import type { CadActionContext, CadEditorCommands } from "../actions/context";
import type { CadEditorState } from "../core/editorState";

export function useCadContext(state: CadEditorState, frame: CadFrameState, commands: CadEditorCommands) {
  const ctx: CadActionContext = { s: actionStateOf(state, frame), a: commands };
  const latest = useRef({ frame, commands });
  useLayoutEffect(() => {
    latest.current = { frame, commands };
  });
  const context = useCallback((): CadActionContext => {
    const { frame: f, commands: a } = latest.current;
    return { s: actionStateOf(a.current(), f), a };
  }, []);
  return { ctx, context };
}
