// One row of the tag table: name, address, type, use, device, the live value and the bin.
// A name or address with advice shows it in a full-width line under the row, which
// moves the rows below down instead of covering them.
import { memo, useState } from "react";
import { Trash2 } from "lucide-react";
import {
  type LadderTag,
  type TagType,
  committedAddress,
  defaultDevice,
  nextFreeAddress,
  tagNameAdvice,
  terminalOf,
} from "@kirv/ladder";
import { DeviceSelect } from "./DeviceSelect";
import { AdviceLine, PendingField } from "./PendingField";

/** The row's height without an advice line. */
export const tagRowHeight = 30;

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

// Each selector keeps to its column; a narrow panel scrolls the table instead of crushing it.
const select = "w-full min-w-0 rounded border border-ink-200 px-0.5 py-0.5 text-[11px]";

export const TagRow = memo(function TagRow({
  tags,
  index,
  value,
  onChange,
  onRemove,
  disabled,
}: {
  tags: readonly LadderTag[];
  index: number;
  /** The live value shown beside the bin. */
  value: number;
  onChange: (index: number, patch: Partial<LadderTag>) => void;
  onRemove: (index: number) => void;
  disabled: boolean;
}) {
  const tag = tags[index]!;
  const [nameAdvice, setNameAdvice] = useState<string>();
  const [addressAdvice, setAddressAdvice] = useState<string>();
  const advice = nameAdvice ?? addressAdvice;
  const wired = tag.address !== undefined && terminalOf(tag.address) !== undefined;
  const cell = "shrink-0 px-px";
  return (
    <div
      role="row"
      className="flex flex-wrap items-start border-t border-ink-100 py-0.5"
      style={{ minHeight: tagRowHeight }}
    >
      <span role="cell" className={`${cell} flex w-[26%] pl-1`} title={tag.comment}>
        <PendingField
          disabled={disabled}
          label={`Name of ${tag.name}`}
          value={tag.name}
          adviceFor={(text) => tagNameAdvice(text, index, tags)}
          onCommit={(name) => onChange(index, { name })}
          onAdvice={setNameAdvice}
        />
      </span>
      <span role="cell" className={`${cell} flex w-[17%]`}>
        <PendingField
          disabled={disabled}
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
          onAdvice={setAddressAdvice}
        />
      </span>
      <span role="cell" className={`${cell} w-[13%]`}>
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
      <span role="cell" className={`${cell} w-[16%]`}>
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
      <span role="cell" className={`${cell} w-[22%]`}>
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
      <span role="cell" className={`${cell} flex w-[6%] items-center justify-end gap-0.5 py-0.5`}>
        <span className="font-mono text-ink-700">{value}</span>
        <button
          type="button"
          title={`Delete ${tag.name}`}
          aria-label={`Delete ${tag.name}`}
          disabled={disabled}
          onClick={() => onRemove(index)}
          className="rounded text-ink-500 hover:text-[#B3382C] disabled:opacity-40"
        >
          <Trash2 size={12} aria-hidden />
        </button>
      </span>
      {advice !== undefined && (
        // Held at the left of the table's view and as wide as the view, so a table scrolled sideways shows it whole.
        <AdviceLine advice={advice} className="sticky left-0 mt-0.5 max-w-[var(--tag-view,100%)] basis-full" />
      )}
    </div>
  );
});
