// The canvas's context menus from the action table: on a widget, or on the empty screen.
// Their keys read as this menu has always written them: "Ctrl X".
import { menuItems, type MenuItem } from "../../../workbench";
import { hmiActions, type HmiActionContext } from "./hmiActions";

const ON_WIDGET = ["cut", "copy", "duplicate", "delete", "front", "back", "properties"];
const ON_SCREEN = ["paste", "screenSettings", "fit"];

export function hmiContextItems(ctx: HmiActionContext, onWidget: boolean): MenuItem[] {
  return menuItems(hmiActions, onWidget ? ON_WIDGET : ON_SCREEN, { ...ctx, place: "context" }).map((item) => ({
    ...item,
    shortcut: (item.shortcut ?? "").replaceAll("+", " "),
  }));
}
