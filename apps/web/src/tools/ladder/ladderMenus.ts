// The editor's menu bar: File, Edit, View, History, Tools and Help.
import type { Menu } from "../../workbench";
import { isClosed, type DockLayout } from "../../workbench";
import { ladderPanels } from "./ladderPanels";
import type { CrossLink } from "./Toolbar";

export interface MenuActions {
  save: () => void;
  download: () => void;
  upload?: () => void;
  addRoutine: () => void;
  exportPdf: () => void;
  exportProject: () => void;
  importProject: () => void;
  close?: () => void;
  undo?: () => void;
  redo?: () => void;
  deleteSelection?: () => void;
  addNetwork: () => void;
  branch: () => void;
  togglePanel: (id: string, open: boolean) => void;
  /** Opens the Project panel at the tag table. */
  showTagTable: () => void;
  /** Opens the Project panel at the active routine. */
  showProgram: () => void;
  showEveryPanel: () => void;
  resetLayout: () => void;
  simulatorWindow: () => void;
  tour: () => void;
  clearHistory?: () => void;
  crossLink: (link: CrossLink) => void;
  /** Opens the help at a topic. */
  help?: (topic: string) => void;
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

export function ladderMenus(
  actions: MenuActions,
  layout: DockLayout,
  history: { undo: number; redo: number },
  crossLinks: readonly CrossLink[],
  simulatorFloating = false,
): Menu[] {
  const menus: Menu[] = [
    {
      label: "File",
      items: [
        { label: "Save project", shortcut: "Ctrl+S", onSelect: actions.save },
        { label: "Download to controller", separator: true, onSelect: actions.download },
        { label: "Upload from controller", onSelect: actions.upload },
        { label: "Add routine", separator: true, onSelect: actions.addRoutine },
        { label: "Export as PDF", separator: true, onSelect: actions.exportPdf },
        { label: "Export project…", separator: true, onSelect: actions.exportProject },
        { label: "Import project…", onSelect: actions.importProject },
        { label: "Close project", separator: true, onSelect: actions.close },
      ],
    },
    {
      label: "Edit",
      items: [
        { label: "Undo", shortcut: "Ctrl+Z", onSelect: actions.undo },
        { label: "Redo", shortcut: "Shift+Ctrl+Z", onSelect: actions.redo },
        { label: "Delete selection", shortcut: "Del", separator: true, onSelect: actions.deleteSelection },
        { label: "Add network", shortcut: "N", separator: true, onSelect: actions.addNetwork },
        { label: "Branch around selection", shortcut: "B", onSelect: actions.branch },
      ],
    },
    {
      label: "View",
      items: [
        ...ladderPanels.map((def) => {
          const open = !isClosed(layout, def.id);
          return { label: `${open ? "✓ " : "   "}${def.title}`, onSelect: () => actions.togglePanel(def.id, !open) };
        }),
        { label: "Tag table", separator: true, onSelect: actions.showTagTable },
        { label: "Program", onSelect: actions.showProgram },
        { label: "Show every panel", separator: true, onSelect: actions.showEveryPanel },
        {
          label: simulatorFloating ? "Dock the simulator back" : "Simulator in its own window",
          separator: true,
          onSelect: actions.simulatorWindow,
        },
        { label: "Reset layout", separator: true, onSelect: actions.resetLayout },
      ],
    },
    {
      label: "History",
      items: [
        { label: `${plural(history.undo, "step")} to undo` },
        { label: `${history.redo} to redo` },
        { label: "Clear history", separator: true, onSelect: actions.clearHistory },
      ],
    },
  ];
  if (crossLinks.length > 0) {
    menus.push({
      label: "Tools",
      items: crossLinks.map((link) => ({ label: link.label, onSelect: () => actions.crossLink(link) })),
    });
  }
  const help = (topic: string) => () => actions.help?.(topic);
  menus.push({
    label: "Help",
    items: [
      { label: "Open the manual", shortcut: "F1", onSelect: actions.help && help("start") },
      { label: "Take the guided tour", onSelect: actions.tour },
      { label: "Getting started", separator: true, onSelect: actions.help && help("start") },
      { label: "Instruction reference", onSelect: actions.help && help("instructions") },
      { label: "Addresses, I0.0, Q0.1, T0", onSelect: actions.help && help("addressing") },
      { label: "Timer and counter members", onSelect: actions.help && help("members") },
      { label: "Branches", onSelect: actions.help && help("branches") },
      { label: "Keyboard shortcuts", onSelect: actions.help && help("editing") },
      { label: "Panels and layout", onSelect: actions.help && help("screen") },
      { label: "Saving, export and import", onSelect: actions.help && help("saving") },
      { label: "When something does not work", separator: true, onSelect: actions.help && help("troubleshooting") },
    ],
  });
  return menus;
}
