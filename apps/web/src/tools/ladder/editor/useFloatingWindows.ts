// The simulator and the tag table in their own windows, and how each comes back:
// the simulator to its panel, the tag table under the project tree.
import { useState } from "react";
import type { EditorSession } from "./useEditorSession";

export function useFloatingWindows({ layout, openPanel, setEditing }: EditorSession) {
  const [floating, setFloating] = useState({ sim: false, tags: false });

  const floatSimulator = () => {
    layout.setOpen("sim", true);
    setFloating((f) => ({ ...f, sim: true }));
  };
  const dockSimulator = () => setFloating((f) => ({ ...f, sim: false }));
  const floatTags = () => setFloating((f) => ({ ...f, tags: true }));
  // A tag table docked from its window returns under the project tree.
  const dockTags = () => {
    setFloating((f) => ({ ...f, tags: false }));
    setEditing({ treeView: "tags" });
    openPanel("tree");
  };

  return {
    simulator: floating.sim,
    tags: floating.tags,
    floatSimulator,
    dockSimulator,
    toggleSimulator: () => (floating.sim ? dockSimulator() : floatSimulator()),
    floatTags,
    dockTags,
    toggleTags: () => (floating.tags ? dockTags() : floatTags()),
  };
}

export type FloatingWindows = ReturnType<typeof useFloatingWindows>;
