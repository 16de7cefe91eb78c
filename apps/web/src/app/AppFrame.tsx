// The window's frame: the sidebar (expanded or rail) and the page beside it.
import type { ReactNode } from "react";
import { useProjectFolder } from "../folder/projectFolderContext";
import { Sidebar } from "./Sidebar";
import { SidebarRail } from "./SidebarRail";

export function AppFrame({ children }: { children: ReactNode }) {
  const { collapsed } = useProjectFolder();
  return (
    <div className="flex h-screen w-full overflow-hidden bg-white text-ink-900">
      {collapsed ? <SidebarRail /> : <Sidebar />}
      <main className="flex min-w-0 flex-1 flex-col overflow-hidden">{children}</main>
    </div>
  );
}
