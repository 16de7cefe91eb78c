// The editor's state and its saving: one `update` that every handler goes through, the timed
// notes, the unsaved mark the page is told of, saving the sheet and filing it in a project.
import { useCallback, useEffect, useRef, useState } from "react";
import type { CadDrawing } from "@kirv/cad";
import { errorMessage } from "../../../format/errorText";
import type { CadUpdate } from "../actions/context";
import { SHEET_GONE, type CadStore } from "../cadStore";
import { createEditorState, drawingOf, withNote } from "../core/editorState";
import { isUnsaved, saveFinished, saveStarted } from "../core/history";
import { answerRequest } from "../core/placing";
import { openingView } from "../core/view";
import { asSentence } from "./asSentence";

export interface CadSheet {
  id: string;
  drawing: CadDrawing;
  name: string;
  store: CadStore;
  onChanged: () => void;
  onUnsaved: (unsaved: boolean) => void;
}

export function useCadState({ id, drawing, name, store, onChanged, onUnsaved }: CadSheet) {
  const [state, setState] = useState(() => createEditorState(drawing, name, openingView(drawing, 0, 0)));
  // The latest state, changed only by `update` so that handlers see each other's changes at once.
  const stateRef = useRef(state);
  const update: CadUpdate = useCallback((change) => {
    let next = change(stateRef.current);
    // Text and notes are asked for as soon as the tool needs them.
    if (next.request) next = answerRequest(next, window.prompt(next.request.kind === "text" ? "Text" : "Note"));
    stateRef.current = next;
    setState(next);
  }, []);
  const current = useCallback(() => stateRef.current, []);
  const unsaved = isUnsaved(state.history);
  useEffect(() => onUnsaved(unsaved), [unsaved, onUnsaved]);

  useEffect(() => {
    const note = state.note;
    if (!note) return;
    const timer = setTimeout(() => update((s) => (s.note?.at === note.at ? { ...s, note: undefined } : s)), note.ms);
    return () => clearTimeout(timer);
  }, [state.note, update]);

  const save = useCallback(async () => {
    const s = stateRef.current;
    if (s.history.saving) return;
    const sent = s.history.revision;
    update((x) => ({ ...x, history: saveStarted(x.history) }));
    // Why it failed, shown whole: the back end's reason, or the sheet gone from the store.
    let problem: string | undefined;
    try {
      if (!(await store.save({ id, name: s.name, data: drawingOf(s) }))) problem = SHEET_GONE;
    } catch (reason) {
      problem = errorMessage(reason, "the back end gave no reason");
    }
    const ok = problem === undefined;
    update((x) =>
      withNote(
        { ...x, history: saveFinished(x.history, sent, ok) },
        ok ? { text: "Saved", ms: 2500 } : { text: `Could not save: ${asSentence(problem ?? "")}`, ms: 8000 },
      ),
    );
    if (ok) onChanged();
  }, [id, store, update, onChanged]);

  const setProject = async (next: string | null) => {
    try {
      await store.setProject(id, next);
      onChanged();
    } catch {
      update((s) => withNote(s, { text: "Could not change the project.", ms: 3000 }));
    }
  };

  return { state, update, current, unsaved, save, setProject };
}
