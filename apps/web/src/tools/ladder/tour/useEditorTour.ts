// The tour's state in the editor: open or not, the toolbar flag, and the layout
// remembered when it starts and put back when it ends.
import { useCallback, useState } from "react";
import type { EditorLayout } from "../layout/useEditorLayout";
import { panelOfAnchor, tourUnseen } from "./tourSteps";

export function useEditorTour(layout: EditorLayout) {
  const [open, setOpen] = useState(false);
  const [flagged, setFlagged] = useState(tourUnseen);
  const { remember, restore, setOpen: setPanelOpen } = layout;
  const start = useCallback(() => {
    remember();
    setFlagged(false);
    setOpen(true);
  }, [remember]);
  const end = useCallback(() => {
    setOpen(false);
    restore();
  }, [restore]);
  const ensureVisible = useCallback(
    (anchor: string) => {
      const panel = panelOfAnchor(anchor);
      if (panel) setPanelOpen(panel, true);
    },
    [setPanelOpen],
  );
  return { open, flagged, start, end, ensureVisible };
}
