// The expanded sidebar: brand, "New project", navigation, recent project folders,
// tools, and at the foot Settings with the folder that exports are filed into.
import { Link, useLocation } from "react-router";
import { PanelLeftClose, Plus } from "lucide-react";
import { BrandMark } from "../ui/BrandMark";
import { joinClasses } from "../ui/joinClasses";
import { sidebarClasses, sidebarCount, sidebarEntry } from "../ui/sidebarClasses";
import { useProjectFolder } from "../folder/projectFolderContext";
import { CHAT, HOME, SETTINGS, TOOLS, WORKSPACE, isActive, recentProjects, type NavEntry } from "./navigation";
import { NAV_ICONS } from "./navIcons";

function NavRow({ entry, pathname, count }: { entry: NavEntry; pathname: string; count?: number }) {
  const active = isActive(pathname, entry.route);
  const Icon = NAV_ICONS[entry.route];
  return (
    <Link to={entry.route} className={sidebarEntry(active)} aria-current={active ? "page" : undefined}>
      {Icon && <Icon size={14} aria-hidden />}
      <span className="truncate">{entry.label}</span>
      {count !== undefined && count > 0 && (
        <>
          {" "}
          <span className={sidebarCount(active)}>{count}</span>
        </>
      )}
    </Link>
  );
}

export function Sidebar() {
  const { pathname } = useLocation();
  const { projects, project, setCollapsed } = useProjectFolder();
  const recent = recentProjects(projects);

  return (
    <aside className={sidebarClasses.expanded} aria-label="Sidebar">
      <div className="flex shrink-0 items-start justify-between px-4 pt-4 pb-3">
        <Link to="/" aria-label="KIRV Studio" className="flex flex-col gap-1">
          <BrandMark size={17} tone="light" />
          <span className="font-mono text-[9.5px] tracking-[0.34em] text-ink-400 uppercase">Studio</span>
        </Link>
        <button
          type="button"
          aria-label="Collapse sidebar"
          title="Collapse sidebar"
          onClick={() => setCollapsed(true)}
          className="flex h-7 w-7 items-center justify-center rounded-md text-ink-400 hover:bg-ink-100 hover:text-ink-900"
        >
          <PanelLeftClose size={15} aria-hidden />
        </button>
      </div>

      <div className="shrink-0 px-3">
        <Link
          to="/workspace"
          className="flex h-8 items-center justify-center gap-1.5 rounded-md bg-ink-900 text-[13px] font-medium text-white hover:bg-ink-800"
        >
          <Plus size={14} aria-hidden />
          New project
        </Link>
      </div>

      <nav className={joinClasses(sidebarClasses.middle, "flex flex-col px-3 pt-3 pb-2")} aria-label="Main">
        <NavRow entry={HOME} pathname={pathname} />
        <NavRow entry={WORKSPACE} pathname={pathname} count={projects.length} />
        <NavRow entry={CHAT} pathname={pathname} />

        {recent.shown.length > 0 && (
          <>
            <div className={sidebarClasses.sectionTitle}>Recent projects</div>
            {recent.shown.map((folder) => (
              <Link
                key={folder.path}
                to="/workspace"
                title={folder.path}
                className={sidebarEntry(project?.path === folder.path, true)}
                aria-current={project?.path === folder.path ? "true" : undefined}
              >
                <span className="truncate">{folder.name}</span>
              </Link>
            ))}
            {recent.more && (
              <Link to="/workspace" className={sidebarEntry(false, true)}>
                <span className="truncate">All {projects.length} projects</span>
              </Link>
            )}
          </>
        )}

        <div className={sidebarClasses.sectionTitle}>Tools</div>
        {TOOLS.map((tool) => (
          <NavRow key={tool.route} entry={tool} pathname={pathname} />
        ))}
      </nav>

      <div className={sidebarClasses.foot}>
        <NavRow entry={SETTINGS} pathname={pathname} />
        <div className={sidebarClasses.filing} title={project?.path}>
          {project ? `Filing into ${project.name}` : "No project open"}
        </div>
      </div>
    </aside>
  );
}
