import { describe, expect, it } from "vitest";
import {
  circuitLive,
  controllerIo,
  inputDrive,
  notShownText,
  onlineSchedule,
  plateLeds,
  plateMac,
  presetFraction,
  timerCounterText,
  transferSchedule,
  wiringLayout,
  wiringSqueeze,
} from "../../src/index";
import { tag } from "../support/build";

const flags = { powered: true, downloaded: true, running: true, faulted: false };

describe("plateLeds", () => {
  it("lights input LEDs by tag order, not by address", () => {
    const inputs = [
      tag("Start", "BOOL", { isInput: true, address: "I0.0", value: 1 }),
      tag("Level", "INT", { isInput: true, address: "IW64", value: 40 }),
      tag("Stop", "BOOL", { isInput: true, address: "I0.5", value: 1 }),
    ];
    const leds = plateLeds(flags, inputs, []);
    expect(leds.inputs).toEqual([true, true, false, false, false, false, false, false]);
    expect(leds.analog).toEqual([true, false]);
  });

  it("lights nothing on the terminals while unpowered", () => {
    const on = [tag("A", "BOOL", { value: 1 })];
    const leds = plateLeds({ ...flags, powered: false, running: false }, on, on);
    expect([...leds.inputs, ...leds.outputs, ...leds.analog].some(Boolean)).toBe(false);
    expect(leds.stop).toBe(false);
  });

  it("skips INT outputs on the Q strip", () => {
    const outputs = [tag("Speed", "INT", { value: 5 }), tag("Motor", "BOOL", { value: 1 })];
    expect(plateLeds(flags, [], outputs).outputs).toEqual([true, false, false, false, false, false]);
  });

  it.each([
    [flags, { run: true, stop: false, error: false, maint: false }],
    [
      { ...flags, downloaded: false, running: false },
      { run: false, stop: true, error: false, maint: true },
    ],
    [
      { ...flags, running: false, faulted: true },
      { run: false, stop: true, error: true, maint: false },
    ],
    [
      { powered: false, downloaded: false, running: false, faulted: false },
      { run: false, stop: false, error: false, maint: false },
    ],
  ])("status LEDs for %o", (given, expected) => {
    const { run, stop, error, maint } = plateLeds(given, [], []);
    expect({ run, stop, error, maint }).toEqual(expected);
  });

  it("marks a held program in the MAC line", () => {
    expect(plateMac(true)).toBe("MAC 00-1B-TA-0C-11-92");
    expect(plateMac(false)).toBe("MAC 00-1B-TA-00-11-92");
  });
});

describe("controllerIo", () => {
  it("splits inputs and outputs in tag order, a tag ticked both ways being an input, for the plate and the wiring alike", () => {
    const tags = [
      tag("Lamp", "BOOL", { isOutput: true, address: "Q0.0", value: 1 }),
      tag("Both", "BOOL", { isInput: true, isOutput: true, address: "I0.2", value: 1 }),
      tag("Memo", "BOOL", { address: "M0.0", value: 1 }),
      tag("Start", "BOOL", { isInput: true, address: "I0.0", value: 0 }),
    ];
    const io = controllerIo(tags);
    expect(io.inputs.map((t) => t.name)).toEqual(["Both", "Start"]);
    expect(io.outputs.map((t) => t.name)).toEqual(["Lamp"]);
    const leds = plateLeds(flags, io.inputs, io.outputs);
    expect(leds.inputs.slice(0, 2)).toEqual([true, false]);
    expect(leds.outputs.slice(0, 2)).toEqual([true, false]);
    const layout = wiringLayout(tags);
    expect(layout.inputs.map((r) => [r.tag.name, r.terminal])).toEqual([
      ["Start", "I0.0"],
      ["Both", "I0.2"],
    ]);
    expect(layout.outputs.map((r) => r.tag.name)).toEqual(["Lamp"]);
    expect(layout.unwired).toEqual([]);
  });
});

describe("wiringLayout", () => {
  it("places wired tags by terminal and lists the rest", () => {
    const tags = [
      tag("Stop", "BOOL", { isInput: true, address: "I0.5" }),
      tag("Start", "BOOL", { isInput: true, address: "I0.0" }),
      tag("Level", "INT", { isInput: true, address: "IW66" }),
      tag("Spare", "BOOL", { isInput: true, address: "M0.0" }),
      tag("Motor", "BOOL", { isOutput: true, address: "Q0.1" }),
      tag("Lamp", "BOOL", { isOutput: true }),
      tag("Memo", "BOOL", { address: "M0.1" }),
    ];
    const layout = wiringLayout(tags);
    expect(layout.inputs.map((r) => [r.tag.name, r.terminal, r.y])).toEqual([
      ["Start", "I0.0", 78],
      ["Stop", "I0.5", 130],
      ["Level", "IW66", 182],
    ]);
    expect(layout.outputs.map((r) => [r.tag.name, r.terminal])).toEqual([["Motor", "Q0.1"]]);
    expect(layout.unwired.map((t) => t.name)).toEqual(["Spare", "Lamp"]);
    expect(layout.height).toBe(60 + 52 * 3 + 44);
    expect(layout.railEnd).toBe(layout.height - 14);
  });

  it("keeps one row of height with nothing wired", () => {
    expect(wiringLayout([]).height).toBe(156);
  });

  it.each([
    [tag("A", "BOOL", { value: 1 }), true],
    [tag("A", "BOOL", { value: 2 }), false],
    [tag("A", "INT", { value: -3 }), true],
    [tag("A", "INT", { value: 0 }), false],
  ])("circuitLive(%o) is %s", (given, live) => expect(circuitLive(given)).toBe(live));

  it("words the not-shown line by count", () => {
    expect(notShownText([])).toBeNull();
    expect(notShownText(["Lamp"])).toBe(
      "Not shown: Lamp, it has no terminal address, so it lives in memory rather than on a screw.",
    );
    expect(notShownText(["Lamp", "Horn"])).toBe(
      "Not shown: Lamp, Horn, they have no terminal address, so they live in memory rather than on a screw.",
    );
  });
});

describe("wiringSqueeze", () => {
  it.each([
    ["a panel as wide as the drawing", 400, 1, 1],
    ["a wider panel", 900, 1, 1],
    ["the docked panel's 224 px", 224, 1, 0.56],
    ["a panel too narrow even squeezed", 120, 1, 0.55],
    ["224 px at 150 %", 224, 1.5, 0.55],
    ["450 px at 150 %", 450, 1.5, 0.75],
  ])("%s", (_, width, zoom, squeeze) => expect(wiringSqueeze(width, zoom)).toBeCloseTo(squeeze));
});

describe("timers and counters", () => {
  it.each([
    [tag("T1", "TIMER", { acc: 1500, preset: 5000 }), "1.5 / 5.0 s", 0.3],
    [tag("T2", "TIMER", { acc: 9000, preset: 5000 }), "9.0 / 5.0 s", 1],
    [tag("T3", "TIMER", { acc: 200, preset: 0 }), "0.2 / 0.0 s", 0],
    [tag("C1", "COUNTER", { acc: 3, preset: 10 }), "3 / 10", 0.3],
    [tag("C2", "COUNTER", { acc: -2, preset: 10 }), "-2 / 10", 0],
  ])("%o reads %s", (given, text, fraction) => {
    expect(timerCounterText(given)).toBe(text);
    expect(presetFraction(given)).toBeCloseTo(fraction);
  });
});

describe("step schedules", () => {
  it("brings the online steps due at the running sums", () => {
    expect(onlineSchedule).toEqual({ due: [340, 860, 1320, 1700, 2000], finished: 2220, done: 2900 });
  });

  it.each([
    ["download", 4100, 4360, 5100],
    ["upload", 2240, 2500, 3240],
  ] as const)("%s ends at %i, finishes at %i, is done at %i", (kind, last, finished, done) => {
    const schedule = transferSchedule(kind);
    expect(schedule.due.at(-1)).toBe(last);
    expect([schedule.finished, schedule.done]).toEqual([finished, done]);
  });
});

describe("inputDrive", () => {
  const tags = [
    tag("Start", "BOOL", { isInput: true }),
    tag("Stop", "BOOL", { isInput: true, device: "PUSHBUTTON_NC" }),
    tag("Auto", "BOOL", { isInput: true, device: "SELECTOR" }),
    tag("Level", "INT", { isInput: true }),
    tag("Motor", "BOOL", { isOutput: true }),
  ];
  it.each([
    ["Start", { name: "Start", kind: "hold" }],
    ["Stop", { name: "Stop", kind: "hold" }],
    ["Auto", { name: "Auto", kind: "toggle" }],
    ["Auto.DN", { name: "Auto", kind: "toggle" }],
    ["Level", { name: "Level", kind: "toggle" }],
    ["Motor", null],
    ["Missing", null],
  ])("%s drives %o", (text, drive) => expect(inputDrive(text, tags)).toEqual(drive));
});
