// The designer's menu bar: File, Edit, View, Insert, Screen, Configure and Run.
import { isClosed, viewModeLabel, type DockLayout, type Menu, type ViewMode } from "../../../workbench";
import type { SymbolStyle } from "@kirv/hmi";
import type { SetupTab } from "../SetupDrawer";
import { hmiPanels } from "./hmiPanels";
import { INSERT_KINDS } from "./insertKinds";

/** What the menus show. */
export interface HmiMenuState {
  readonly unsaved: boolean;
  readonly saving: boolean;
  readonly exporting: boolean;
  readonly canUndo: boolean;
  readonly canRedo: boolean;
  readonly hasSelection: boolean;
  readonly running: boolean;
  readonly hasProgram: boolean;
  readonly hasControllerTags: boolean;
  readonly layout: DockLayout;
  readonly viewMode: ViewMode;
  readonly canFullscreen: boolean;
  readonly symbolStyle: SymbolStyle;
  readonly screens: readonly { readonly id: string; readonly name: string }[];
  readonly screenId: string | null;
}

/** What the menus do; an absent action leaves its item disabled. */
export interface HmiMenuActions {
  readonly save: () => void;
  readonly exportJson?: () => void;
  readonly exportPanel?: () => void;
  readonly importJson?: () => void;
  readonly importSymbol?: () => void;
  readonly openLadder?: () => void;
  readonly close: () => void;
  readonly undo: () => void;
  readonly redo: () => void;
  readonly duplicate: () => void;
  readonly remove: () => void;
  readonly front: () => void;
  readonly back: () => void;
  readonly togglePanel: (id: string) => void;
  readonly fit: () => void;
  readonly actualSize: () => void;
  readonly cycleView: () => void;
  readonly leaveFocus: () => void;
  readonly symbols: (style: SymbolStyle) => void;
  readonly resetLayout: () => void;
  readonly insert: (kind: string) => void;
  readonly describeScreen?: () => void;
  readonly layoutFromTags?: () => void;
  readonly newScreen: () => void;
  readonly goToScreen: (id: string) => void;
  readonly setup: (tab: SetupTab) => void;
  readonly run: () => void;
  readonly ackAll: () => void;
  readonly recordedRun: () => void;
}

const when = (on: boolean, act: (() => void) | undefined) => (on ? act : undefined);

export function hmiMenus(s: HmiMenuState, a: HmiMenuActions): Menu[] {
  const selection = (act: () => void) => when(s.hasSelection, act);
  return [
    {
      label: "File",
      items: [
        { label: "Save", shortcut: "Ctrl+S", onSelect: when(s.unsaved && !s.saving, a.save) },
        { label: "Export JSON", separator: true, onSelect: a.exportJson },
        {
          label: s.exporting ? "Exporting panel…" : "Export as a running panel…",
          onSelect: when(!s.exporting, a.exportPanel),
        },
        { label: "Import JSON…", onSelect: a.importJson },
        { label: "Import symbol (SVG)…", onSelect: a.importSymbol },
        { label: "Open the ladder program", separator: true, onSelect: a.openLadder },
        { label: "Close", separator: true, onSelect: a.close },
      ],
    },
    {
      label: "Edit",
      items: [
        { label: "Undo", shortcut: "Ctrl+Z", onSelect: when(s.canUndo, a.undo) },
        { label: "Redo", shortcut: "Shift+Ctrl+Z", onSelect: when(s.canRedo, a.redo) },
        { label: "Duplicate", shortcut: "Ctrl+D", separator: true, onSelect: selection(a.duplicate) },
        { label: "Delete", shortcut: "Del", onSelect: selection(a.remove) },
        { label: "Bring to front", separator: true, onSelect: selection(a.front) },
        { label: "Send to back", onSelect: selection(a.back) },
      ],
    },
    {
      label: "View",
      items: [
        ...hmiPanels.map((def) => ({
          label: def.title,
          checked: !isClosed(s.layout, def.id),
          onSelect: () => a.togglePanel(def.id),
        })),
        { label: "Fit", separator: true, onSelect: a.fit },
        { label: "100%", onSelect: a.actualSize },
        { label: viewModeLabel(s.viewMode, s.canFullscreen), separator: true, onSelect: a.cycleView },
        { label: "Leave focus mode", onSelect: when(s.viewMode !== "docked", a.leaveFocus) },
        {
          label: "Schematic symbols",
          separator: true,
          checked: s.symbolStyle === "schematic",
          onSelect: () => a.symbols("schematic"),
        },
        { label: "Realistic symbols", checked: s.symbolStyle === "realistic", onSelect: () => a.symbols("realistic") },
        { label: "Reset layout", separator: true, onSelect: a.resetLayout },
      ],
    },
    {
      label: "Insert",
      items: [
        ...INSERT_KINDS.map((k) => ({ label: k.label, onSelect: () => a.insert(k.kind) })),
        { label: "Draw a screen from a description…", separator: true, onSelect: a.describeScreen },
        { label: "Lay out this screen from the tag table", onSelect: when(s.hasControllerTags, a.layoutFromTags) },
      ],
    },
    {
      label: "Screen",
      items: [
        { label: "New screen", onSelect: a.newScreen },
        { label: "Screen settings…", onSelect: () => a.setup("screen") },
        ...s.screens.map((screen, i) => ({
          label: screen.name,
          separator: i === 0,
          checked: screen.id === s.screenId,
          onSelect: () => a.goToScreen(screen.id),
        })),
      ],
    },
    {
      label: "Configure",
      items: (
        [
          ["Tags…", "tags"],
          ["Alarms…", "alarms"],
          ["Trends…", "trends"],
          ["Connection…", "connection"],
        ] as const
      ).map(([label, tab]) => ({ label, onSelect: () => a.setup(tab) })),
    },
    {
      label: "Run",
      items: [
        { label: s.running ? "Stop" : "Start", onSelect: when(s.hasProgram, a.run) },
        { label: "Acknowledge all alarms", onSelect: when(s.running, a.ackAll) },
        { label: "Recorded run…", separator: true, onSelect: a.recordedRun },
      ],
    },
  ];
}
