// The tag table: each tag's address and its live value. Only the rows in view are
// drawn, so a program of thousands of tags costs what fits on screen.
import { useMemo, useState } from "react";
import type { LadderTag } from "@kirv/ladder";

const rowHeight = 26;
const spare = 10;

export function TagTable({
  tags,
  liveTags,
  onChange,
}: {
  tags: readonly LadderTag[];
  liveTags: readonly LadderTag[];
  onChange: (index: number, patch: Partial<LadderTag>) => void;
}) {
  const [view, setView] = useState({ top: 0, height: 800 });
  const live = useMemo(() => new Map(liveTags.map((t) => [t.name, t.value])), [liveTags]);
  if (tags.length === 0) {
    return <p className="p-3 text-xs text-ink-500">No tags yet. Name an instruction to use one.</p>;
  }
  const first = Math.max(0, Math.floor(view.top / rowHeight) - spare);
  const last = Math.min(tags.length, Math.ceil((view.top + view.height) / rowHeight) + spare);
  const input = "w-full min-w-0 rounded border border-ink-200 px-1 py-0.5 font-mono text-[11px]";
  return (
    <div
      data-tour="panel-io"
      role="table"
      aria-label="Tags"
      className="h-full overflow-auto text-[11px]"
      onScroll={(event) => setView({ top: event.currentTarget.scrollTop, height: event.currentTarget.clientHeight })}
    >
      <div role="row" className="sticky top-0 z-10 flex bg-white text-left text-ink-500">
        <span role="columnheader" className="flex-1 px-2 py-1 font-medium">
          Tag
        </span>
        <span role="columnheader" className="w-14 py-1 font-medium">
          Type
        </span>
        <span role="columnheader" className="w-16 py-1 font-medium">
          Address
        </span>
        <span role="columnheader" className="w-10 py-1 font-medium">
          Value
        </span>
      </div>
      <div role="rowgroup" className="relative" style={{ height: tags.length * rowHeight }}>
        {tags.slice(first, last).map((tag, offset) => {
          const index = first + offset;
          return (
            <div
              key={`${tag.name}-${index}`}
              role="row"
              className="absolute inset-x-0 flex items-center border-t border-ink-100"
              style={{ top: index * rowHeight, height: rowHeight }}
            >
              <span role="cell" className="flex-1 truncate px-2 font-mono text-ink-900" title={tag.comment}>
                {tag.name}
              </span>
              <span role="cell" className="w-14 text-ink-600">
                {tag.type}
              </span>
              <span role="cell" className="w-16 pr-1">
                <input
                  aria-label={`Address of ${tag.name}`}
                  value={tag.address ?? ""}
                  onChange={(event) => onChange(index, { address: event.target.value })}
                  className={input}
                />
              </span>
              <span role="cell" className="w-10 font-mono text-ink-700">
                {live.get(tag.name) ?? tag.value}
              </span>
            </div>
          );
        })}
      </div>
    </div>
  );
}
