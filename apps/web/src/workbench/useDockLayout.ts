// A tool's dock layout in its own state: loaded once when the tool mounts, saved whole after
// every change, put back to the defaults by reset.
import { useCallback, useState } from "react";
import { updatePanel, type Dock, type DockLayout, type DockSide, type PanelLayout } from "./core/dock";

export interface DockLayoutState {
  layout: DockLayout;
  setOpen: (id: string, open: boolean) => void;
  setSize: (id: string, size: number) => void;
  setSide: (id: string, side: DockSide) => void;
  reset: () => void;
}

export function useDockLayout(dock: Dock): DockLayoutState {
  const [layout, setLayout] = useState<DockLayout>(() => dock.load());

  const change = useCallback(
    (id: string, patch: Partial<PanelLayout>) =>
      setLayout((current) => {
        const next = updatePanel(current, dock, id, patch);
        dock.save(next);
        return next;
      }),
    [dock],
  );

  return {
    layout,
    setOpen: useCallback((id, open) => change(id, { open }), [change]),
    setSize: useCallback((id, size) => change(id, { size }), [change]),
    setSide: useCallback((id, side) => change(id, { side }), [change]),
    reset: useCallback(() => {
      const defaults = { ...dock.defaults };
      dock.save(defaults);
      setLayout(defaults);
    }, [dock]),
  };
}
