// The run-time state of one alarm and its transitions:
//
//   NORMAL --raised--> UNACK --acknowledged--> ACK --cleared--> NORMAL
//                        |                                       ^
//                        +--cleared--> RTN_UNACK --acknowledged--+
//                                        |
//                                        +--raised again (counted)--> UNACK
//
//   transition            performed by
//   raise, clear          evaluateAlarm
//   acknowledge           acknowledgeAlarm
//   SHELVED expiry        evaluateAlarm
// OUT_OF_SERVICE and SUPPRESSED hold whatever the value.

import type { AlarmDef } from "../model/types";

export type AlarmState = "NORMAL" | "UNACK" | "ACK" | "RTN_UNACK" | "SHELVED" | "OUT_OF_SERVICE" | "SUPPRESSED";

export interface AlarmRuntime {
  readonly id: string;
  readonly state: AlarmState;
  /** How often the alarm was raised. */
  readonly count: number;
  readonly raisedAt?: number;
  readonly clearedAt?: number;
  readonly ackedAt?: number;
  /** Since when the condition has held while the on-delay runs. */
  readonly pendingSince?: number;
  readonly shelvedUntil?: number;
}

export function newAlarmRuntime(id: string): AlarmRuntime {
  return { id, state: "NORMAL", count: 0 };
}

export const isActive = (r: AlarmRuntime): boolean => r.state === "UNACK" || r.state === "ACK";
export const needsAck = (r: AlarmRuntime): boolean => r.state === "UNACK" || r.state === "RTN_UNACK";
export const isOutstanding = (r: AlarmRuntime): boolean => isActive(r) || r.state === "RTN_UNACK";

type Fields = { -readonly [K in keyof AlarmRuntime]?: AlarmRuntime[K] };
const TIMES = ["raisedAt", "clearedAt", "ackedAt", "pendingSince", "shelvedUntil"] as const;

/** The record with `set` applied; a time set to undefined is left out. Built field by field, as tight as a literal. */
function next(r: AlarmRuntime, set: Fields): AlarmRuntime {
  const out: Fields = { id: r.id, state: set.state ?? r.state, count: set.count ?? r.count };
  for (const key of TIMES) {
    const value = key in set ? set[key] : r[key];
    if (value !== undefined) out[key] = value;
  }
  return out as AlarmRuntime;
}

const finiteOr = (value: unknown, fallback: number): number =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

/**
 * Whether the alarm's condition holds for value v. While the alarm is active the
 * deadband holds it in; at the limit itself it holds too, so a value sitting
 * exactly on the limit with no deadband does not flip the alarm every tick.
 */
export function conditionHolds(def: AlarmDef, v: number, active: boolean): boolean {
  const band = Math.abs(finiteOr(def.deadband, 0));
  const limit = finiteOr(def.setpoint, 0);
  switch (def.condition) {
    case "digital":
      // trueIsAlarm false: the alarm is the bit being 0, and only that.
      return def.trueIsAlarm === false ? v === 0 : v !== 0;
    case "hi":
    case "hihi":
      return v >= limit || (active && v > limit - band);
    case "lo":
    case "lolo":
      return v <= limit || (active && v < limit + band);
    // The record keeps no earlier value, so a rate alarm tests magnitude like a deviation.
    case "deviation":
    case "roc":
      return Math.abs(v) >= Math.abs(limit) || (active && Math.abs(v) > Math.abs(limit) - band);
    default:
      return false;
  }
}

/** The record after one evaluation of the alarm with value v (null reads as 0) at time now. */
export function evaluateAlarm(def: AlarmDef, r: AlarmRuntime, value: number | null, now: number): AlarmRuntime {
  if (r.state === "OUT_OF_SERVICE" || r.state === "SUPPRESSED") return r;
  if (def.enabled === false) return next(r, { state: "NORMAL", pendingSince: undefined });
  if (r.state === "SHELVED") {
    if (r.shelvedUntil !== undefined && now >= r.shelvedUntil) {
      return next(r, { state: "NORMAL", shelvedUntil: undefined, pendingSince: undefined });
    }
    return r;
  }

  const v = value === null || !Number.isFinite(value) ? 0 : value;
  const active = isActive(r);
  const holds = conditionHolds(def, v, active);
  if (!holds) {
    if (active) {
      return next(r, { state: r.state === "ACK" ? "NORMAL" : "RTN_UNACK", clearedAt: now, pendingSince: undefined });
    }
    return r.pendingSince === undefined ? r : next(r, { pendingSince: undefined });
  }
  if (active) return r;

  const delay = Math.max(0, finiteOr(def.onDelay, 0)) * 1000;
  if (delay > 0) {
    const since = r.pendingSince ?? now;
    if (now - since < delay) return r.pendingSince === since ? r : next(r, { pendingSince: since });
  }
  return next(r, { state: "UNACK", raisedAt: now, count: r.count + 1, clearedAt: undefined, pendingSince: undefined });
}

/** UNACK becomes ACK and RTN_UNACK becomes NORMAL, each stamped with now; other states stay. */
export function acknowledgeAlarm(r: AlarmRuntime, now: number): AlarmRuntime {
  if (r.state === "UNACK") return { ...r, state: "ACK", ackedAt: now };
  if (r.state === "RTN_UNACK") return { ...r, state: "NORMAL", ackedAt: now };
  return r;
}
