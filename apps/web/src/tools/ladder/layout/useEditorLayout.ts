// The editor's panel layout: the stored dock layout plus "show every panel" and the
// remember/restore pair the guided tour uses to put the layout back when it ends.
import { useCallback, useMemo, useRef } from "react";
import { useDockLayout, type DockLayout } from "../../../workbench";
import { ladderDock, ladderPanels } from "../ladderPanels";

export interface EditorLayout {
  layout: DockLayout;
  setOpen: (id: string, open: boolean) => void;
  setSize: (id: string, size: number) => void;
  reset: () => void;
  showAll: () => void;
  remember: () => void;
  restore: () => void;
}

export function useEditorLayout(): EditorLayout {
  const dock = useDockLayout(ladderDock);
  const { setOpen, setSize } = dock;
  const remembered = useRef<DockLayout | null>(null);

  const showAll = useCallback(() => ladderPanels.forEach((def) => setOpen(def.id, true)), [setOpen]);
  const remember = useCallback(() => {
    remembered.current = dock.layout;
  }, [dock.layout]);
  const restore = useCallback(() => {
    const saved = remembered.current;
    remembered.current = null;
    if (!saved) return;
    for (const def of ladderPanels) {
      const entry = saved[def.id];
      if (!entry) continue;
      setOpen(def.id, entry.open);
      setSize(def.id, entry.size);
    }
  }, [setOpen, setSize]);

  return useMemo(
    () => ({ layout: dock.layout, setOpen, setSize, reset: dock.reset, showAll, remember, restore }),
    [dock.layout, setOpen, setSize, dock.reset, showAll, remember, restore],
  );
}
