// A network's collapse toggle, number and comment; a double click or the pencil
// turns the comment into a field (Enter or leaving stores it, Escape cancels).
import { useRef, useState } from "react";
import { ChevronDown, ChevronRight, Pencil } from "lucide-react";

export function NetworkTitle({
  number,
  comment,
  collapsed,
  onToggle,
  onRename,
}: {
  number: number;
  comment: string | undefined;
  collapsed: boolean;
  onToggle: () => void;
  onRename: (text: string) => void;
}) {
  const [draft, setDraft] = useState<string | null>(null);
  const cancelled = useRef(false);
  const stop = (event: { stopPropagation: () => void }) => event.stopPropagation();
  return (
    <>
      <button
        type="button"
        title={collapsed ? "Expand this network" : "Collapse this network"}
        aria-expanded={!collapsed}
        onClick={(event) => {
          stop(event);
          onToggle();
        }}
        className="rounded text-ink-500 hover:bg-ink-100"
      >
        {collapsed ? <ChevronRight size={12} /> : <ChevronDown size={12} />}
      </button>
      <span className="text-ink-700">
        Network <b>{number}</b>
      </span>
      {draft === null ? (
        <>
          <span
            title="Double-click to rename"
            onDoubleClick={(event) => {
              stop(event);
              setDraft(comment ?? "");
            }}
            className={comment ? "truncate text-ink-500" : "text-ink-400 italic"}
          >
            {comment || "untitled"}
          </span>
          <button
            type="button"
            title="Rename this network"
            aria-label="Rename this network"
            onClick={(event) => {
              stop(event);
              setDraft(comment ?? "");
            }}
            className="rounded p-0.5 text-ink-400 hover:bg-ink-100 hover:text-ink-900"
          >
            <Pencil size={11} />
          </button>
        </>
      ) : (
        <input
          autoFocus
          aria-label="Network comment"
          placeholder="Describe what this network does"
          value={draft}
          onClick={stop}
          onChange={(event) => setDraft(event.target.value)}
          onBlur={() => {
            setDraft(null);
            if (!cancelled.current) onRename(draft);
            cancelled.current = false;
          }}
          onKeyDown={(event) => {
            event.stopPropagation();
            if (event.key === "Enter") event.currentTarget.blur();
            if (event.key === "Escape") {
              cancelled.current = true;
              event.currentTarget.blur();
            }
          }}
          className="h-5 min-w-0 flex-1 rounded border border-ink-300 px-1 text-[11.5px]"
        />
      )}
    </>
  );
}
