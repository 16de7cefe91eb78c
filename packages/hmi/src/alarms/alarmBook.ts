// The alarm records of a running application, keyed by alarm id. The caller
// keeps the book across stopping and starting operate mode, so states and
// counts survive; a deleted alarm's record goes at the next tick.

import type { TagContext } from "../expr/tagSpace";
import type { AlarmDef } from "../model/types";
import { acknowledgeAlarm, evaluateAlarm, newAlarmRuntime, type AlarmRuntime } from "./alarmRuntime";

export type AlarmBook = ReadonlyMap<string, AlarmRuntime>;

function isAlarmDef(a: unknown): a is AlarmDef {
  if (typeof a !== "object" || a === null) return false;
  const d = a as { id?: unknown; target?: { tag?: unknown } };
  return typeof d.id === "string" && typeof d.target === "object" && d.target !== null;
}

/** The target's number as a plc or hmi binding reads it: null when missing or not finite. */
function targetNumber(def: AlarmDef, ctx: TagContext): number | null {
  const v = ctx.tag(def.target.source === "hmi" ? "hmi" : "plc", def.target.tag);
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

/** Evaluates every alarm once against the tick's tags; the same book when no record changed. */
export function tickAlarms(alarms: readonly AlarmDef[], book: AlarmBook, ctx: TagContext, now: number): AlarmBook {
  const records: [string, AlarmRuntime][] = [];
  let changed = false;
  for (const def of alarms) {
    if (!isAlarmDef(def)) continue;
    const known = book.get(def.id);
    const record = evaluateAlarm(def, known ?? newAlarmRuntime(def.id), targetNumber(def, ctx), now);
    changed ||= record !== known;
    records.push([def.id, record]);
  }
  // Equal sizes with every record found mean no alarm was deleted or repeated.
  if (!changed && records.length === book.size) return book;
  return new Map(records);
}

/** Acknowledges every record with the same now. */
export function acknowledgeAll(book: AlarmBook, now: number): AlarmBook {
  return new Map([...book].map(([id, r]) => [id, acknowledgeAlarm(r, now)]));
}

/** Acknowledges one alarm. */
export function acknowledgeOne(book: AlarmBook, id: string, now: number): AlarmBook {
  const r = book.get(id);
  if (r === undefined) return book;
  return new Map(book).set(id, acknowledgeAlarm(r, now));
}
