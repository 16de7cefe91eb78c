// The editor's menu bar on the workbench frame.
import type { ReactNode } from "react";
import { MenuBar } from "../../workbench";
import { cadMenus, type CadMenuActions, type CadMenuState } from "./cadMenus";

export function CadMenuBar({
  state,
  actions,
  title,
}: {
  state: CadMenuState;
  actions: CadMenuActions;
  title: ReactNode;
}) {
  return <MenuBar menus={cadMenus(state, actions)} title={title} />;
}
