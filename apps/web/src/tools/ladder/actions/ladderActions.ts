// Every command of the ladder editor, written once: its label, its keys, when it
// applies and what it does. The menu bar, the toolbar, the keys and the right-click
// menus read this table; a right-click menu hands it the item it was opened on.
import type { EditingState, PaletteAction } from "@kirv/ladder";
import { type Action, type DockLayout, defineActions, isClosed, menuItem } from "../../../workbench";
import { ladderPanels } from "../ladderPanels";
import { type ItemCommands, type ItemContext, itemActions } from "./itemActions";
import { type MenuTarget, type Subject, networkOf, subjectOf } from "./menuTarget";

/** What the editor does when a command runs. */
export interface LadderCommands extends ItemCommands {
  save: () => void;
  download: () => void;
  upload: () => void;
  compile: () => void;
  simulate: () => void;
  stop: () => void;
  reset: () => void;
  addRoutine: () => void;
  exportPdf: () => void;
  exportProject: () => void;
  importProject: () => void;
  close?: () => void;
  undo: () => void;
  redo: () => void;
  clearHistory: () => void;
  /** An instruction with everything in it, or a network (asking first when it holds anything). */
  deleteSubject: (subject: Subject) => void;
  /** The Delete key: every selected instruction, else the selected network. */
  deleteKey: () => void;
  place: (action: PaletteAction) => void;
  copy: (subject: Subject) => void;
  cut: (subject: Subject) => void;
  /** Into the network of the item right-clicked, to the end of its routine, else where the selection points. */
  paste: (target: MenuTarget | null) => void;
  duplicate: (rungId: string) => void;
  open: (elementId: string) => void;
  zoom: (step: "in" | "out" | "reset") => void;
  togglePanel: (id: string, open: boolean) => void;
  /** Opens the Project panel at the tag table. */
  showTagTable: () => void;
  /** Opens the Project panel at the active routine. */
  showProgram: () => void;
  showEveryPanel: () => void;
  resetLayout: () => void;
  simulatorWindow: () => void;
  tour: () => void;
  /** Opens the help at a topic. */
  help: (topic: string) => void;
}

/**
 * What the table reads when it is asked: the editor's state and its commands, and the
 * item a right-click menu was opened on (none for the menu bar, the toolbar and the keys).
 */
export interface LadderActionContext extends ItemContext {
  readonly editing: EditingState;
  readonly history: { readonly undo: number; readonly redo: number };
  readonly controllerLoaded: boolean;
  readonly layout: DockLayout;
  readonly simulatorFloating: boolean;
  readonly commands: LadderCommands;
}

type LadderAction = Action<LadderActionContext>;

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
const subject = (ctx: LadderActionContext) => subjectOf(ctx.target, ctx.editing);
const network = (ctx: LadderActionContext) => networkOf(ctx.target, ctx.editing);
const hasSubject = (ctx: LadderActionContext) => subject(ctx) !== null;
const elementOf = (ctx: LadderActionContext) =>
  ctx.target ? (ctx.target.kind === "element" ? ctx.target.elementId : undefined) : ctx.editing.selection.at(-1);

/** "Add network" places one where the selection points; on a routine it goes to that routine's end. */
function addNetwork(ctx: LadderActionContext) {
  const target = ctx.target;
  if (target?.kind !== "routine" && target?.kind !== "routineRow") return ctx.commands.place({ kind: "rung" });
  if (target.kind === "routineRow") ctx.commands.openRoutine(target.routineId);
  ctx.commands.addNetworkTo(target.routineId);
}

const never = () => false;
const nothing = () => undefined;

const placing = (id: string, label: string, key: string, action: PaletteAction): LadderAction => ({
  id,
  label,
  keys: [key],
  perform: (ctx) => ctx.commands.place(action),
});

const panelToggles: LadderAction[] = ladderPanels.map((def) => ({
  id: `panel-${def.id}`,
  label: (ctx) => `${isClosed(ctx.layout, def.id) ? "   " : "✓ "}${def.title}`,
  perform: (ctx) => ctx.commands.togglePanel(def.id, isClosed(ctx.layout, def.id)),
}));

/** The manual's topics in the Help menu: id, label and topic. */
export const helpTopics: readonly (readonly [string, string, string])[] = [
  ["help-start", "Getting started", "start"],
  ["help-instructions", "Instruction reference", "instructions"],
  ["help-addressing", "Addresses, I0.0, Q0.1, T0", "addressing"],
  ["help-members", "Timer and counter members", "members"],
  ["help-branches", "Branches", "branches"],
  ["help-editing", "Keyboard shortcuts", "editing"],
  ["help-screen", "Panels and layout", "screen"],
  ["help-saving", "Saving, export and import", "saving"],
  ["help-troubleshooting", "When something does not work", "troubleshooting"],
];

export const ladderActions = defineActions<LadderActionContext>([
  // File
  { id: "save", label: "Save project", keys: ["Ctrl+S"], perform: (ctx) => ctx.commands.save() },
  { id: "download", label: "Download to controller", perform: (ctx) => ctx.commands.download() },
  {
    id: "upload",
    label: "Upload from controller",
    enabled: (ctx) => ctx.controllerLoaded,
    perform: (ctx) => ctx.commands.upload(),
  },
  { id: "add-routine", label: "Add routine", perform: (ctx) => ctx.commands.addRoutine() },
  { id: "export-pdf", label: "Export as PDF", perform: (ctx) => ctx.commands.exportPdf() },
  { id: "export-project", label: "Export project…", perform: (ctx) => ctx.commands.exportProject() },
  { id: "import-project", label: "Import project…", perform: (ctx) => ctx.commands.importProject() },
  {
    id: "close",
    label: "Close project",
    enabled: (ctx) => ctx.commands.close !== undefined,
    perform: (ctx) => ctx.commands.close?.(),
  },
  // Controller and simulation, on the toolbar
  { id: "compile", label: "Compile", perform: (ctx) => ctx.commands.compile() },
  { id: "simulate", label: "Simulate", perform: (ctx) => ctx.commands.simulate() },
  { id: "stop", label: "Stop", perform: (ctx) => ctx.commands.stop() },
  { id: "reset", label: "Reset", perform: (ctx) => ctx.commands.reset() },
  // Edit
  {
    id: "undo",
    label: "Undo",
    keys: ["Ctrl+Z"],
    enabled: (ctx) => ctx.history.undo > 0,
    perform: (ctx) => ctx.commands.undo(),
  },
  {
    id: "redo",
    label: "Redo",
    keys: ["Ctrl+Shift+Z"],
    shortcut: "Shift+Ctrl+Z",
    enabled: (ctx) => ctx.history.redo > 0,
    perform: (ctx) => ctx.commands.redo(),
  },
  {
    id: "delete-selection",
    label: "Delete selection",
    shortcut: "Del",
    enabled: hasSubject,
    perform: (ctx) => ctx.commands.deleteSubject(subject(ctx)!),
  },
  { id: "delete", label: "Delete", keys: ["Delete", "Backspace"], perform: (ctx) => ctx.commands.deleteKey() },
  { id: "add-network", label: "Add network", keys: ["N"], perform: addNetwork },
  placing("branch", "Branch around selection", "B", { kind: "branch" }),
  placing("place-xic", "Place a normally open contact", "A", { kind: "instruction", type: "XIC" }),
  placing("place-xio", "Place a normally closed contact", "S", { kind: "instruction", type: "XIO" }),
  placing("place-ote", "Place a coil", "D", { kind: "instruction", type: "OTE" }),
  {
    id: "copy",
    label: "Copy",
    keys: ["Ctrl+C"],
    enabled: hasSubject,
    perform: (ctx) => ctx.commands.copy(subject(ctx)!),
  },
  { id: "cut", label: "Cut", keys: ["Ctrl+X"], enabled: hasSubject, perform: (ctx) => ctx.commands.cut(subject(ctx)!) },
  { id: "paste", label: "Paste", keys: ["Ctrl+V"], perform: (ctx) => ctx.commands.paste(ctx.target) },
  {
    id: "duplicate",
    label: "Duplicate network",
    keys: ["Ctrl+D"],
    enabled: (ctx) => network(ctx) !== null,
    perform: (ctx) => ctx.commands.duplicate(network(ctx)!),
  },
  {
    id: "open",
    label: "Edit the instruction",
    keys: ["Enter"],
    enabled: (ctx) => elementOf(ctx) !== undefined,
    perform: (ctx) => ctx.commands.open(elementOf(ctx)!),
  },
  // View
  { id: "zoom-in", label: "Zoom in", keys: ["Ctrl++", "Ctrl+="], perform: (ctx) => ctx.commands.zoom("in") },
  { id: "zoom-out", label: "Zoom out", keys: ["Ctrl+-", "Ctrl+_"], perform: (ctx) => ctx.commands.zoom("out") },
  { id: "zoom-reset", label: "Actual size", keys: ["Ctrl+0"], perform: (ctx) => ctx.commands.zoom("reset") },
  ...panelToggles,
  { id: "tag-table", label: "Tag table", perform: (ctx) => ctx.commands.showTagTable() },
  { id: "program", label: "Program", perform: (ctx) => ctx.commands.showProgram() },
  { id: "every-panel", label: "Show every panel", perform: (ctx) => ctx.commands.showEveryPanel() },
  {
    id: "simulator-window",
    label: (ctx) => (ctx.simulatorFloating ? "Dock the simulator back" : "Simulator in its own window"),
    perform: (ctx) => ctx.commands.simulatorWindow(),
  },
  { id: "reset-layout", label: "Reset layout", perform: (ctx) => ctx.commands.resetLayout() },
  // History: two lines that count, and the one command
  { id: "undo-count", label: (ctx) => `${plural(ctx.history.undo, "step")} to undo`, enabled: never, perform: nothing },
  { id: "redo-count", label: (ctx) => `${ctx.history.redo} to redo`, enabled: never, perform: nothing },
  {
    id: "clear-history",
    label: "Clear history",
    enabled: (ctx) => ctx.history.undo + ctx.history.redo > 0,
    perform: (ctx) => ctx.commands.clearHistory(),
  },
  // Help
  { id: "manual", label: "Open the manual", shortcut: "F1", perform: (ctx) => ctx.commands.help("start") },
  { id: "tour", label: "Take the guided tour", perform: (ctx) => ctx.commands.tour() },
  ...helpTopics.map(([id, label, topic]): LadderAction => ({ id, label, perform: (ctx) => ctx.commands.help(topic) })),
  ...itemActions,
]);

/** The ids of the View menu's panel lines, in the panels' order. */
export const panelToggleIds = panelToggles.map((action) => action.id);

/** A toolbar button's part of an action: its label, whether it is off, and its click. */
export interface ActionButton {
  readonly label: string;
  readonly disabled: boolean;
  readonly onClick: () => void;
}

export function actionButton(id: string, ctx: LadderActionContext): ActionButton {
  const item = menuItem(ladderActions, id, ctx);
  return { label: item.label, disabled: item.disabled === true, onClick: item.onSelect! };
}
