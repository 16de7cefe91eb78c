// The editor's four docked panels around the canvas, remembered under one storage key.
import { createDock, type PanelDef } from "../../workbench";

export const cadPanels: readonly PanelDef[] = [
  {
    id: "sheets",
    title: "Sheets",
    side: "left",
    size: 208,
    min: 160,
    max: 380,
    sides: ["left", "right"],
    blurb: "Every sheet in this set, and the way between them.",
  },
  {
    id: "properties",
    title: "Properties",
    side: "right",
    size: 224,
    min: 180,
    max: 400,
    sides: ["right", "left"],
    blurb: "Layer, colour and geometry of whatever is selected.",
  },
  {
    id: "library",
    title: "Library",
    side: "right",
    size: 240,
    min: 190,
    max: 420,
    sides: ["right", "left"],
    blurb: "Symbols, sheet frames, drawing templates and the layer list.",
  },
  {
    id: "command",
    title: "Command",
    side: "bottom",
    size: 96,
    min: 64,
    max: 320,
    sides: ["bottom"],
    blurb: "Type a command or a coordinate, the way a drafter works.",
  },
];

export const cadDock = createDock(cadPanels, "kirv.cad.layout.v1");
