// Alarms for many controller tags at once: limits as percentages of a range,
// outer limits one priority more urgent, existing alarms skipped.

import type { LadderTag } from "@kirv/ladder";
import { conditionInfo, priorityStepUp } from "../model/alarmTables";
import { uniqueName } from "../model/ids";
import type { AlarmCondition, AlarmDef, AlarmPriority } from "../model/types";

export interface BulkAlarmSettings {
  readonly conditions: readonly AlarmCondition[];
  readonly priority: AlarmPriority;
  /** hihi and lolo one priority more urgent. */
  readonly escalateOuter: boolean;
  readonly hiPercent: number;
  readonly hihiPercent: number;
  readonly loPercent: number;
  readonly loloPercent: number;
  readonly deadbandPercent: number;
  /** Seconds. */
  readonly onDelay: number;
  /** Digital alarms trip on 1 (true) or on 0 (false). */
  readonly trueIsAlarm: boolean;
  readonly rangeMin: number;
  readonly rangeMax: number;
  readonly skipExisting: boolean;
}

export const DEFAULT_BULK_ALARM_SETTINGS: BulkAlarmSettings = {
  conditions: ["hi", "lo"],
  priority: "medium",
  escalateOuter: true,
  hiPercent: 80,
  hihiPercent: 90,
  loPercent: 20,
  loloPercent: 10,
  deadbandPercent: 2,
  onDelay: 0,
  trueIsAlarm: true,
  rangeMin: 0,
  rangeMax: 100,
  skipExisting: true,
};

export interface BulkSkip {
  readonly tag: string;
  readonly reason: string;
}

export interface BulkAlarmResult {
  readonly alarms: readonly AlarmDef[];
  readonly skipped: readonly BulkSkip[];
}

const ANALOGUE: readonly AlarmCondition[] = ["hi", "hihi", "lo", "lolo", "deviation", "roc"];

/** The ladder tags bulk alarms can be made for: BOOL and INT. */
export function bulkAlarmCandidates(tags: readonly LadderTag[]): LadderTag[] {
  return tags.filter((t) => t.type === "BOOL" || t.type === "INT");
}

const round2 = (x: number): number => Math.round(x * 100) / 100;

function percentFor(condition: AlarmCondition, s: BulkAlarmSettings): number {
  if (condition === "hihi") return s.hihiPercent;
  if (condition === "lo") return s.loPercent;
  if (condition === "lolo") return s.loloPercent;
  return s.hiPercent;
}

export function bulkAlarms(
  selected: readonly LadderTag[],
  settings: BulkAlarmSettings,
  existing: readonly AlarmDef[],
): BulkAlarmResult {
  const low = Math.min(settings.rangeMin, settings.rangeMax);
  const high = Math.max(settings.rangeMin, settings.rangeMax);
  const span = high - low || 1;
  const pairs = new Set(existing.map((a) => `${a.target?.tag}\n${a.condition}`));
  // Ids never repeat one in the application or one made earlier in this run.
  const takenIds = new Set(existing.map((a) => a.id));
  const alarms: AlarmDef[] = [];
  const skipped: BulkSkip[] = [];

  for (const tag of selected) {
    const allowed = tag.type === "BOOL" ? ["digital"] : ANALOGUE;
    const chosen = settings.conditions.filter((c) => allowed.includes(c));
    if (chosen.length === 0) {
      const reason = tag.type === "BOOL" ? "a BOOL takes only a digital alarm" : "no analogue condition was chosen";
      skipped.push({ tag: tag.name, reason });
      continue;
    }
    for (const condition of chosen) {
      const name = conditionInfo(condition)?.name ?? condition;
      if (settings.skipExisting && pairs.has(`${tag.name}\n${condition}`)) {
        skipped.push({ tag: tag.name, reason: `already has a ${name} alarm` });
        continue;
      }
      const base = `bulk-${tag.name}-${condition}-${alarms.length}`.toLowerCase().replace(/[^a-z0-9-]/g, "");
      const id = uniqueName(base, takenIds);
      takenIds.add(id);
      const comment = tag.comment?.trim();
      const limits =
        condition === "digital"
          ? { trueIsAlarm: settings.trueIsAlarm }
          : {
              setpoint: round2(low + (span * percentFor(condition, settings)) / 100),
              deadband: round2((span * settings.deadbandPercent) / 100),
            };
      const outer = condition === "hihi" || condition === "lolo";
      alarms.push({
        id,
        target: { source: "plc", tag: tag.name },
        condition,
        ...limits,
        onDelay: settings.onDelay,
        priority: outer && settings.escalateOuter ? priorityStepUp(settings.priority) : settings.priority,
        message: `${comment !== undefined && comment !== "" ? comment : tag.name.replace(/_/g, " ")} ${name}`,
        enabled: true,
      } as AlarmDef);
    }
  }
  return { alarms, skipped };
}

/** "Will make {n} alarm{s}, skipping {k}." */
export function bulkAlarmHeadline(result: BulkAlarmResult): string {
  const n = result.alarms.length;
  const k = result.skipped.length;
  return `Will make ${n} alarm${n === 1 ? "" : "s"}${k > 0 ? `, skipping ${k}` : ""}.`;
}

/** "Skipped: A (reason), B (reason), C (reason) and {rest} more." or "" with no skips. */
export function bulkSkipText(skipped: readonly BulkSkip[]): string {
  if (skipped.length === 0) return "";
  const first = skipped
    .slice(0, 3)
    .map((s) => `${s.tag} (${s.reason})`)
    .join(", ");
  const rest = skipped.length - 3;
  return `Skipped: ${first}${rest > 0 ? ` and ${rest} more` : ""}.`;
}
