// The alarm lists operate mode shows: outstanding alarms in attention order,
// the pop-ups, and the filtered lists of the alarm widgets.

import { isOutstanding, needsAck, type AlarmRuntime, type AlarmState } from "../alarms/alarmRuntime";
import type { AlarmBook } from "../alarms/alarmBook";
import { priorityRank } from "../model/alarmTables";
import type { AlarmDef, HmiApplication } from "../model/types";

/** One alarm as the alarm widgets and the pop-up show it. */
export interface AlarmItem {
  readonly id: string;
  readonly message: string;
  readonly priority: string;
  readonly state: AlarmState;
  readonly needsAck: boolean;
  readonly raisedAt?: number;
  readonly response?: string;
}

function item(def: AlarmDef, r: AlarmRuntime): AlarmItem {
  return {
    id: def.id,
    message: typeof def.message === "string" ? def.message : "",
    priority: typeof def.priority === "string" ? def.priority : "medium",
    state: r.state,
    needsAck: needsAck(r),
    ...(r.raisedAt === undefined ? {} : { raisedAt: r.raisedAt }),
    ...(typeof def.response === "string" && def.response !== "" ? { response: def.response } : {}),
  };
}

/** Needing acknowledgement first, then most urgent, then newest raised. */
export function outstandingAlarms(app: HmiApplication, book: AlarmBook): AlarmItem[] {
  const items: AlarmItem[] = [];
  for (const def of app.alarms) {
    const r = typeof def === "object" && def !== null ? book.get(def.id) : undefined;
    if (r !== undefined && isOutstanding(r)) items.push(item(def, r));
  }
  return items.sort(
    (a, b) =>
      Number(b.needsAck) - Number(a.needsAck) ||
      priorityRank(a.priority) - priorityRank(b.priority) ||
      (b.raisedAt ?? 0) - (a.raisedAt ?? 0),
  );
}

/** Outstanding alarms that need acknowledging, of a pop-up priority, whose pop-up was not closed. */
export function poppedAlarms(
  app: HmiApplication,
  outstanding: readonly AlarmItem[],
  closed: ReadonlySet<string>,
): AlarmItem[] {
  const priorities: readonly string[] = Array.isArray(app.popupPriorities) ? app.popupPriorities : ["critical"];
  return outstanding.filter((a) => a.needsAck && priorities.includes(a.priority) && !closed.has(a.id));
}

/** The list an alarm widget shows, by its `filter` and `minPriority`. */
export function alarmWidgetList(
  outstanding: readonly AlarmItem[],
  config: Readonly<Record<string, unknown>> | undefined,
): AlarmItem[] {
  const unackedOnly = config?.filter === "unacked";
  const min = priorityRank(typeof config?.minPriority === "string" ? config.minPriority : "journal");
  return outstanding.filter((a) => (!unackedOnly || a.needsAck) && priorityRank(a.priority) <= min);
}
