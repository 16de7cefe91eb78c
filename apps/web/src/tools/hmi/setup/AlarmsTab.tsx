// The Alarms tab: alarms defined on tags, one at a time or in bulk.
import {
  ALARM_CONDITIONS,
  ALARM_PRIORITIES,
  conditionInfo,
  newAlarm,
  type AlarmDef,
  type HmiApplication,
} from "@kirv/hmi";
import { useState } from "react";
import type { LadderTag } from "@kirv/ladder";
import { BulkAlarmsPanel } from "../BulkAlarmsPanel";
import { Choice, NumberInput, TextInput } from "../fields";
import { Add, cap, Note, Remove, replaceAt, withCurrent, type Change } from "./parts";

interface TagListProps {
  readonly doc: HmiApplication;
  readonly controllerTags: readonly string[];
  readonly onChange: Change;
}

const PRIORITY_HINTS: Record<string, string> = {
  critical: "Act now or something is damaged or hurt.",
  high: "Act within minutes.",
  medium: "Act this shift.",
  low: "Note it.",
  journal: "Recorded, never announced.",
};

export function AlarmsTab({
  doc,
  controllerTags,
  ladderTags,
  onChange,
}: TagListProps & { ladderTags: readonly LadderTag[] }) {
  const [bulk, setBulk] = useState(false);
  const edit = (i: number, patch: Partial<AlarmDef>) =>
    onChange((a) => ({ ...a, alarms: replaceAt(a.alarms, i, { ...a.alarms[i]!, ...patch }) }));
  const targets = [
    ...controllerTags.map((t) => [`plc:${t}`, t] as const),
    ...doc.tags.map((t) => [`hmi:${t.name}`, `${t.name} (HMI)`] as const),
  ];
  return (
    <>
      <Note>
        Alarms are defined on tags, which is how Ignition and FactoryTalk do it and for the same reason: a list kept
        beside the tag table drifts from it.
      </Note>
      <div className="flex gap-1">
        <Add label="Make alarms in bulk" onClick={() => setBulk(!bulk)} />
        <Add
          label="Add an alarm"
          onClick={() => onChange((a) => ({ ...a, alarms: [...a.alarms, newAlarm(a, controllerTags[0])] }))}
        />
      </div>
      {bulk && (
        <BulkAlarmsPanel
          tags={ladderTags}
          existing={doc.alarms}
          onCreate={(made) => onChange((a) => ({ ...a, alarms: [...a.alarms, ...made] }))}
          onClose={() => setBulk(false)}
        />
      )}
      {doc.alarms.length === 0 && <Note>None yet.</Note>}
      {doc.alarms.map((al, i) => (
        <div key={al.id} className="space-y-1 rounded border border-ink-100 p-2" data-testid="alarm-card">
          <div className="flex items-center gap-1">
            <input
              aria-label="Alarm message"
              className="flex-1 rounded border border-ink-200 px-1 text-xs"
              placeholder="What the operator sees"
              value={al.message}
              onChange={(e) => edit(i, { message: e.target.value })}
            />
            <label className="text-xs">
              <input type="checkbox" checked={al.enabled} onChange={(e) => edit(i, { enabled: e.target.checked })} /> on
            </label>
            <Remove
              label="Delete alarm"
              onClick={() => onChange((a) => ({ ...a, alarms: a.alarms.filter((x) => x.id !== al.id) }))}
            />
          </div>
          <Choice
            label="Tag"
            value={`${al.target.source}:${al.target.tag}`}
            options={withCurrent(targets, `${al.target.source}:${al.target.tag}`, al.target.tag || "no tag")}
            onChange={(v) => {
              const [source, ...rest] = v.split(":");
              edit(i, { target: { source: source === "hmi" ? "hmi" : "plc", tag: rest.join(":") } });
            }}
          />
          <Choice
            label="Condition"
            value={al.condition}
            options={ALARM_CONDITIONS.map((c) => [c.condition, c.label] as const)}
            onChange={(v) => edit(i, { condition: v as AlarmDef["condition"] })}
          />
          <Choice
            label="Priority"
            value={al.priority}
            options={ALARM_PRIORITIES.map((p) => [p, cap(p)] as const)}
            onChange={(v) => edit(i, { priority: v as AlarmDef["priority"] })}
          />
          {conditionInfo(al.condition)?.needsLimit && (
            <>
              <NumberInput label="Limit" value={al.setpoint ?? 0} onChange={(setpoint) => edit(i, { setpoint })} />
              <NumberInput
                label="Deadband"
                min={0}
                value={al.deadband ?? 0}
                onChange={(deadband) => edit(i, { deadband })}
              />
              <Note>Stops it chattering on the limit.</Note>
            </>
          )}
          {!conditionInfo(al.condition)?.needsLimit && (
            <Choice
              label="Alarms when"
              value={al.trueIsAlarm === false ? "0" : "1"}
              options={[
                ["1", "the bit is 1"],
                ["0", "the bit is 0"],
              ]}
              onChange={(v) => edit(i, { trueIsAlarm: v === "1" })}
            />
          )}
          <NumberInput label="On delay" min={0} value={al.onDelay ?? 0} onChange={(onDelay) => edit(i, { onDelay })} />
          <Note>Seconds it must hold.</Note>
          <TextInput
            label="Response"
            value={al.response ?? ""}
            placeholder="Close the inlet valve and check the level transmitter."
            onChange={(response) => edit(i, { response })}
          />
          <Note>ISA-18.2 asks what the operator should actually do.</Note>
          <Note>
            {conditionInfo(al.condition)?.hint} {PRIORITY_HINTS[al.priority]}
          </Note>
        </div>
      ))}
    </>
  );
}
