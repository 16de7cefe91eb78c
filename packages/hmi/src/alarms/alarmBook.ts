// The alarm records of a running application, keyed by alarm id. The caller
// keeps the book across stopping and starting operate mode, so states and
// counts survive; a deleted alarm's record goes at the next tick.

import { bindingNumber } from "../expr/bindings";
import type { TagContext } from "../expr/tagSpace";
import type { AlarmDef } from "../model/types";
import { acknowledgeAlarm, evaluateAlarm, newAlarmRuntime, type AlarmRuntime } from "./alarmRuntime";

export type AlarmBook = ReadonlyMap<string, AlarmRuntime>;

function isAlarmDef(a: unknown): a is AlarmDef {
  if (typeof a !== "object" || a === null) return false;
  const d = a as { id?: unknown; target?: { tag?: unknown } };
  return typeof d.id === "string" && typeof d.target === "object" && d.target !== null;
}

/** Evaluates every alarm once against the tick's tags; returns the next book. */
export function tickAlarms(alarms: readonly AlarmDef[], book: AlarmBook, ctx: TagContext, now: number): AlarmBook {
  const next = new Map<string, AlarmRuntime>();
  for (const def of alarms) {
    if (!isAlarmDef(def)) continue;
    const binding =
      def.target.source === "hmi"
        ? { kind: "hmi" as const, tag: def.target.tag }
        : { kind: "plc" as const, tag: def.target.tag };
    const record = book.get(def.id) ?? newAlarmRuntime(def.id);
    next.set(def.id, evaluateAlarm(def, record, bindingNumber(binding, ctx), now));
  }
  return next;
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
