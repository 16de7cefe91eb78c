// The editor's menu bar on the workbench frame.
import type { ReactNode } from "react";
import { MenuBar } from "../../workbench";
import type { CadActionContext } from "./actions/context";
import { cadMenus } from "./cadMenus";

export function CadMenuBar({ ctx, title }: { ctx: CadActionContext; title: ReactNode }) {
  return <MenuBar menus={cadMenus(ctx.s, ctx.a)} title={title} />;
}
