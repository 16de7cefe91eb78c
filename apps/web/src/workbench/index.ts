// The workbench frame that tools build on.
export { createDock, isClosed, updatePanel, validLayout } from "./core/dock";
export type { Dock, DockLayout, DockSide, PanelDef, PanelLayout } from "./core/dock";
export { viewModeLabel, viewModeTitle } from "./core/viewMode";
export type { ViewMode } from "./core/viewMode";
export { useViewMode } from "./useViewMode";
export { useDockLayout } from "./useDockLayout";
export { DockPanel } from "./DockPanel";
export { ClosedPanelsStrip } from "./ClosedPanelsStrip";
export { MenuBar } from "./MenuBar";
export type { Menu, MenuItem } from "./MenuBar";
export { WorkbenchRoot, ViewModeButton } from "./WorkbenchRoot";
export type { ViewModeState } from "./useViewMode";
export {
  actionEnabled,
  actionForKey,
  actionLabel,
  chordOf,
  defineActions,
  menuItem,
  menuItems,
  perform,
  performKey,
} from "./core/actions";
export type { Action, ActionTable, KeyPress } from "./core/actions";
