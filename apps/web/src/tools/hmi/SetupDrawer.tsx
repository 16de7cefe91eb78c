// The Setup drawer: the application-wide editors. Every edit is one undo step.
import type { HmiApplication } from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { AlarmsTab } from "./setup/AlarmsTab";
import { ConnectionTab } from "./setup/ConnectionTab";
import { FaceplatesTab } from "./setup/FaceplatesTab";
import { RecipesTab } from "./setup/RecipesTab";
import { ScreenTab } from "./setup/ScreenTab";
import { SecurityTab } from "./setup/SecurityTab";
import { TagsTab } from "./setup/TagsTab";
import { TrendsTab } from "./setup/TrendsTab";

export const SETUP_TABS = [
  "screen",
  "tags",
  "alarms",
  "trends",
  "recipes",
  "faceplates",
  "security",
  "connection",
] as const;
export type SetupTab = (typeof SETUP_TABS)[number];

export interface SetupDrawerProps {
  readonly doc: HmiApplication;
  readonly controllerTags: readonly LadderTag[];
  readonly screenId: string | null;
  readonly tab: SetupTab;
  readonly onTab: (tab: SetupTab) => void;
  readonly onChange: (change: (app: HmiApplication) => HmiApplication) => void;
  readonly onClose: () => void;
}

export function SetupDrawer(props: SetupDrawerProps) {
  const { doc, tab, onChange } = props;
  return (
    <div className="fixed inset-0 z-40 flex" onPointerDown={props.onClose}>
      <div className="flex-1" />
      <aside
        aria-label="Setup"
        className="flex h-full w-[420px] flex-col border-l border-ink-200 bg-white shadow-xl"
        onPointerDown={(e) => e.stopPropagation()}
      >
        <header className="flex items-center justify-between border-b border-ink-100 px-3 py-2">
          <h2 className="text-sm font-semibold">Setup</h2>
          <button type="button" className="text-xs" onClick={props.onClose}>
            Close
          </button>
        </header>
        <nav className="flex flex-wrap gap-1 border-b border-ink-100 px-2 py-1" role="tablist">
          {SETUP_TABS.map((t) => (
            <button
              key={t}
              role="tab"
              aria-selected={t === tab}
              className={`rounded px-2 py-0.5 text-xs ${t === tab ? "bg-ink-900 text-white" : "text-ink-700"}`}
              onClick={() => props.onTab(t)}
            >
              {t}
            </button>
          ))}
        </nav>
        <div className="flex-1 space-y-2 overflow-auto p-3">
          {tab === "screen" && <ScreenTab doc={doc} screenId={props.screenId} onChange={onChange} />}
          {tab === "tags" && <TagsTab tags={doc.tags} onChange={(tags) => onChange((a) => ({ ...a, tags }))} />}
          {tab === "alarms" && (
            <AlarmsTab
              doc={doc}
              controllerTags={props.controllerTags.map((t) => t.name)}
              ladderTags={props.controllerTags}
              onChange={onChange}
            />
          )}
          {tab === "trends" && <TrendsTab doc={doc} penTags={props.controllerTags} onChange={onChange} />}
          {tab === "recipes" && <RecipesTab doc={doc} controllerTags={props.controllerTags} onChange={onChange} />}
          {tab === "faceplates" && <FaceplatesTab doc={doc} screenId={props.screenId} onChange={onChange} />}
          {tab === "security" && <SecurityTab doc={doc} onChange={onChange} />}
          {tab === "connection" && <ConnectionTab doc={doc} onChange={onChange} />}
        </div>
      </aside>
    </div>
  );
}
