// The "I/O and tags" panel: a switch for every input, a lamp for every output,
// and a compact card per tag. The cards stay enabled while running; a change stops the run.
// A timer or counter is never wired in or out, so its card offers no use.

import { memo, useCallback } from "react";
import { Trash2 } from "lucide-react";
import { type LadderTag, type TagType, tagNameAdvice } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { DeviceSelect } from "./DeviceSelect";
import { NearBlocks } from "./NearBlocks";
import { PendingField } from "./PendingField";
import type { InputOperations } from "./simulator/inputOperations";

const types: readonly TagType[] = ["BOOL", "INT", "TIMER", "COUNTER"];

function Card({ title, action, children }: { title: string; action?: React.ReactNode; children: React.ReactNode }) {
  return (
    <section aria-label={title} className="space-y-1.5 rounded-md border border-ink-200 bg-white p-2">
      <header className="flex items-center text-[11px] font-semibold text-ink-700">
        <span className="flex-1">{title}</span>
        {action}
      </header>
      {children}
    </section>
  );
}

const address = (tag: LadderTag) => <span className="font-mono text-[10px] text-[#1B7F84]">{tag.address ?? ""}</span>;

const InputControl = memo(function InputControl({ tag, ops }: { tag: LadderTag; ops: InputOperations }) {
  if (tag.type === "INT") {
    return (
      <div className="space-y-0.5">
        <div className="flex items-center gap-1.5">
          <span className="font-mono">{tag.name}</span>
          {address(tag)}
          <span className="ml-auto font-mono text-[#15803D]">{tag.value}</span>
        </div>
        <input
          type="range"
          min={0}
          max={100}
          aria-label={`${tag.name} value`}
          value={tag.value}
          onChange={(event) => ops.setValue(tag.name, Number(event.target.value))}
          className="w-full"
        />
      </div>
    );
  }
  const on = tag.value !== 0;
  return (
    <button
      type="button"
      title={`${tag.name}, click to toggle`}
      aria-pressed={on}
      onClick={() => ops.toggle(tag.name)}
      className={joinClasses(
        "flex h-9 w-full items-center gap-2 rounded border px-2",
        on ? "border-[#16A34A]" : "border-ink-200",
      )}
    >
      <span className={joinClasses("relative h-4 w-[30px] rounded-full", on ? "bg-[#22C55E]" : "bg-ink-300")}>
        <span className="absolute top-0.5 h-3 w-3 rounded-full bg-white" style={{ left: on ? 16 : 2 }} />
      </span>
      <span className="font-mono">{tag.name}</span>
      {address(tag)}
      <span className="ml-auto font-mono">{on ? "1" : "0"}</span>
    </button>
  );
});

const OutputLamp = memo(function OutputLamp({ tag }: { tag: LadderTag }) {
  const on = tag.value !== 0;
  return (
    <div data-lamp={tag.name} data-on={on} className="flex items-center gap-2">
      <span
        className="h-4 w-4 rounded-full border"
        style={
          on
            ? { background: "#22C55E", borderColor: "#15803D", boxShadow: "0 0 6px #22C55E" }
            : { background: "#e2e8f0", borderColor: "#cbd5e1" }
        }
      />
      <span className="font-mono">{tag.name}</span>
      {address(tag)}
      <span className="ml-auto font-mono">{on ? "1" : "0"}</span>
    </div>
  );
});

const outputLamp = (tag: LadderTag) => <OutputLamp key={tag.name} tag={tag} />;

const TagCard = memo(function TagCard({
  tags,
  index,
  onChange,
  onRemove,
}: {
  tags: readonly LadderTag[];
  index: number;
  onChange: (index: number, patch: Partial<LadderTag>) => void;
  onRemove: (index: number) => void;
}) {
  const tag = tags[index]!;
  const field = "rounded border border-ink-200 px-1 py-0.5 text-[11px]";
  const wired = tag.isInput || tag.isOutput;
  const timed = tag.type === "TIMER" || tag.type === "COUNTER";
  return (
    <li data-tag-card={tag.name} className="space-y-1 rounded border border-ink-100 p-1.5">
      <div className="flex items-center gap-1">
        <PendingField
          label={`Tag name ${tag.name}`}
          value={tag.name}
          adviceFor={(text) => tagNameAdvice(text, index, tags)}
          onCommit={(name) => onChange(index, { name })}
        />
        <select
          aria-label={`Tag type ${tag.name}`}
          value={tag.type}
          className={field}
          onChange={(event) => onChange(index, { type: event.target.value as TagType })}
        >
          {types.map((t) => (
            <option key={t}>{t}</option>
          ))}
        </select>
        <button
          type="button"
          aria-label={`Remove ${tag.name}`}
          title={`Delete ${tag.name}`}
          onClick={() => onRemove(index)}
        >
          <Trash2 size={12} />
        </button>
      </div>
      <div className="flex flex-wrap items-center gap-2 text-[10.5px]">
        <label className="flex items-center gap-1">
          <input
            type="checkbox"
            checked={tag.isInput === true}
            disabled={timed}
            onChange={(event) => onChange(index, { isInput: event.target.checked })}
          />
          input
        </label>
        <label className="flex items-center gap-1">
          <input
            type="checkbox"
            checked={tag.isOutput === true}
            disabled={timed}
            onChange={(event) => onChange(index, { isOutput: event.target.checked })}
          />
          output
        </label>
        {wired && (
          <DeviceSelect
            tag={tag}
            label={`Device of ${tag.name} card`}
            title="What this tag is wired to. It decides how the simulator control behaves."
            className={field}
            onChange={(device) => onChange(index, { device })}
          />
        )}
        {timed && (
          <input
            type="number"
            aria-label={`Preset of ${tag.name}`}
            title={tag.type === "TIMER" ? "Preset in milliseconds" : "Preset count"}
            value={tag.preset ?? 0}
            onChange={(event) => onChange(index, { preset: Number(event.target.value) || 0 })}
            className={joinClasses(field, "w-20")}
          />
        )}
      </div>
    </li>
  );
});

export function IoPanel({
  tags,
  liveTags,
  inputs,
  onChange,
  onAdd,
  onRemove,
}: {
  tags: readonly LadderTag[];
  liveTags: readonly LadderTag[];
  inputs: InputOperations;
  onChange: (index: number, patch: Partial<LadderTag>) => void;
  onAdd: () => void;
  onRemove: (index: number) => void;
}) {
  const liveInputs = liveTags.filter((t) => t.isInput);
  const liveOutputs = liveTags.filter((t) => t.isOutput);
  const inputControl = useCallback(
    (tag: LadderTag) => <InputControl key={tag.name} tag={tag} ops={inputs} />,
    [inputs],
  );
  const tagCard = useCallback(
    (tag: LadderTag, index: number) => (
      <TagCard key={`${tag.name}-${index}`} tags={tags} index={index} onChange={onChange} onRemove={onRemove} />
    ),
    [tags, onChange, onRemove],
  );
  return (
    <div className="h-full space-y-2 overflow-auto p-2 text-[11px]">
      <Card title="Inputs">
        {liveInputs.length === 0 ? (
          <p className="text-ink-500">Tick “input” on a tag to get a switch here.</p>
        ) : (
          <NearBlocks items={liveInputs} row={inputControl} rowHeight={42} className="space-y-1.5" />
        )}
      </Card>
      <Card title="Outputs">
        {liveOutputs.length === 0 ? (
          <p className="text-ink-500">Tick “output” on a tag to get a lamp here.</p>
        ) : (
          <NearBlocks items={liveOutputs} row={outputLamp} rowHeight={22} className="space-y-1.5" />
        )}
      </Card>
      <Card
        title="Tags"
        action={
          <button type="button" className="font-normal text-[#1B7F84]" onClick={onAdd}>
            + Add
          </button>
        }
      >
        <ul className="max-h-[18rem] space-y-1 overflow-auto">
          <NearBlocks items={tags} row={tagCard} rowHeight={62} className="space-y-1" />
        </ul>
      </Card>
    </div>
  );
}
