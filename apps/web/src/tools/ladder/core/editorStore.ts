// The editor's document store: the reducer's state behind a subscribe/snapshot
// pair for React. `latest()` is the newest program at once, before any redraw.

import { type EditorAction, type EditorDocument, editorReducer, startDocument, type LadderProgram } from "@kirv/ladder";
import { createListeners } from "./listeners";

export interface EditorStore {
  getSnapshot: () => EditorDocument;
  subscribe: (listener: () => void) => () => void;
  dispatch: (action: EditorAction) => void;
  latest: () => LadderProgram;
  /** Calls the listener after every action that changed the program; returns the unsubscribe. */
  onProgramChange: (listener: () => void) => () => void;
}

export function createEditorStore(program: LadderProgram, name: string): EditorStore {
  let doc = startDocument(program, name);
  let dispatching = false;
  const views = createListeners();
  const programChanges = createListeners();
  return {
    getSnapshot: () => doc,
    subscribe: views.subscribe,
    dispatch(action) {
      if (dispatching) throw new Error("An editor action was dispatched while another was running.");
      dispatching = true;
      const before = doc;
      try {
        doc = editorReducer(doc, action);
      } finally {
        dispatching = false;
      }
      if (doc === before) return;
      if (doc.history.program !== before.history.program) programChanges.notify();
      views.notify();
    },
    latest: () => doc.history.program,
    onProgramChange: programChanges.subscribe,
  };
}
