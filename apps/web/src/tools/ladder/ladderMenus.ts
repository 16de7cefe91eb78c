// The editor's menu bar: File, Edit, View, History, Tools and Help, read from the
// editor's table of actions.
import { type Menu, menuItems } from "../../workbench";
import { type LadderActionContext, helpTopics, ladderActions, panelToggleIds } from "./actions/ladderActions";
import type { CrossLink } from "./Toolbar";

/** The menus' lines by action id; "|" puts a separator above the next line. */
export const ladderMenuIds: readonly (readonly [string, readonly string[]])[] = [
  [
    "File",
    [
      "save",
      "|",
      "download",
      "upload",
      "|",
      "add-routine",
      "|",
      "export-pdf",
      "|",
      "export-project",
      "import-project",
      "|",
      "close",
    ],
  ],
  ["Edit", ["undo", "redo", "|", "delete-selection", "|", "add-network", "branch"]],
  [
    "View",
    [...panelToggleIds, "|", "tag-table", "program", "|", "every-panel", "|", "simulator-window", "|", "reset-layout"],
  ],
  ["History", ["undo-count", "redo-count", "|", "clear-history"]],
  ["Help", ["manual", "tour", "|", ...helpTopics.slice(0, -1).map(([id]) => id), "|", "help-troubleshooting"]],
];

export function ladderMenus(
  ctx: LadderActionContext,
  crossLinks: readonly CrossLink[],
  followLink: (link: CrossLink) => void,
): Menu[] {
  const menus: Menu[] = ladderMenuIds.map(([label, ids]) => ({ label, items: menuItems(ladderActions, ids, ctx) }));
  // Another tool's page is a place to go, not a command: one line a link.
  if (crossLinks.length > 0) {
    menus.splice(menus.length - 1, 0, {
      label: "Tools",
      items: crossLinks.map((link) => ({ label: link.label, onSelect: () => followLink(link) })),
    });
  }
  return menus;
}
