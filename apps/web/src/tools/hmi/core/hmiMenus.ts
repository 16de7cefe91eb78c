// The designer's menu bar: File, Edit, View, Insert, Screen, Configure and Run, from the
// action table; the screens of the document are listed after the Screen commands.
import { menuItems, type Menu } from "../../../workbench";
import { hmiActions, SETUP_ACTION_IDS, type HmiMenuActions, type HmiMenuState } from "./hmiActions";
import { hmiPanels } from "./hmiPanels";
import { INSERT_KINDS } from "./insertKinds";

export type { HmiMenuActions, HmiMenuState } from "./hmiActions";

// "|" puts a separator above the next item.
const MENUS: readonly (readonly [string, readonly string[]])[] = [
  ["File", ["save", "|", "exportJson", "exportPanel", "importJson", "importSymbol", "|", "openLadder", "|", "close"]],
  ["Edit", ["undo", "redo", "|", "duplicate", "delete", "|", "front", "back"]],
  [
    "View",
    [
      ...hmiPanels.map((def) => `panel:${def.id}`),
      "|",
      "fit",
      "actualSize",
      "|",
      "cycleView",
      "leaveFocus",
      "|",
      "symbols:schematic",
      "symbols:realistic",
      "|",
      "resetLayout",
    ],
  ],
  ["Insert", [...INSERT_KINDS.map((k) => `insert:${k.kind}`), "|", "describeScreen", "layoutFromTags"]],
  ["Screen", ["newScreen", "screenSettings"]],
  ["Configure", SETUP_ACTION_IDS],
  ["Run", ["run", "ackAll", "|", "recordedRun"]],
];

export function hmiMenus(s: HmiMenuState, a: HmiMenuActions): Menu[] {
  const ctx = { s, a, place: "menu" as const };
  return MENUS.map(([label, ids]) => {
    const items = menuItems(hmiActions, ids, ctx);
    if (label === "Screen")
      items.push(
        ...s.screens.map((screen, i) => ({
          label: screen.name,
          separator: i === 0 || undefined,
          checked: screen.id === s.screenId,
          onSelect: () => a.goToScreen(screen.id),
        })),
      );
    return { label, items };
  });
}
