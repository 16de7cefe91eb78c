import { describe, expect, it } from "vitest";
import {
  acknowledgeAlarm,
  acknowledgeAll,
  buildTagSpace,
  createTagContext,
  evaluateAlarm,
  isOutstanding,
  needsAck,
  newAlarmRuntime,
  tickAlarms,
  type AlarmDef,
  type AlarmRuntime,
  type AlarmState,
} from "../../src/index";

const hi: AlarmDef = {
  id: "a1",
  target: { source: "plc", tag: "Level" },
  condition: "hi",
  priority: "high",
  message: "Level high",
  enabled: true,
  setpoint: 80,
  deadband: 2,
};

type Step = number | null | "ack";

/** Runs a sequence on a fake clock (100 ms a step) and lists the state after each step. */
function sequence(def: AlarmDef, steps: readonly Step[], start: AlarmRuntime = newAlarmRuntime(def.id)) {
  let r = start;
  const states: AlarmState[] = [];
  steps.forEach((step, i) => {
    const now = 1000 + i * 100;
    r = step === "ack" ? acknowledgeAlarm(r, now) : evaluateAlarm(def, r, step, now);
    states.push(r.state);
  });
  return { states, record: r };
}

describe("alarm state machine", () => {
  it.each<[string, AlarmDef, Step[], AlarmState[], number]>([
    [
      "hi with deadband: trips at the limit, holds inside the band, clears below it",
      hi,
      [79.9, 80, 78.5, 78, "ack"],
      ["NORMAL", "UNACK", "UNACK", "RTN_UNACK", "NORMAL"],
      1,
    ],
    [
      "acknowledged while active, then cleared: straight to NORMAL",
      hi,
      [85, "ack", 85, 70],
      ["UNACK", "ACK", "ACK", "NORMAL"],
      1,
    ],
    ["raised again before acknowledge: counted again", hi, [85, 70, 85], ["UNACK", "RTN_UNACK", "UNACK"], 2],
    [
      "deadband 0, value sitting on the limit: the alarm holds instead of flickering",
      { ...hi, deadband: 0 },
      [80, 80, 80, 80, 79.99],
      ["UNACK", "UNACK", "UNACK", "UNACK", "RTN_UNACK"],
      1,
    ],
    [
      "lo with deadband",
      { ...hi, condition: "lo", setpoint: 20 },
      [20.1, 20, 21.5, 22],
      ["NORMAL", "UNACK", "UNACK", "RTN_UNACK"],
      1,
    ],
    [
      "lolo with deadband 0 on the limit",
      { ...hi, condition: "lolo", setpoint: 10, deadband: 0 },
      [10, 10, 10.5],
      ["UNACK", "UNACK", "RTN_UNACK"],
      1,
    ],
    [
      "deviation trips on magnitude in either direction",
      { ...hi, condition: "deviation", setpoint: -5, deadband: 1 },
      [4, -5, 4.5, 6, 3.9],
      ["NORMAL", "UNACK", "UNACK", "UNACK", "RTN_UNACK"],
      1,
    ],
    [
      "rate of change behaves like deviation",
      { ...hi, condition: "roc", setpoint: 5, deadband: 1 },
      [4, -5, 4.5, 3.9],
      ["NORMAL", "UNACK", "UNACK", "RTN_UNACK"],
      1,
    ],
    ["digital trips on a set bit", { ...hi, condition: "digital" }, [0, 1, 0], ["NORMAL", "UNACK", "RTN_UNACK"], 1],
    [
      "digital with trueIsAlarm false trips on 0, and a missing value reads 0",
      { ...hi, condition: "digital", trueIsAlarm: false },
      [1, 0, 1, null],
      ["NORMAL", "UNACK", "RTN_UNACK", "UNACK"],
      2,
    ],
    ["an unknown condition never trips", { ...hi, condition: "bogus" as never }, [1000, 1000], ["NORMAL", "NORMAL"], 0],
  ])("%s", (_, def, steps, states, count) => {
    const result = sequence(def, steps);
    expect(result.states).toEqual(states);
    expect(result.record.count).toBe(count);
  });

  it("stamps raise, clear and acknowledge times", () => {
    const { record } = sequence(hi, [90, 50, "ack"]);
    expect(record).toEqual({ id: "a1", state: "NORMAL", count: 1, raisedAt: 1000, clearedAt: 1100, ackedAt: 1200 });
    const raisedAgain = evaluateAlarm(hi, { ...record, state: "RTN_UNACK" }, 90, 5000);
    expect(raisedAgain.clearedAt).toBeUndefined();
    expect(raisedAgain.raisedAt).toBe(5000);
  });

  it("on-delay: raises on the first tick at least the delay after the condition first held; a gap restarts the wait", () => {
    const def = { ...hi, onDelay: 3 };
    let r = newAlarmRuntime("a1");
    const raisedAt: number[] = [];
    for (let now = 0; now <= 8000; now += 100) {
      const gap = now === 1500; // one tick without the condition
      const before = r.state;
      r = evaluateAlarm(def, r, gap ? 0 : 90, now);
      if (before !== "UNACK" && r.state === "UNACK") raisedAt.push(now);
      if (now === 1000) expect(r.pendingSince).toBe(0);
      if (gap) expect(r.pendingSince).toBeUndefined();
    }
    expect(raisedAt).toEqual([1600 + 3000]);
    expect(r.pendingSince).toBeUndefined();
  });

  it.each<[string, Partial<AlarmDef>, AlarmRuntime, number, AlarmState]>([
    [
      "a disabled alarm in UNACK goes to NORMAL",
      { enabled: false },
      { id: "a1", state: "UNACK", count: 1 },
      90,
      "NORMAL",
    ],
    [
      "OUT_OF_SERVICE stays whatever the value",
      {},
      { id: "a1", state: "OUT_OF_SERVICE", count: 0 },
      95,
      "OUT_OF_SERVICE",
    ],
    [
      "SUPPRESSED stays even when disabled",
      { enabled: false },
      { id: "a1", state: "SUPPRESSED", count: 0 },
      95,
      "SUPPRESSED",
    ],
    ["SHELVED holds until its time", {}, { id: "a1", state: "SHELVED", count: 0, shelvedUntil: 2000 }, 95, "SHELVED"],
    ["SHELVED ends at its time", {}, { id: "a1", state: "SHELVED", count: 0, shelvedUntil: 1000 }, 95, "NORMAL"],
  ])("%s", (_, change, record, value, state) => {
    const next = evaluateAlarm({ ...hi, ...change }, record, value, 1000);
    expect(next.state).toBe(state);
    if (state === "NORMAL") expect(next.shelvedUntil).toBeUndefined();
  });

  it.each<[string, Partial<AlarmDef>, AlarmRuntime, number, AlarmRuntime]>([
    [
      "raised again: the clear time and the wait go",
      { onDelay: 0 },
      { id: "a1", state: "RTN_UNACK", count: 1, raisedAt: 10, clearedAt: 20, ackedAt: 5, pendingSince: 15 },
      90,
      { id: "a1", state: "UNACK", count: 2, raisedAt: 1000, ackedAt: 5 },
    ],
    [
      "cleared while active: stamped, the wait goes",
      {},
      { id: "a1", state: "UNACK", count: 1, raisedAt: 10, pendingSince: 5 },
      10,
      { id: "a1", state: "RTN_UNACK", count: 1, raisedAt: 10, clearedAt: 1000 },
    ],
    [
      "a wait broken off leaves no trace",
      { onDelay: 5 },
      { id: "a1", state: "NORMAL", count: 0, pendingSince: 500 },
      10,
      { id: "a1", state: "NORMAL", count: 0 },
    ],
    [
      "a wait starts",
      { onDelay: 5 },
      { id: "a1", state: "NORMAL", count: 3, clearedAt: 400 },
      90,
      { id: "a1", state: "NORMAL", count: 3, clearedAt: 400, pendingSince: 1000 },
    ],
    [
      "disabled: back to NORMAL with its times, without the wait",
      { enabled: false },
      { id: "a1", state: "UNACK", count: 1, raisedAt: 10, pendingSince: 5 },
      90,
      { id: "a1", state: "NORMAL", count: 1, raisedAt: 10 },
    ],
    [
      "shelving over: no shelve time, no wait",
      {},
      { id: "a1", state: "SHELVED", count: 2, shelvedUntil: 900, pendingSince: 800, ackedAt: 7 },
      90,
      { id: "a1", state: "NORMAL", count: 2, ackedAt: 7 },
    ],
  ])("a record carries only the fields it holds: %s", (_, change, record, value, expected) => {
    expect(evaluateAlarm({ ...hi, ...change }, record, value, 1000)).toStrictEqual(expected);
  });

  it("acknowledging leaves states other than UNACK and RTN_UNACK alone", () => {
    for (const state of ["NORMAL", "ACK", "SHELVED"] as const) {
      const r: AlarmRuntime = { id: "x", state, count: 0 };
      expect(acknowledgeAlarm(r, 5)).toBe(r);
    }
    expect(needsAck({ id: "x", state: "RTN_UNACK", count: 1 })).toBe(true);
    expect(isOutstanding({ id: "x", state: "ACK", count: 1 })).toBe(true);
    expect(isOutstanding({ id: "x", state: "NORMAL", count: 1 })).toBe(false);
  });
});

describe("alarm book", () => {
  const tank = (level: number, fault: number) =>
    createTagContext(
      buildTagSpace(
        [
          { name: "Level", type: "INT", value: level },
          { name: "Fault", type: "BOOL", value: fault },
        ],
        [],
      ),
    );
  const fault: AlarmDef = { ...hi, id: "a2", condition: "digital", target: { source: "plc", tag: "Fault" } };

  it("keeps records across a stop and a start, and drops deleted alarms", () => {
    let book = tickAlarms([hi, fault], new Map(), tank(90, 1), 0);
    book = acknowledgeAll(book, 100);
    expect([...book.values()].map((r) => r.state)).toEqual(["ACK", "ACK"]);

    // Operate mode stops for a while and starts again with the same book.
    book = tickAlarms([hi, fault], book, tank(90, 1), 60_000);
    expect(book.get("a1")).toMatchObject({ state: "ACK", count: 1, ackedAt: 100 });

    book = tickAlarms([fault], book, tank(90, 0), 60_100);
    expect([...book.keys()]).toEqual(["a2"]);
    expect(book.get("a2")?.state).toBe("NORMAL");
  });

  it("answers the same book while no record changes, and a new one when one does or an alarm comes or goes", () => {
    const book = tickAlarms([hi, fault], new Map(), tank(90, 0), 0);
    expect(tickAlarms([hi, fault], book, tank(95, 0), 100)).toBe(book);
    const cases: [string, AlarmDef[], number, number][] = [
      ["a record changes", [hi, fault], 90, 1],
      ["an alarm is deleted", [hi], 90, 0],
      ["an alarm is added", [hi, fault, { ...fault, id: "a3" }], 90, 0],
    ];
    for (const [what, alarms, level, faultBit] of cases) {
      const next = tickAlarms(alarms, book, tank(level, faultBit), 100);
      expect(next, what).not.toBe(book);
      expect([...next.keys()], what).toEqual([...new Set(alarms.map((a) => a.id))]);
    }
  });

  it("survives malformed alarm definitions and reads a missing tag as 0", () => {
    const broken = [null, 7, { id: "x" }, { ...hi, id: "a3", target: { source: "plc", tag: "Missing" } }];
    const book = tickAlarms(broken as never, new Map(), tank(90, 0), 0);
    expect([...book.keys()]).toEqual(["a3"]);
    expect(book.get("a3")?.state).toBe("NORMAL");
  });
});
