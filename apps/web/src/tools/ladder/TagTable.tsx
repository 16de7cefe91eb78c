// The tag table: each tag's name, address, type, use and device, and its live value.
// Names and addresses are committed on Enter or leaving the field, never with advice.
// Only the rows in view are drawn, so a program of thousands of tags costs what fits on screen.
import { useEffect, useMemo, useState } from "react";
import {
  type LadderTag,
  type TagType,
  committedAddress,
  defaultDevice,
  nextFreeAddress,
  orderedTagIndexes,
  tagTableScale,
  tagTableWidth,
  type TagOrder,
  tagNameAdvice,
  terminalOf,
} from "@kirv/ladder";
import { DeviceSelect } from "./DeviceSelect";
import { PendingField } from "./PendingField";

const rowHeight = 30;
// The advice of a name or address spans the whole row, under it.
const fullWidthAdvice = "absolute inset-x-0 top-full z-10 py-0.5";
const spare = 10;
const types: readonly TagType[] = ["BOOL", "INT", "TIMER", "COUNTER"];

type Use = "input" | "output" | "internal";
const tagUse = (tag: LadderTag): Use => (tag.isInput ? "input" : tag.isOutput ? "output" : "internal");
const patchForUse: Record<Use, Partial<LadderTag>> = {
  input: { isInput: true, isOutput: false },
  output: { isInput: false, isOutput: true },
  internal: { isInput: false, isOutput: false },
};

/** The patch of a use choice; a tag without a device gets the default one for its new use. */
function patchOfUse(tag: LadderTag, use: Use): Partial<LadderTag> {
  const patch = patchForUse[use];
  if (use === "internal" || tag.device) return patch;
  return { ...patch, device: defaultDevice({ ...tag, ...patch }) };
}

/** Follows an element's width as it resizes. */
function useWidth() {
  const [element, setElement] = useState<HTMLDivElement | null>(null);
  const [width, setWidth] = useState(430);
  useEffect(() => {
    if (!element || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(([entry]) => setWidth(entry?.contentRect.width ?? 430));
    observer.observe(element);
    return () => observer.disconnect();
  }, [element]);
  return { setElement, width };
}

function Legend() {
  return (
    <p className="px-2 py-2 text-[10.5px] leading-relaxed text-ink-500">
      <b>I</b> input, <b>Q</b> output, <b>M</b> internal bit, <b>IW</b>/<b>QW</b>/<b>MW</b> numbers, <b>T</b> timer,{" "}
      <b>C</b> counter. In <b>I0.3</b> the 0 is the byte and the 3 is the bit. Bits run 0-7, so I0.7 is followed by
      I1.0.
    </p>
  );
}

export function TagTable({
  tags,
  liveTags,
  onChange,
  onAdd,
  onRemove,
  disabled,
}: {
  tags: readonly LadderTag[];
  liveTags: readonly LadderTag[];
  onChange: (index: number, patch: Partial<LadderTag>) => void;
  onAdd: () => void;
  onRemove: (index: number) => void;
  disabled: boolean;
}) {
  const [view, setView] = useState({ top: 0, height: 800 });
  const [order, setOrder] = useState<TagOrder>("added");
  const ordered = useMemo(() => orderedTagIndexes(tags, order), [tags, order]);
  const { setElement: measure, width } = useWidth();
  const scale = tagTableScale(width);
  const live = useMemo(() => new Map(liveTags.map((t) => [t.name, t.value])), [liveTags]);
  const unaddressed = tags.filter((t) => !t.address).length;
  const header = (
    <div className="sticky top-0 z-20 flex h-[26px] items-center gap-2 bg-white px-2 text-ink-600">
      <span className="font-medium text-ink-900">Tags</span>
      <span>{tags.length}</span>
      {unaddressed > 0 && (
        <span
          className="text-[#B45309]"
          title={`${unaddressed} tag${unaddressed === 1 ? " has" : "s have"} no address`}
        >{`${unaddressed} unaddressed`}</span>
      )}
      <select
        title="Order the table"
        aria-label="Order the table"
        className="ml-auto rounded border border-ink-200 text-[11px]"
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
        className="px-1"
        disabled={disabled}
        onClick={onAdd}
      >
        +
      </button>
    </div>
  );
  if (tags.length === 0) {
    return (
      <div ref={measure} className="text-[11px]">
        {header}
        <p className="p-3 text-xs text-ink-500">
          No tags yet. One is created for you when you name a contact, or add one with + above.
        </p>
        <Legend />
      </div>
    );
  }
  const first = Math.max(0, Math.floor(view.top / (rowHeight * scale)) - spare);
  const last = Math.min(tags.length, Math.ceil((view.top + view.height) / (rowHeight * scale)) + spare);
  // Each selector keeps to its column; a narrow panel scrolls the table instead of crushing it.
  const select = "w-full min-w-0 rounded border border-ink-200 px-0.5 py-0.5 text-[11px]";
  return (
    <div
      ref={measure}
      className="h-full overflow-auto"
      onScroll={(event) => setView({ top: event.currentTarget.scrollTop, height: event.currentTarget.clientHeight })}
    >
      <div
        data-tour="panel-io"
        role="table"
        aria-label="Tags"
        className="text-[11px]"
        style={{
          transform: `scale(${scale})`,
          transformOrigin: "top left",
          width: `${100 / scale}%`,
          minWidth: tagTableWidth,
        }}
      >
        {header}
        <div role="row" className="sticky top-[26px] z-10 flex bg-white text-left text-ink-500">
          <span
            role="columnheader"
            className="w-[26%] px-2 py-1 font-medium"
            title="What the signal is called in the program"
          >
            Name
          </span>
          <span
            role="columnheader"
            className="w-[17%] py-1 font-medium"
            title="Which terminal or memory location it is"
          >
            Address
          </span>
          <span role="columnheader" className="w-[13%] py-1 font-medium" title="BOOL is on/off, INT is a number">
            Type
          </span>
          <span
            role="columnheader"
            className="w-[16%] py-1 font-medium"
            title="Wired in from the field, out to the field, or internal"
          >
            Use
          </span>
          <span
            role="columnheader"
            className="w-[22%] py-1 font-medium"
            title="What is physically connected, which decides how the control behaves"
          >
            Device
          </span>
          <span className="w-[6%]" />
        </div>
        <div role="rowgroup" className="relative" style={{ height: tags.length * rowHeight }}>
          {ordered.slice(first, last).map((index, offset) => {
            const tag = tags[index]!;
            const at = first + offset;
            const wired = tag.address !== undefined && terminalOf(tag.address) !== undefined;
            return (
              <div
                key={`${tag.name}-${index}`}
                role="row"
                className="absolute inset-x-0 flex items-start gap-0.5 border-t border-ink-100 py-0.5"
                style={{ top: at * rowHeight, minHeight: rowHeight }}
              >
                <span role="cell" className="flex w-[26%] px-1" title={tag.comment}>
                  <PendingField
                    disabled={disabled}
                    adviceClassName={fullWidthAdvice}
                    label={`Name of ${tag.name}`}
                    value={tag.name}
                    adviceFor={(text) => tagNameAdvice(text, index, tags)}
                    onCommit={(name) => onChange(index, { name })}
                  />
                </span>
                <span role="cell" className="flex w-[17%]">
                  <PendingField
                    disabled={disabled}
                    adviceClassName={fullWidthAdvice}
                    label={`Address of ${tag.name}`}
                    value={tag.address ?? ""}
                    placeholder={nextFreeAddress(tag, tags) || "-"}
                    title={wired ? "Wired to a terminal on the controller" : "Lives in memory, no terminal"}
                    className={wired ? "text-[#1B7F84]" : "text-ink-500"}
                    adviceFor={(text) => {
                      const result = committedAddress(text, index, tags);
                      return "advice" in result ? result.advice : undefined;
                    }}
                    onCommit={(text) => {
                      const result = committedAddress(text, index, tags);
                      if ("address" in result) onChange(index, { address: result.address });
                    }}
                  />
                </span>
                <span role="cell" className="w-[13%]">
                  <select
                    aria-label={`Type of ${tag.name}`}
                    disabled={disabled}
                    className={select}
                    value={tag.type}
                    onChange={(event) => onChange(index, { type: event.target.value as TagType })}
                  >
                    {types.map((t) => (
                      <option key={t}>{t}</option>
                    ))}
                  </select>
                </span>
                <span role="cell" className="w-[16%]">
                  <select
                    aria-label={`Use of ${tag.name}`}
                    disabled={disabled || tag.type === "TIMER" || tag.type === "COUNTER"}
                    className={select}
                    value={tagUse(tag)}
                    onChange={(event) => onChange(index, patchOfUse(tag, event.target.value as Use))}
                  >
                    <option value="input">Input</option>
                    <option value="output">Output</option>
                    <option value="internal">Internal</option>
                  </select>
                </span>
                <span role="cell" className="w-[22%]">
                  {tag.isInput || tag.isOutput ? (
                    <DeviceSelect
                      tag={tag}
                      label={`Device of ${tag.name}`}
                      disabled={disabled}
                      className={select}
                      onChange={(device) => onChange(index, { device })}
                    />
                  ) : (
                    <span className="px-1 text-ink-400">-</span>
                  )}
                </span>
                <span role="cell" className="flex w-[6%] items-center gap-1">
                  <span className="font-mono text-ink-700">{live.get(tag.name) ?? tag.value}</span>
                  <button
                    type="button"
                    title={`Delete ${tag.name}`}
                    aria-label={`Delete ${tag.name}`}
                    disabled={disabled}
                    onClick={() => onRemove(index)}
                  >
                    🗑
                  </button>
                </span>
              </div>
            );
          })}
        </div>
        <Legend />
      </div>
    </div>
  );
}
