// The class sets of the application sidebar.
import { joinClasses } from "./joinClasses";

export const sidebarClasses = {
  expanded: "flex h-full w-64 shrink-0 flex-col overflow-hidden border-r border-ink-100 bg-ink-50/40",
  rail: "flex h-full w-14 shrink-0 flex-col items-center gap-1 overflow-hidden border-r border-ink-100 bg-ink-50/40 py-3",
  // Head and foot stay put; only the middle scrolls when the window is short.
  middle: "min-h-0 flex-1 overflow-y-auto",
  sectionTitle: "px-2 pt-4 pb-1 font-mono text-[10px] tracking-[0.12em] text-ink-300 uppercase",
  count: "ml-auto font-mono text-[10.5px] tabular-nums",
  foot: "shrink-0 border-t border-ink-100 px-3 pt-2 pb-3",
  filing: "mt-1 truncate px-2 text-[11px] text-ink-400",
  railButton: "flex h-9 w-9 shrink-0 items-center justify-center rounded-md",
};

/** A sidebar row: 13-px text with its icon; active rows are dark. */
export function sidebarEntry(active: boolean, indented = false): string {
  return joinClasses(
    "flex items-center gap-2 rounded-md px-2 py-1.5 text-[13px] transition-colors",
    indented && "pl-6",
    active ? "bg-ink-900 text-white" : "text-ink-700 hover:bg-ink-100",
  );
}

export function sidebarCount(active: boolean): string {
  return joinClasses(sidebarClasses.count, active ? "text-white/70" : "text-ink-300");
}

export function railEntry(active: boolean): string {
  return joinClasses(sidebarClasses.railButton, active ? "bg-ink-900 text-white" : "text-ink-700 hover:bg-ink-100");
}
