// Every command of the designer, written once: the menu bar, the toolbar, the keys and the
// canvas's context menus read this table. `place` says where an action is shown, for the
// few whose words differ there (Run on the toolbar is Start in the menu).
import {
  defineActions,
  isClosed,
  viewModeLabel,
  type Action,
  type DockLayout,
  type ViewMode,
} from "../../../workbench";
import type { SymbolStyle } from "@kirv/hmi";
import type { SetupTab } from "../SetupDrawer";
import { hmiPanels } from "./hmiPanels";
import { INSERT_KINDS } from "./insertKinds";

/** What the actions read. */
export interface HmiMenuState {
  readonly unsaved: boolean;
  readonly saving: boolean;
  readonly exporting: boolean;
  readonly canUndo: boolean;
  readonly canRedo: boolean;
  readonly canPaste: boolean;
  readonly hasSelection: boolean;
  readonly running: boolean;
  readonly hasProgram: boolean;
  readonly hasControllerTags: boolean;
  /** Whether the designer carries an assistant. */
  readonly hasAssist: boolean;
  readonly layout: DockLayout;
  readonly viewMode: ViewMode;
  readonly canFullscreen: boolean;
  readonly symbolStyle: SymbolStyle;
  readonly screens: readonly { readonly id: string; readonly name: string }[];
  readonly screenId: string | null;
}

/** What the actions do; an absent one leaves its action disabled. */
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
  readonly cut: () => void;
  readonly copy: () => void;
  readonly paste: () => void;
  readonly duplicate: () => void;
  readonly remove: () => void;
  readonly front: () => void;
  readonly back: () => void;
  readonly togglePanel: (id: string) => void;
  readonly openPanel: (id: string) => void;
  readonly fit: () => void;
  readonly actualSize: () => void;
  readonly zoomStep: (zoomIn: boolean) => void;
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
  readonly toggleSetup: () => void;
  readonly run: () => void;
  readonly ackAll: () => void;
  readonly recordedRun: () => void;
}

export type HmiActionPlace = "menu" | "toolbar" | "keys" | "context";

export interface HmiActionContext {
  readonly s: HmiMenuState;
  readonly a: HmiMenuActions;
  readonly place: HmiActionPlace;
}

type HmiAction = Action<HmiActionContext>;

const selection = (c: HmiActionContext) => c.s.hasSelection;

// The toolbar's Assist waits for an assistant; the View menu's item is there regardless.
const waitsForAssist = (c: HmiActionContext, panel: string) =>
  panel === "assist" && !c.s.hasAssist && c.place === "toolbar";

/** An action that runs a command the designer may lack; without it the action is disabled. */
const optional = (
  id: string,
  label: string,
  command: (a: HmiMenuActions) => (() => void) | undefined,
  also: (c: HmiActionContext) => boolean = () => true,
): HmiAction => ({
  id,
  label,
  enabled: (c) => command(c.a) !== undefined && also(c),
  perform: (c) => command(c.a)?.(),
});

const SETUP_TABS: readonly (readonly [string, SetupTab])[] = [
  ["Tags…", "tags"],
  ["Alarms…", "alarms"],
  ["Trends…", "trends"],
  ["Connection…", "connection"],
];

export const hmiActions = defineActions<HmiActionContext>([
  {
    id: "save",
    label: (c) => (c.place === "toolbar" && !c.s.unsaved ? "Saved" : "Save"),
    keys: ["Ctrl+S"],
    enabled: (c) => c.s.unsaved && !c.s.saving,
    perform: (c) => c.a.save(),
  },
  optional("exportJson", "Export JSON", (a) => a.exportJson),
  {
    ...optional(
      "exportPanel",
      "",
      (a) => a.exportPanel,
      (c) => !c.s.exporting,
    ),
    label: (c) => (c.s.exporting ? "Exporting panel…" : "Export as a running panel…"),
  },
  optional("importJson", "Import JSON…", (a) => a.importJson),
  optional("importSymbol", "Import symbol (SVG)…", (a) => a.importSymbol),
  optional("openLadder", "Open the ladder program", (a) => a.openLadder),
  { id: "close", label: "Close", perform: (c) => c.a.close() },

  { id: "undo", label: "Undo", keys: ["Ctrl+Z"], enabled: (c) => c.s.canUndo, perform: (c) => c.a.undo() },
  {
    id: "redo",
    label: "Redo",
    keys: ["Ctrl+Shift+Z", "Ctrl+Y"],
    shortcut: "Shift+Ctrl+Z",
    enabled: (c) => c.s.canRedo,
    perform: (c) => c.a.redo(),
  },
  { id: "cut", label: "Cut", keys: ["Ctrl+X"], perform: (c) => c.a.cut() },
  { id: "copy", label: "Copy", keys: ["Ctrl+C"], perform: (c) => c.a.copy() },
  { id: "paste", label: "Paste", keys: ["Ctrl+V"], enabled: (c) => c.s.canPaste, perform: (c) => c.a.paste() },
  { id: "duplicate", label: "Duplicate", keys: ["Ctrl+D"], enabled: selection, perform: (c) => c.a.duplicate() },
  {
    id: "delete",
    label: "Delete",
    keys: ["Delete"],
    shortcut: "Del",
    // The Delete key leaves a running screen alone; the menus still delete.
    enabled: (c) => c.s.hasSelection && !(c.place === "keys" && c.s.running),
    perform: (c) => c.a.remove(),
  },
  { id: "front", label: "Bring to front", enabled: selection, perform: (c) => c.a.front() },
  { id: "back", label: "Send to back", enabled: selection, perform: (c) => c.a.back() },

  ...hmiPanels.map((def): HmiAction => ({
    id: `panel:${def.id}`,
    label: def.title,
    checked: (c) => !isClosed(c.s.layout, def.id) && !waitsForAssist(c, def.id),
    enabled: (c) => !waitsForAssist(c, def.id),
    perform: (c) => {
      if (def.id !== "assist" || c.s.hasAssist) c.a.togglePanel(def.id);
    },
  })),
  {
    id: "properties",
    label: (c) => (isClosed(c.s.layout, "properties") ? "Show properties" : "Properties"),
    perform: (c) => c.a.openPanel("properties"),
  },
  {
    id: "fit",
    label: (c) => (c.place === "context" ? "Fit to window" : "Fit"),
    keys: ["0"],
    shortcut: "", // the menus show no key for it
    perform: (c) => c.a.fit(),
  },
  { id: "actualSize", label: "100%", perform: (c) => c.a.actualSize() },
  { id: "zoomIn", label: "Zoom in", keys: ["=", "+"], perform: (c) => c.a.zoomStep(true) },
  { id: "zoomOut", label: "Zoom out", keys: ["-"], perform: (c) => c.a.zoomStep(false) },
  {
    id: "cycleView",
    label: (c) => viewModeLabel(c.s.viewMode, c.s.canFullscreen),
    perform: (c) => c.a.cycleView(),
  },
  {
    id: "leaveFocus",
    label: "Leave focus mode",
    enabled: (c) => c.s.viewMode !== "docked",
    perform: (c) => c.a.leaveFocus(),
  },
  ...(["schematic", "realistic"] as const).map((style): HmiAction => ({
    id: `symbols:${style}`,
    label: style === "schematic" ? "Schematic symbols" : "Realistic symbols",
    checked: (c) => c.s.symbolStyle === style,
    perform: (c) => c.a.symbols(style),
  })),
  { id: "resetLayout", label: "Reset layout", perform: (c) => c.a.resetLayout() },

  ...INSERT_KINDS.map((k): HmiAction => ({
    id: `insert:${k.kind}`,
    label: k.label,
    perform: (c) => c.a.insert(k.kind),
  })),
  optional("describeScreen", "Draw a screen from a description…", (a) => a.describeScreen),
  optional(
    "layoutFromTags",
    "Lay out this screen from the tag table",
    (a) => a.layoutFromTags,
    (c) => c.s.hasControllerTags,
  ),

  { id: "newScreen", label: "New screen", perform: (c) => c.a.newScreen() },
  { id: "screenSettings", label: "Screen settings…", perform: (c) => c.a.setup("screen") },
  ...SETUP_TABS.map(([label, tab]): HmiAction => ({ id: `setup:${tab}`, label, perform: (c) => c.a.setup(tab) })),
  { id: "setup", label: "Setup", perform: (c) => c.a.toggleSetup() },

  {
    id: "run",
    label: (c) => (c.s.running ? "Stop" : c.place === "toolbar" ? "Run" : "Start"),
    enabled: (c) => c.s.hasProgram,
    perform: (c) => c.a.run(),
  },
  { id: "ackAll", label: "Acknowledge all alarms", enabled: (c) => c.s.running, perform: (c) => c.a.ackAll() },
  { id: "recordedRun", label: "Recorded run…", perform: (c) => c.a.recordedRun() },
]);

export const SETUP_ACTION_IDS = SETUP_TABS.map(([, tab]) => `setup:${tab}`);
