// The Project panel: the application's screens, tags, alarms and trends as a tree.
import type { HmiApplication } from "@kirv/hmi";
import type { ReactNode } from "react";
import type { SetupTab } from "./SetupDrawer";

export interface HmiProjectTreeProps {
  readonly doc: HmiApplication;
  readonly name: string;
  readonly screenId: string | null;
  readonly controllerTagCount: number;
  readonly onScreen: (id: string) => void;
  readonly onSetup: (tab: SetupTab) => void;
}

const ROW = "block w-full truncate rounded px-1 text-left hover:bg-ink-50";

function TreeSection(props: { title: string; count: number; open?: boolean; onEdit: () => void; children: ReactNode }) {
  return (
    <details open={props.open} className="mt-1">
      <summary className="flex cursor-pointer items-center gap-1 text-ink-500">
        <span className="flex-1">
          {props.title} {props.count}
        </span>
        <button
          type="button"
          title={`Edit ${props.title}`}
          aria-label={`Edit ${props.title}`}
          className="rounded px-1 hover:bg-ink-100"
          onClick={(e) => {
            e.preventDefault();
            props.onEdit();
          }}
        >
          +
        </button>
      </summary>
      <div className="pl-2">{props.children}</div>
    </details>
  );
}

const NONE = <div className="text-ink-400">None defined.</div>;

export function HmiProjectTree({ doc, name, screenId, controllerTagCount, onScreen, onSetup }: HmiProjectTreeProps) {
  return (
    <aside className="p-2 text-xs" aria-label="Project">
      <div className="font-semibold">{name.toUpperCase()}</div>
      <TreeSection title="Screens" count={doc.screens.length} open onEdit={() => onSetup("screen")}>
        {doc.screens.map((s) => (
          <button
            key={s.id}
            type="button"
            className={`${ROW} ${s.id === screenId ? "font-semibold" : ""}`}
            onClick={() => onScreen(s.id)}
          >
            {s.name} · {s.widgets.length}
          </button>
        ))}
      </TreeSection>
      <TreeSection title="Tags" count={doc.tags.length + controllerTagCount} onEdit={() => onSetup("tags")}>
        <p className="text-ink-500">
          {controllerTagCount} from the ladder program, {doc.tags.length} owned by this HMI. Controller tags are not
          listed twice: the screens bind to them by name.
        </p>
      </TreeSection>
      <TreeSection title="Alarms" count={doc.alarms.length} onEdit={() => onSetup("alarms")}>
        {doc.alarms.length === 0
          ? NONE
          : doc.alarms.map((a) => (
              <button key={a.id} type="button" className={ROW} onClick={() => onSetup("alarms")}>
                {a.message} · {a.priority.slice(0, 4)}
              </button>
            ))}
      </TreeSection>
      <TreeSection title="Trends" count={doc.trends.length} onEdit={() => onSetup("trends")}>
        {doc.trends.length === 0
          ? NONE
          : doc.trends.map((t) => (
              <div key={t.id} className="truncate px-1">
                {t.name} · {t.pens.length}p
              </div>
            ))}
      </TreeSection>
      <div className="mt-2 text-ink-500">Connection · {doc.connection.protocol}</div>
    </aside>
  );
}
