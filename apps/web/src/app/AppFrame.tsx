// The window's frame: the sidebar (expanded or rail) and the page beside it. A docked
// assistant takes its edge of the window, so the frame leaves it that room on every side.
import type { ReactNode } from "react";
import { useProjectFolder } from "../folder/projectFolderContext";
import { dockRoom } from "../assistant/dockRoom";
import { joinClasses } from "../ui/joinClasses";
import { Sidebar } from "./Sidebar";
import { SidebarRail } from "./SidebarRail";

export function AppFrame({ children }: { children: ReactNode }) {
  const { collapsed } = useProjectFolder();
  return (
    <div className={joinClasses("flex h-screen w-full overflow-hidden bg-white text-ink-900", dockRoom)}>
      {collapsed ? <SidebarRail /> : <Sidebar />}
      <main className="flex min-w-0 flex-1 flex-col overflow-hidden">{children}</main>
    </div>
  );
}
