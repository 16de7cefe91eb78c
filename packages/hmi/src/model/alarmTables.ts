// Alarm priorities and conditions with their names, labels and hints.

import type { AlarmCondition, AlarmPriority } from "./types";

/** Most urgent first. */
export const ALARM_PRIORITIES: readonly AlarmPriority[] = ["critical", "high", "medium", "low", "journal"];

/** Sort rank of a priority; unknown ones sort after all five. */
export function priorityRank(priority: string): number {
  const i = ALARM_PRIORITIES.indexOf(priority as AlarmPriority);
  return i < 0 ? ALARM_PRIORITIES.length : i;
}

/** One step more urgent; critical stays critical. */
export function priorityStepUp(priority: AlarmPriority): AlarmPriority {
  const i = ALARM_PRIORITIES.indexOf(priority);
  return ALARM_PRIORITIES[Math.max(0, i - 1)] ?? "critical";
}

export interface AlarmConditionInfo {
  readonly condition: AlarmCondition;
  /** Used in generated alarm messages. */
  readonly name: string;
  readonly label: string;
  readonly needsLimit: boolean;
  readonly hint: string;
}

export const ALARM_CONDITIONS: readonly AlarmConditionInfo[] = [
  { condition: "digital", name: "fault", label: "Digital", needsLimit: false, hint: "Trips on a bit." },
  { condition: "hi", name: "high", label: "High", needsLimit: true, hint: "Trips at or above the limit." },
  {
    condition: "hihi",
    name: "high high",
    label: "High high",
    needsLimit: true,
    hint: "The second, more urgent limit.",
  },
  { condition: "lo", name: "low", label: "Low", needsLimit: true, hint: "Trips at or below the limit." },
  { condition: "lolo", name: "low low", label: "Low low", needsLimit: true, hint: "The second, more urgent limit." },
  {
    condition: "deviation",
    name: "deviation",
    label: "Deviation",
    needsLimit: true,
    hint: "Trips on magnitude, either direction.",
  },
  {
    condition: "roc",
    name: "rate of change",
    label: "Rate of change",
    needsLimit: true,
    hint: "Trips on how fast it is moving.",
  },
];

export function conditionInfo(condition: string): AlarmConditionInfo | undefined {
  return ALARM_CONDITIONS.find((c) => c.condition === condition);
}
