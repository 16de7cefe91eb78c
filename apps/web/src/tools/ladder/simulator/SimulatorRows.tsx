// The simulator panel's rows: an input by its device, an output as its lamp,
// motor or value bar, and a timer or counter with its flags.

import { memo } from "react";
import {
  type LadderTag,
  defaultDevice,
  deviceLabels,
  isPushbutton,
  presetFraction,
  timerCounterText,
} from "@kirv/ladder";
import { joinClasses } from "../../../ui/joinClasses";
import { type InputOperations, holdHandlers } from "./inputOperations";

const bit = (value: number) => (value ? "1" : "0");

function NameAndDevice({ tag, device }: { tag: LadderTag; device: string }) {
  return (
    <span className="min-w-0 flex-1">
      <span className="block truncate font-mono font-medium text-ink-900">{tag.name}</span>
      <span className="block truncate text-[10px] text-ink-500">{device}</span>
    </span>
  );
}

export const InputRow = memo(function InputRow({ tag, ops }: { tag: LadderTag; ops: InputOperations }) {
  const device = tag.device ?? defaultDevice(tag);
  const label = deviceLabels[device];
  if (device === "VALUE") {
    const set = (text: string) => ops.setValue(tag.name, Math.min(100, Math.max(0, Number(text) || 0)));
    return (
      <li data-input={tag.name} className="flex items-center gap-2 py-1">
        <NameAndDevice tag={tag} device={label} />
        <span className="font-mono text-[#15803D]">{tag.value}</span>
        <input
          type="range"
          min={0}
          max={100}
          aria-label={`${tag.name} value`}
          value={tag.value}
          onChange={(event) => set(event.target.value)}
          className="w-20"
        />
        <input
          type="number"
          min={0}
          max={100}
          aria-label={`${tag.name} number`}
          value={tag.value}
          onChange={(event) => set(event.target.value)}
          className="w-12 rounded border border-ink-200 px-1"
        />
      </li>
    );
  }
  const nc = device === "PUSHBUTTON_NC";
  const control = isPushbutton(device) ? (
    <button
      type="button"
      title={`${label}, press and hold`}
      aria-label={`${tag.name}, ${label}, press and hold`}
      aria-pressed={nc ? tag.value === 0 : tag.value === 1}
      {...holdHandlers((pressed) => ops.hold(tag.name, pressed))}
      className="h-[26px] w-[26px] shrink-0 touch-none rounded-full border-2"
      style={
        (nc ? tag.value === 0 : tag.value === 1)
          ? { background: "#22c55e", borderColor: "#15803d" }
          : { background: "#f8fafc", borderColor: nc ? "#0ea5e9" : "#94a3b8" }
      }
    />
  ) : (
    <button
      type="button"
      role="switch"
      aria-checked={tag.value !== 0}
      title={`${label}, click to change position`}
      aria-label={`${tag.name}, ${label}, click to change position`}
      onClick={() => ops.toggle(tag.name)}
      className={joinClasses(
        "relative h-5 w-[34px] shrink-0 rounded-full transition-colors",
        tag.value ? "bg-[#22c55e]" : "bg-ink-300",
      )}
    >
      <span
        className="absolute top-0.5 h-4 w-4 rounded-full bg-white shadow transition-all"
        style={{ left: tag.value ? 16 : 2 }}
      />
    </button>
  );
  return (
    <li data-input={tag.name} className="flex items-center gap-2 py-1">
      {control}
      <NameAndDevice tag={tag} device={nc ? `${label} · 1 at rest` : label} />
      <span className="font-mono">{bit(tag.value)}</span>
    </li>
  );
});

export const OutputRow = memo(function OutputRow({ tag }: { tag: LadderTag }) {
  const device = tag.device ?? defaultDevice(tag);
  const label = deviceLabels[device];
  const on = tag.value !== 0;
  if (device === "VALUE" || tag.type === "INT") {
    const percent = Math.min(100, Math.max(0, tag.value));
    return (
      <li data-output={tag.name} data-on={on} className="flex items-center gap-2 py-1">
        <NameAndDevice tag={tag} device={`${label} · read-only`} />
        <span className="font-mono">{tag.value}</span>
        <span className="h-2 w-20 overflow-hidden rounded bg-ink-100">
          <span className="block h-full bg-[#2891FF]" style={{ width: `${percent}%` }} />
        </span>
      </li>
    );
  }
  const colour = on ? "#16a34a" : "#94a3b8";
  return (
    <li data-output={tag.name} data-on={on} className="flex items-center gap-2 py-1">
      <svg width={26} height={26} viewBox="0 0 26 26" aria-hidden>
        <circle cx={13} cy={13} r={11} fill={on ? "#dcfce7" : "#f8fafc"} stroke={colour} strokeWidth={2} />
        {device === "MOTOR" ? (
          <text x={13} y={17} textAnchor="middle" fontSize={11} fontWeight={700} fill={colour}>
            M
          </text>
        ) : (
          <path d="M6 6 L20 20 M20 6 L6 20" stroke={colour} strokeWidth={1.8} />
        )}
      </svg>
      <NameAndDevice tag={tag} device={label} />
      <span className="font-mono">{bit(tag.value)}</span>
    </li>
  );
});

function Flag({ name, on }: { name: string; on: boolean }) {
  return (
    <span
      data-flag={name}
      data-on={on}
      className={joinClasses("rounded px-1 font-mono text-[9px]", on ? "bg-[#dcfce7] text-[#15803D]" : "text-ink-300")}
    >
      {name}
    </span>
  );
}

export const TimerCounterRow = memo(function TimerCounterRow({ tag }: { tag: LadderTag }) {
  const done = tag.dn === true;
  return (
    <li data-timer={tag.name} className="space-y-0.5 py-1">
      <div className="flex items-center gap-2">
        <span className="flex-1 font-mono font-medium">{tag.name}</span>
        <span className="font-mono text-ink-600">{timerCounterText(tag)}</span>
        <Flag name="EN" on={tag.en === true} />
        <Flag name="TT" on={tag.tt === true} />
        <Flag name="DN" on={done} />
      </div>
      <span className="block h-1.5 overflow-hidden rounded bg-ink-100">
        <span
          className="block h-full"
          style={{ width: `${presetFraction(tag) * 100}%`, background: done ? "#16a34a" : "#2891FF" }}
        />
      </span>
    </li>
  );
});
