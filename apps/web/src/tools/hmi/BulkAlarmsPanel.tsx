// "Make alarms in bulk": limits as percentages of a range for many ladder tags at once.
import {
  ALARM_PRIORITIES,
  bulkAlarmCandidates,
  bulkAlarmHeadline,
  bulkAlarms,
  bulkSkipText,
  conditionInfo,
  DEFAULT_BULK_ALARM_SETTINGS,
  type AlarmCondition,
  type AlarmDef,
  type AlarmPriority,
  type BulkAlarmSettings,
} from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { useState } from "react";
import { Check, Choice, NumberInput } from "./fields";

const CONDITIONS: readonly AlarmCondition[] = ["digital", "hi", "hihi", "lo", "lolo", "deviation", "roc"];
const cap = (t: string) => t.charAt(0).toUpperCase() + t.slice(1);

export function BulkAlarmsPanel(props: {
  readonly tags: readonly LadderTag[];
  readonly existing: readonly AlarmDef[];
  readonly onCreate: (alarms: readonly AlarmDef[]) => void;
  readonly onClose: () => void;
}) {
  const candidates = bulkAlarmCandidates(props.tags);
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  const [settings, setSettings] = useState<BulkAlarmSettings>(DEFAULT_BULK_ALARM_SETTINGS);
  const set = (patch: Partial<BulkAlarmSettings>) => setSettings({ ...settings, ...patch });
  const selected = candidates.filter((t) => chosen.has(t.name));
  const result = bulkAlarms(selected, settings, props.existing);
  const choose = (pick: (t: LadderTag) => boolean) => setChosen(new Set(candidates.filter(pick).map((t) => t.name)));
  const limit = (a: AlarmDef) => (a.setpoint === undefined ? "" : ` @ ${a.setpoint}`);
  return (
    <section aria-label="Bulk alarms" className="space-y-1 rounded border border-ink-200 p-2">
      <div className="flex items-center justify-between">
        <h3 className="text-xs font-semibold">Bulk alarms</h3>
        <button type="button" className="text-xs" onClick={props.onClose}>
          Close
        </button>
      </div>
      {candidates.length === 0 ? (
        <p className="text-xs text-ink-500">No ladder tags on this project yet.</p>
      ) : (
        <>
          <div className="flex flex-wrap items-center gap-1 text-xs">
            <span className="text-ink-500">
              Tags · {selected.length} of {candidates.length}
            </span>
            {(
              [
                ["All", () => true],
                ["Analogue (INT)", (t: LadderTag) => t.type === "INT"],
                ["Digital (BOOL)", (t: LadderTag) => t.type === "BOOL"],
                ["None", () => false],
              ] as const
            ).map(([label, pick]) => (
              <button
                key={label}
                type="button"
                className="rounded border border-ink-200 px-1"
                onClick={() => choose(pick)}
              >
                {label}
              </button>
            ))}
          </div>
          <div className="max-h-32 overflow-auto">
            {candidates.map((t) => (
              <Check
                key={t.name}
                label={`${t.name} · ${t.type}`}
                checked={chosen.has(t.name)}
                onChange={(on) => {
                  const next = new Set(chosen);
                  if (on) next.add(t.name);
                  else next.delete(t.name);
                  setChosen(next);
                }}
              />
            ))}
          </div>
        </>
      )}
      <div className="flex flex-wrap gap-x-2">
        {CONDITIONS.map((c) => (
          <Check
            key={c}
            label={conditionInfo(c)?.label ?? c}
            checked={settings.conditions.includes(c)}
            onChange={(on) =>
              set({
                conditions: on ? [...settings.conditions, c] : settings.conditions.filter((x) => x !== c),
              })
            }
          />
        ))}
      </div>
      <Choice
        label="Priority"
        value={settings.priority}
        options={ALARM_PRIORITIES.map((p) => [p, cap(p)] as const)}
        onChange={(p) => set({ priority: p as AlarmPriority })}
      />
      <Check
        label="Outer limits one priority higher"
        checked={settings.escalateOuter}
        onChange={(escalateOuter) => set({ escalateOuter })}
      />
      <NumberInput label="Hi %" value={settings.hiPercent} onChange={(hiPercent) => set({ hiPercent })} />
      <NumberInput label="Hihi %" value={settings.hihiPercent} onChange={(hihiPercent) => set({ hihiPercent })} />
      <NumberInput label="Lo %" value={settings.loPercent} onChange={(loPercent) => set({ loPercent })} />
      <NumberInput label="Lolo %" value={settings.loloPercent} onChange={(loloPercent) => set({ loloPercent })} />
      <NumberInput
        label="Deadband %"
        value={settings.deadbandPercent}
        onChange={(deadbandPercent) => set({ deadbandPercent })}
      />
      <NumberInput label="On delay" value={settings.onDelay} onChange={(onDelay) => set({ onDelay })} />
      <Check
        label="Digital alarms on 1"
        checked={settings.trueIsAlarm}
        onChange={(trueIsAlarm) => set({ trueIsAlarm })}
      />
      <NumberInput label="Range min" value={settings.rangeMin} onChange={(rangeMin) => set({ rangeMin })} />
      <NumberInput label="Range max" value={settings.rangeMax} onChange={(rangeMax) => set({ rangeMax })} />
      <Check
        label="Skip existing alarms"
        checked={settings.skipExisting}
        onChange={(skipExisting) => set({ skipExisting })}
      />
      <p className="text-xs text-ink-700">{bulkAlarmHeadline(result)}</p>
      <ul className="max-h-32 overflow-auto text-xs text-ink-700">
        {result.alarms.slice(0, 40).map((a) => (
          <li key={a.id}>
            {a.message}
            {limit(a)}, {a.priority}
          </li>
        ))}
      </ul>
      {result.skipped.length > 0 && <p className="text-xs text-ink-500">{bulkSkipText(result.skipped)}</p>}
      <button
        type="button"
        disabled={result.alarms.length === 0}
        className="rounded border border-ink-200 px-2 py-0.5 text-xs disabled:opacity-50"
        onClick={() => {
          props.onCreate(result.alarms);
          setChosen(new Set());
          props.onClose();
        }}
      >
        Create them
      </button>
    </section>
  );
}
