// The tag table: each tag's name, address, type, use and device, and its live value.
// Names and addresses are committed on Enter or leaving the field, never with advice.
// Only the rows in view are drawn, so a program of thousands of tags costs what fits on screen.
// Under the project tree the table keeps its size and scrolls; in its own window it is
// scaled down to a window narrower than it.
import { type CSSProperties, useMemo, useState } from "react";
import { type LadderTag, orderedTagIndexes, tagTableScale, tagTableWidth, type TagOrder } from "@kirv/ladder";
import { useElementWidth } from "../../ui/useElementWidth";
import { TagRow, tagRowHeight } from "./TagRow";

const spare = 10;

function Legend({ width }: { width: number }) {
  return (
    <p className="sticky left-0 px-2 py-2 text-[10.5px] leading-relaxed text-ink-500" style={{ width }}>
      <b>I</b> input, <b>Q</b> output, <b>M</b> internal bit, <b>IW</b>/<b>QW</b>/<b>MW</b> numbers, <b>T</b> timer,{" "}
      <b>C</b> counter. In <b>I0.3</b> the 0 is the byte and the 3 is the bit. Bits run 0-7, so I0.7 is followed by
      I1.0.
    </p>
  );
}

const columns: ReadonlyArray<[string, string, string]> = [
  ["Name", "w-[26%] pl-2", "What the signal is called in the program"],
  ["Address", "w-[17%]", "Which terminal or memory location it is"],
  ["Type", "w-[13%]", "BOOL is on/off, INT is a number"],
  ["Use", "w-[16%]", "Wired in from the field, out to the field, or internal"],
  ["Device", "w-[22%]", "What is physically connected, which decides how the control behaves"],
];

export function TagTable({
  tags,
  liveTags,
  onChange,
  onAdd,
  onRemove,
  disabled,
  scaleToFit = false,
}: {
  tags: readonly LadderTag[];
  liveTags: readonly LadderTag[];
  onChange: (index: number, patch: Partial<LadderTag>) => void;
  onAdd: () => void;
  onRemove: (index: number) => void;
  disabled: boolean;
  /** Scales the table down to a panel narrower than it, instead of scrolling sideways. */
  scaleToFit?: boolean;
}) {
  const [view, setView] = useState({ top: 0, height: 800 });
  const [order, setOrder] = useState<TagOrder>("added");
  const ordered = useMemo(() => orderedTagIndexes(tags, order), [tags, order]);
  const { measure, width } = useElementWidth(tagTableWidth);
  const scale = scaleToFit ? tagTableScale(width) : 1;
  const live = useMemo(() => new Map(liveTags.map((t) => [t.name, t.value])), [liveTags]);
  const unaddressed = tags.filter((t) => !t.address).length;
  const header = (
    <div className="flex min-h-[26px] shrink-0 flex-wrap items-center gap-x-2 bg-white px-2 text-ink-600">
      <span className="font-medium text-ink-900">Tags</span>
      <span>{tags.length}</span>
      {unaddressed > 0 && (
        <span
          className="text-[#B45309]"
          title={`${unaddressed} tag${unaddressed === 1 ? " has" : "s have"} no address`}
        >{`${unaddressed} unaddressed`}</span>
      )}
      <span className="ml-auto flex items-center gap-1">
        <select
          title="Order the table"
          aria-label="Order the table"
          className="rounded border border-ink-200 text-[11px]"
          value={order}
          onChange={(event) => setOrder(event.target.value as TagOrder)}
        >
          <option value="added">In order added</option>
          <option value="address">By address</option>
          <option value="name">By name</option>
        </select>
        <button
          type="button"
          title="Add a tag"
          aria-label="Add a tag"
          className="rounded px-1 hover:bg-ink-100"
          disabled={disabled}
          onClick={onAdd}
        >
          +
        </button>
      </span>
    </div>
  );
  const rowSpan = tagRowHeight * scale;
  const first = Math.max(0, Math.floor(view.top / rowSpan) - spare);
  const last = Math.min(tags.length, Math.ceil((view.top + view.height) / rowSpan) + spare);
  return (
    <div className="flex h-full min-h-0 flex-1 flex-col text-[11px]">
      {header}
      <div
        ref={measure}
        data-testid="tag-table-scroll"
        className="min-h-0 flex-1 overflow-auto"
        style={{ "--tag-view": `${width}px` } as CSSProperties}
        onScroll={(event) => setView({ top: event.currentTarget.scrollTop, height: event.currentTarget.clientHeight })}
      >
        {tags.length === 0 ? (
          <p className="p-3 text-xs text-ink-500">
            No tags yet. One is created for you when you name a contact, or add one with + above.
          </p>
        ) : (
          <div
            data-tour="panel-io"
            role="table"
            aria-label="Tags"
            style={{
              transform: scale === 1 ? undefined : `scale(${scale})`,
              transformOrigin: "top left",
              width: `${100 / scale}%`,
              minWidth: tagTableWidth,
            }}
          >
            <div role="row" className="sticky top-0 z-10 flex bg-white text-left text-ink-500">
              {columns.map(([name, width, title]) => (
                <span key={name} role="columnheader" className={`${width} shrink-0 py-1 font-medium`} title={title}>
                  {name}
                </span>
              ))}
              <span className="w-[6%] shrink-0" />
            </div>
            <div role="rowgroup">
              <div aria-hidden style={{ height: first * tagRowHeight }} />
              {ordered.slice(first, last).map((index) => {
                const tag = tags[index]!;
                return (
                  <TagRow
                    key={`${tag.name}-${index}`}
                    tags={tags}
                    index={index}
                    value={live.get(tag.name) ?? tag.value}
                    onChange={onChange}
                    onRemove={onRemove}
                    disabled={disabled}
                  />
                );
              })}
              <div aria-hidden style={{ height: (tags.length - last) * tagRowHeight }} />
            </div>
          </div>
        )}
        <Legend width={width} />
      </div>
    </div>
  );
}
