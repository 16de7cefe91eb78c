import { describe, expect, it } from "vitest";
import type { LadderTag } from "@kirv/ladder";
import {
  bulkAlarmCandidates,
  bulkAlarmHeadline,
  bulkAlarms,
  bulkSkipText,
  DEFAULT_BULK_ALARM_SETTINGS as DEFAULTS,
  type AlarmDef,
} from "../../src/index";

const level: LadderTag = { name: "Tank_Level", type: "INT", value: 0, comment: "  Level in T1 " };
const pump: LadderTag = { name: "Pump_Run", type: "BOOL", value: 0 };

describe("bulkAlarms", () => {
  it("makes hi and lo alarms from the defaults, named after the comment", () => {
    const { alarms, skipped } = bulkAlarms([level], DEFAULTS, []);
    expect(skipped).toEqual([]);
    expect(alarms).toEqual([
      {
        id: "bulk-tank_level-hi-0".replace(/_/g, ""),
        target: { source: "plc", tag: "Tank_Level" },
        condition: "hi",
        setpoint: 80,
        deadband: 2,
        onDelay: 0,
        priority: "medium",
        message: "Level in T1 high",
        enabled: true,
      },
      {
        id: "bulk-tanklevel-lo-1",
        target: { source: "plc", tag: "Tank_Level" },
        condition: "lo",
        setpoint: 20,
        deadband: 2,
        onDelay: 0,
        priority: "medium",
        message: "Level in T1 low",
        enabled: true,
      },
    ]);
  });

  it.each([
    ["hihi escalated", { conditions: ["hihi"] }, { setpoint: 90, priority: "high" }],
    ["hihi not escalated", { conditions: ["hihi"], escalateOuter: false }, { setpoint: 90, priority: "medium" }],
    [
      "lolo of critical stays critical",
      { conditions: ["lolo"], priority: "critical" },
      { setpoint: 10, priority: "critical" },
    ],
    ["deviation takes the hi percent", { conditions: ["deviation"] }, { setpoint: 80 }],
    ["roc takes the hi percent", { conditions: ["roc"] }, { setpoint: 80 }],
    [
      "a reversed range with decimals",
      { conditions: ["hi"], rangeMin: 10, rangeMax: -3.3 },
      { setpoint: 7.34, deadband: 0.27 },
    ],
    ["an empty range counts as 1", { conditions: ["hi"], rangeMin: 5, rangeMax: 5 }, { setpoint: 5.8, deadband: 0.02 }],
  ])("%s", (_, change, expected) => {
    const { alarms } = bulkAlarms([level], { ...DEFAULTS, ...(change as object) }, []);
    expect(alarms[0]).toMatchObject(expected);
  });

  it("makes digital alarms for BOOL tags and skips what it cannot make", () => {
    const counter: LadderTag = { name: "Flow", type: "INT", value: 0 };
    const digital = bulkAlarms([pump], { ...DEFAULTS, conditions: ["digital", "hi"], trueIsAlarm: false }, []);
    expect(digital.alarms[0]).toMatchObject({ condition: "digital", trueIsAlarm: false, message: "Pump Run fault" });
    expect(digital.alarms[0]).not.toHaveProperty("setpoint");

    const skipped = bulkAlarms([pump, counter], { ...DEFAULTS, conditions: ["hi", "lo"] }, []);
    expect(skipped.skipped).toEqual([{ tag: "Pump_Run", reason: "a BOOL takes only a digital alarm" }]);
    const none = bulkAlarms([counter], { ...DEFAULTS, conditions: ["digital"] }, []);
    expect(none.skipped).toEqual([{ tag: "Flow", reason: "no analogue condition was chosen" }]);
  });

  it("skips a tag's existing condition, and never repeats an id when told to make it anyway", () => {
    const existing: AlarmDef[] = [
      { ...bulkAlarms([level], DEFAULTS, []).alarms[0]!, target: { source: "plc", tag: "Tank_Level" } },
    ];
    const skipping = bulkAlarms([level], DEFAULTS, existing);
    expect(skipping.skipped).toEqual([{ tag: "Tank_Level", reason: "already has a high alarm" }]);
    expect(skipping.alarms.map((a) => a.condition)).toEqual(["lo"]);

    const again = bulkAlarms([level], { ...DEFAULTS, skipExisting: false }, existing);
    const ids = [...existing, ...again.alarms].map((a) => a.id);
    expect(new Set(ids).size).toBe(ids.length);

    // Tank_Level and TankLevel lower-case to the same id.
    const twins = bulkAlarms([level, { ...level, name: "TankLevel" }], { ...DEFAULTS, conditions: ["hi"] }, []);
    expect(new Set(twins.alarms.map((a) => a.id)).size).toBe(2);
  });

  it("offers BOOL and INT tags only", () => {
    const tags: LadderTag[] = [level, pump, { name: "T1", type: "TIMER", value: 0 }];
    expect(bulkAlarmCandidates(tags).map((t) => t.name)).toEqual(["Tank_Level", "Pump_Run"]);
  });

  it.each([
    [1, 0, "Will make 1 alarm."],
    [2, 0, "Will make 2 alarms."],
    [0, 2, "Will make 0 alarms, skipping 2."],
  ])("headline for %i made and %i skipped", (n, k, text) => {
    const result = { alarms: new Array(n).fill(null), skipped: new Array(k).fill({ tag: "A", reason: "r" }) };
    expect(bulkAlarmHeadline(result)).toBe(text);
  });

  it("lists the first three skips and counts the rest", () => {
    const skips = ["A", "B", "C", "D", "E"].map((tag) => ({ tag, reason: "why" }));
    expect(bulkSkipText(skips)).toBe("Skipped: A (why), B (why), C (why) and 2 more.");
    expect(bulkSkipText(skips.slice(0, 2))).toBe("Skipped: A (why), B (why).");
    expect(bulkSkipText([])).toBe("");
  });
});
