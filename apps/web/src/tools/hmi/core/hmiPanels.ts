// The designer's docked panels around the glass, remembered under one storage key.
import { createDock, type PanelDef } from "../../../workbench";

export const hmiPanels: readonly PanelDef[] = [
  {
    id: "tree",
    title: "Project",
    side: "left",
    size: 210,
    min: 160,
    max: 400,
    sides: ["left", "right"],
    blurb: "Screens, tags, alarms and trends, as a tree.",
  },
  {
    id: "tools",
    title: "Tools",
    side: "right",
    size: 250,
    min: 190,
    max: 420,
    sides: ["right", "left"],
    blurb: "Objects and the symbol library, by category.",
  },
  {
    id: "properties",
    title: "Properties",
    side: "bottom",
    size: 200,
    min: 120,
    max: 420,
    sides: ["bottom", "right", "left"],
    blurb: "Everything about the selected object: binding, colours, actions.",
  },
  {
    id: "assist",
    title: "Assist",
    side: "right",
    size: 300,
    min: 240,
    max: 480,
    blurb:
      "Draw a screen from a description, or straight from the tag table. It floats, and remembers where you put it.",
    defaultOpen: false,
  },
];

/** Assist floats as the assistant's window; it is never docked beside the glass. */
export const FLOATING_PANELS: ReadonlySet<string> = new Set(["assist"]);

const LAYOUT_KEY = "kirv.hmi.layout.v1";

export const hmiDock = createDock(hmiPanels, LAYOUT_KEY);

/** The same dock without the floating panels, for a designer that has none to show. */
export const hmiDockedOnly = createDock(
  hmiPanels.filter((def) => !FLOATING_PANELS.has(def.id)),
  LAYOUT_KEY,
);

export const HMI_MODE_KEY = "kirv.hmi.mode.v1";
