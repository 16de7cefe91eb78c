// The designer's document and its saving: the undoable state, the name, whether anything
// is unsaved (asked about on leaving), and Save with the back end's refusal shown.
import type { HmiApplication } from "@kirv/hmi";
import { useCallback, useEffect, useReducer, useRef, useState } from "react";
import { useLeaveGuard } from "../../../app/LeaveGuard";
import { saveErrorText } from "../../ladder/useAutosave";
import { currentScreen, designerDoc, designerReducer, selectedWidget, startDesigner } from "../core/designerState";

export interface DesignerDocOptions {
  readonly id: string;
  readonly initialDoc: HmiApplication;
  readonly initialName: string;
  /** Stores the record; a refusal rejects with the back end's reason. */
  readonly save: (record: { id: string; name: string; doc: HmiApplication }) => Promise<boolean>;
}

export function useDesignerDoc(props: DesignerDocOptions) {
  const [state, dispatch] = useReducer(designerReducer, props, (p) => startDesigner(p.initialDoc, p.initialName));
  const name = state.name;
  const [savedName, setSavedName] = useState(props.initialName);
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState<string | null>(null);
  const doc = designerDoc(state);
  const screen = currentScreen(state);
  const selected = selectedWidget(state);
  const unsaved = state.unsaved || name !== savedName;
  useLeaveGuard("This HMI application", unsaved);

  // The latest document and screen, for work that finishes after a render (the assistant's runs).
  const latest = useRef({ doc, screenId: state.screenId });
  useEffect(() => {
    latest.current = { doc, screenId: state.screenId };
  });
  const current = useCallback(() => latest.current, []);

  const setName = (next: string) => dispatch({ type: "name", name: next });
  /** One undoable change of the document, selecting `select` when given. */
  const change = (fn: (app: HmiApplication) => HmiApplication, select?: string | null) =>
    dispatch({ type: "change", change: fn, ...(select === undefined ? {} : { select }) });

  const save = async () => {
    if (saving || !unsaved) return;
    setSaving(true);
    const saved = { doc, name };
    try {
      if (await props.save({ id: props.id, ...saved })) {
        dispatch({ type: "saved", doc: saved.doc });
        setSavedName(saved.name);
        setSaveError(null);
      } else setSaveError(saveErrorText(null));
    } catch (reason) {
      setSaveError(saveErrorText(reason));
    } finally {
      setSaving(false);
    }
  };

  return { state, dispatch, doc, screen, selected, name, setName, unsaved, saving, saveError, save, change, current };
}

export type DesignerDoc = ReturnType<typeof useDesignerDoc>;
