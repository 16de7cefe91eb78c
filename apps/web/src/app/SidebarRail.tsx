// The collapsed sidebar: a narrow rail of icon links.
import { Link, useLocation } from "react-router";
import { PanelLeftOpen } from "lucide-react";
import { joinClasses } from "../ui/joinClasses";
import { railEntry, sidebarClasses } from "../ui/sidebarClasses";
import { useProjectFolder } from "../folder/projectFolderContext";
import { CHAT, HOME, SETTINGS, TOOLS, WORKSPACE, isActive, type NavEntry } from "./navigation";
import { NAV_ICONS } from "./navIcons";

function RailLink({ entry, pathname }: { entry: NavEntry; pathname: string }) {
  const active = isActive(pathname, entry.route);
  const Icon = NAV_ICONS[entry.route];
  return (
    <Link
      to={entry.route}
      title={entry.label}
      aria-label={entry.label}
      aria-current={active ? "page" : undefined}
      className={railEntry(active)}
    >
      {Icon && <Icon size={16} aria-hidden />}
    </Link>
  );
}

export function SidebarRail() {
  const { pathname } = useLocation();
  const { setCollapsed } = useProjectFolder();
  return (
    <aside className={sidebarClasses.rail} aria-label="Sidebar">
      <button
        type="button"
        aria-label="Expand sidebar"
        title="Expand sidebar"
        onClick={() => setCollapsed(false)}
        className={railEntry(false)}
      >
        <PanelLeftOpen size={16} aria-hidden />
      </button>
      <div className="my-1 h-px w-6 shrink-0 bg-ink-100" />
      <div className={joinClasses(sidebarClasses.middle, "flex flex-col items-center gap-1")}>
        {[HOME, WORKSPACE, CHAT, ...TOOLS].map((entry) => (
          <RailLink key={entry.route} entry={entry} pathname={pathname} />
        ))}
      </div>
      <div className="shrink-0">
        <RailLink entry={SETTINGS} pathname={pathname} />
      </div>
    </aside>
  );
}
