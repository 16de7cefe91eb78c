// The tag table: each tag's name, address, type, use and device, and its live value.
// Names and addresses are committed on Enter or leaving the field, never with advice.
// Only the rows in view are drawn, so a program of thousands of tags costs what fits on screen.
import { useMemo, useState } from "react";
import {
  type FieldDevice,
  type LadderTag,
  type TagType,
  committedAddress,
  defaultDevice,
  deviceLabels,
  inputDevices,
  nextFreeAddress,
  outputDevices,
  tagNameAdvice,
  terminalOf,
} from "@kirv/ladder";
import { PendingField } from "./PendingField";

const rowHeight = 30;
const spare = 10;
const types: readonly TagType[] = ["BOOL", "INT", "TIMER", "COUNTER"];

type Use = "input" | "output" | "internal";
const tagUse = (tag: LadderTag): Use => (tag.isInput ? "input" : tag.isOutput ? "output" : "internal");
const patchForUse: Record<Use, Partial<LadderTag>> = {
  input: { isInput: true, isOutput: false },
  output: { isInput: false, isOutput: true },
  internal: { isInput: false, isOutput: false },
};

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
      <button type="button" title="Add a tag" className="ml-auto px-1" disabled={disabled} onClick={onAdd}>
        +
      </button>
    </div>
  );
  if (tags.length === 0) {
    return (
      <div className="text-[11px]">
        {header}
        <p className="p-3 text-xs text-ink-500">
          No tags yet. One is created for you when you name a contact, or add one with + above.
        </p>
      </div>
    );
  }
  const first = Math.max(0, Math.floor(view.top / rowHeight) - spare);
  const last = Math.min(tags.length, Math.ceil((view.top + view.height) / rowHeight) + spare);
  const select = "min-w-0 rounded border border-ink-200 px-0.5 py-0.5 text-[11px]";
  return (
    <div
      data-tour="panel-io"
      role="table"
      aria-label="Tags"
      className="h-full overflow-auto text-[11px]"
      onScroll={(event) => setView({ top: event.currentTarget.scrollTop, height: event.currentTarget.clientHeight })}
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
        <span role="columnheader" className="w-[17%] py-1 font-medium" title="Which terminal or memory location it is">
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
        {tags.slice(first, last).map((tag, offset) => {
          const index = first + offset;
          const wired = tag.address !== undefined && terminalOf(tag.address) !== undefined;
          const devices = tag.isOutput ? outputDevices : inputDevices;
          return (
            <div
              key={`${tag.name}-${index}`}
              role="row"
              className="absolute inset-x-0 flex items-start gap-0.5 border-t border-ink-100 py-0.5"
              style={{ top: index * rowHeight, minHeight: rowHeight }}
            >
              <span role="cell" className="flex w-[26%] px-1" title={tag.comment}>
                <PendingField
                  label={`Name of ${tag.name}`}
                  value={tag.name}
                  adviceFor={(text) => tagNameAdvice(text, index, tags)}
                  onCommit={(name) => onChange(index, { name })}
                />
              </span>
              <span role="cell" className="flex w-[17%]">
                <PendingField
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
                  className={select}
                  value={tagUse(tag)}
                  onChange={(event) => onChange(index, patchForUse[event.target.value as Use])}
                >
                  <option value="input">Input</option>
                  <option value="output">Output</option>
                  <option value="internal">Internal</option>
                </select>
              </span>
              <span role="cell" className="w-[22%]">
                {(tag.isInput || tag.isOutput) && (
                  <select
                    aria-label={`Device of ${tag.name}`}
                    className={select}
                    value={tag.device ?? defaultDevice(tag)}
                    onChange={(event) => onChange(index, { device: event.target.value as FieldDevice })}
                  >
                    {devices.map((d) => (
                      <option key={d} value={d}>
                        {deviceLabels[d]}
                      </option>
                    ))}
                  </select>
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
    </div>
  );
}
