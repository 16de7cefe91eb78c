// The designer's edits of the document, each one undoable step.
import {
  addScreen,
  addWidget,
  applyScreenResult,
  copyOf,
  duplicatePlace,
  layoutFromTagTable,
  newWidget,
  restack,
  screenContext,
  symbolFromSvg,
  updateWidget,
  type HmiWidget,
  type TrendPen,
} from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { readText } from "../HiddenFileInput";
import { deleteSelected } from "../core/designerState";
import type { DesignerDoc } from "./useDesignerDoc";

export function docCommands(d: DesignerDoc, controllerTags: readonly LadderTag[], onMessage: (m: string) => void) {
  const { state, dispatch, doc, screen, selected, change } = d;
  const remove = () => {
    const action = deleteSelected(state);
    if (action) dispatch(action);
  };
  return {
    add: (kind: string, symbol?: string) => {
      if (screen === undefined) return;
      const w = newWidget(doc, kind, symbol);
      change((a) => addWidget(a, screen.id, w), w.id);
    },
    duplicate: () => {
      if (screen === undefined || selected === undefined) return;
      const copy = copyOf(doc, selected, duplicatePlace(selected));
      change((a) => addWidget(a, screen.id, copy), copy.id);
    },
    remove,
    cut: () => {
      dispatch({ type: "copy" });
      remove();
    },
    patchSelected: (patch: Partial<HmiWidget>) =>
      screen && selected && change((a) => updateWidget(a, screen.id, selected.id, patch)),
    move: (id: string, rect: HmiWidget["rect"]) => screen && change((a) => updateWidget(a, screen.id, id, { rect })),
    toFront: (front: boolean) => screen && selected && change((a) => restack(a, screen.id, selected.id, front)),
    trendPens: (trendId: string, pens: TrendPen[]) =>
      change((a) => ({ ...a, trends: a.trends.map((t) => (t.id === trendId ? { ...t, pens } : t)) })),
    importSymbol: async (file: File) => {
      const text = await readText(file);
      const result =
        text === null ? { widget: null, message: "Could not read that SVG." } : symbolFromSvg(doc, file.name, text);
      const widget = result.widget;
      if (widget !== null && screen !== undefined) change((a) => addWidget(a, screen.id, widget), widget.id);
      onMessage(result.message);
    },
    // Insert > "Lay out this screen from the tag table": straight onto the screen, no model involved.
    layOutFromTags: () => {
      if (screen === undefined || controllerTags.length === 0) return;
      const layout = layoutFromTagTable(screenContext(doc, screen.id, controllerTags, "replace"));
      if (layout.widgets.length > 0)
        change(
          (a) => applyScreenResult(a, screen.id, { widgets: layout.widgets, hmiTags: [], alarms: [] }, "replace"),
          null,
        );
    },
    newScreen: () => {
      const added = addScreen(doc);
      dispatch({ type: "change", change: () => added.app, select: null, screenId: added.screenId });
    },
  };
}

export type DocCommands = ReturnType<typeof docCommands>;
