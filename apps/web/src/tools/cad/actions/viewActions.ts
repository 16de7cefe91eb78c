// Zoom, snapping, the view mode, the docked panels and the sheet's background.
import { cadThemes } from "@kirv/cad";
import { isClosed, type Action } from "../../../workbench";
import { nextAngleStep } from "../core/answers";
import { cadDock, cadPanels } from "../cadPanels";
import type { CadActionContext } from "./context";

type CadAction = Action<CadActionContext>;

// A toggle is named for what choosing it does next.
const onOff = (label: string, on: boolean) => `${label} ${on ? "off" : "on"}`;

export const panelAction = (panel: string) => `panel.${panel}`;
export const themeAction = (theme: string) => `theme.${theme}`;

const panels: CadAction[] = cadPanels.map((def) => ({
  id: panelAction(def.id),
  label: (c) => `${isClosed(c.s.layout, def.id) ? "Show" : "Hide"} ${def.title.toLowerCase()}`,
  perform: (c) => c.a.togglePanel(def.id, isClosed(c.s.layout, def.id)),
}));

const themes: CadAction[] = cadThemes.map((t) => ({
  id: themeAction(t.id),
  label: (c) => (t.id === c.s.themeId ? `${t.name}  ·  in use` : t.name),
  perform: (c) => c.a.theme(t.id),
}));

export const viewActions: readonly CadAction[] = [
  { id: "zoomFit", label: "Zoom to fit", shortcut: "Cmd 0", perform: (c) => c.a.zoomFit() },
  {
    id: "zoomSelection",
    label: "Zoom to selection",
    enabled: (c) => c.s.hasSelection,
    perform: (c) => c.a.zoomSelection(),
  },
  { id: "zoomIn", label: "Zoom in", perform: (c) => c.a.zoomIn() },
  { id: "zoomOut", label: "Zoom out", perform: (c) => c.a.zoomOut() },
  {
    id: "toggleGrid",
    label: (c) => onOff("Grid snap", c.s.gridSnap),
    perform: (c) => c.a.update((s) => ({ ...s, gridSnap: !s.gridSnap })),
  },
  {
    id: "toggleObjectSnap",
    label: (c) => onOff("Object snap", c.s.objectSnap),
    perform: (c) => c.a.update((s) => ({ ...s, objectSnap: !s.objectSnap })),
  },
  {
    id: "toggleOrtho",
    label: (c) => onOff("Ortho", c.s.ortho),
    perform: (c) => c.a.update((s) => ({ ...s, ortho: !s.ortho })),
  },
  {
    id: "nextAngleStep",
    label: (c) => `Angle step: ${c.s.angleStep} deg`,
    perform: (c) => c.a.update((s) => ({ ...s, angleStep: nextAngleStep(s.angleStep) })),
  },
  // The view mode takes Escape itself; the menu only shows it.
  { id: "viewMode", label: (c) => c.s.viewModeLabel, shortcut: "Esc", perform: (c) => c.a.cycleViewMode() },
  ...panels,
  {
    id: "resetLayout",
    label: "Reset layout",
    enabled: (c) => cadDock.isMoved(c.s.layout),
    perform: (c) => c.a.resetLayout(),
  },
  ...themes,
  { id: "customColour", label: "Custom colour…", perform: (c) => c.a.askCustomColour() },
];
