import { describe, expect, it } from "vitest";
import { workedExamples, type LadderProgram } from "@kirv/ladder";
import {
  HmiRuntime,
  newApplication,
  writesActions,
  type AlarmDef,
  type HmiApplication,
  type HmiWidget,
} from "../../src/index";

const example = (key: string): LadderProgram => {
  const found = workedExamples.find((e) => e.key === key);
  if (found === undefined) throw new Error(key);
  return found.program;
};
const sealIn = example("motor-seal-in");

const rect = { x: 0, y: 0, w: 96, h: 36 };
const button = (id: string, tag: string, device?: "PUSHBUTTON_NC"): HmiWidget => ({
  id,
  kind: "button",
  rect,
  ...writesActions("button", { name: tag, device }),
});

/** A runtime on a fake clock: each `tick` advances 100 ms. */
function harness(app: HmiApplication, program: LadderProgram | null = sealIn) {
  let now = 1_000_000;
  const screens: string[] = [];
  const rt = new HmiRuntime(app, program, { onGoToScreen: (slug) => screens.push(slug) });
  rt.start(now);
  return {
    rt,
    screens,
    tick: (n = 1) => {
      for (let i = 0; i < n; i++) rt.tick((now += 100));
    },
    now: () => now,
    plc: (tag: string) => rt.space.plc.get(tag),
    hmi: (tag: string) => rt.space.hmi.get(tag),
  };
}

describe("presses against the seal-in program", () => {
  const start = button("start", "Start_PB");
  const stop = button("stop", "Stop_PB", "PUSHBUTTON_NC");

  it("press and hold Start lights the motor and it stays; Stop drops it", () => {
    const h = harness(newApplication());
    h.tick();
    h.rt.press(start, h.now());
    h.tick(3);
    expect(h.plc("Motor")).toBe(1);
    h.rt.release(start, h.now());
    h.tick(3);
    expect(h.plc("Start_PB")).toBe(0);
    expect(h.plc("Motor")).toBe(1);

    h.rt.press(stop, h.now());
    expect(h.plc("Stop_PB")).toBe(0);
    h.tick(2);
    h.rt.release(stop, h.now());
    h.tick(2);
    expect(h.plc("Stop_PB")).toBe(1);
    expect(h.plc("Motor")).toBe(0);
  });

  it("a press and release between two ticks still acts once, then releases", () => {
    const h = harness(newApplication());
    h.tick();
    h.rt.press(start, h.now());
    h.rt.release(start, h.now());
    expect(h.plc("Start_PB")).toBe(1); // the release waits for a scan
    h.tick();
    expect(h.plc("Motor")).toBe(1);
    expect(h.plc("Start_PB")).toBe(0);
    h.tick(3);
    expect(h.plc("Motor")).toBe(1);
    expect(h.rt.liveTags.find((t) => t.name === "Start_PB")?.value).toBe(0);
  });

  it("a quick tap on the normally-closed Stop breaks the seal", () => {
    const h = harness(newApplication());
    h.rt.press(start, h.now());
    h.rt.release(start, h.now());
    h.tick(2);
    expect(h.plc("Motor")).toBe(1);
    h.rt.press(stop, h.now());
    h.rt.release(stop, h.now());
    h.tick(2);
    expect(h.plc("Motor")).toBe(0);
    expect(h.plc("Stop_PB")).toBe(1);
  });

  it("leaving a control runs its release actions only when it was pressed", () => {
    const app = { ...newApplication(), tags: [{ name: "Left", type: "INT" as const, value: 0 }] };
    const w: HmiWidget = {
      id: "b",
      kind: "button",
      rect,
      onRelease: [{ kind: "setTag", target: { source: "hmi", tag: "Left" }, value: { kind: "const", value: 5 } }],
    };
    const h = harness(app);
    h.rt.release(w, h.now()); // pointer passing over, never pressed
    h.tick();
    expect(h.hmi("Left")).toBe(0);
    h.rt.press(w, h.now());
    h.tick();
    h.rt.release(w, h.now());
    expect(h.hmi("Left")).toBe(5);
  });

  it("refuses presses the role does not allow, and everything while stopped", () => {
    const app = { ...newApplication(), role: "operate" as const };
    const h = harness(app);
    h.rt.press({ ...start, requiresRole: "supervise" }, h.now());
    expect(h.plc("Start_PB")).toBe(0);
    h.rt.press({ ...start, requiresRole: "operate" }, h.now());
    expect(h.plc("Start_PB")).toBe(1);

    h.rt.stop();
    h.rt.fire([{ kind: "setTag", target: { source: "plc", tag: "Start_PB" }, value: { kind: "const", value: 1 } }], 0);
    expect(h.plc("Start_PB")).toBe(0);
  });
});

describe("actions", () => {
  const app: HmiApplication = {
    ...newApplication(),
    tags: [
      { name: "Count", type: "INT", value: 3 },
      { name: "Zero", type: "INT", value: 0 },
    ],
  };

  it("toggleTag writes 0 over any non-zero value and 1 over 0; Writes on a toggle sets 1 and never writes 0", () => {
    const h = harness(app);
    h.rt.fire(
      [
        { kind: "toggleTag", target: { source: "hmi", tag: "Count" } },
        { kind: "toggleTag", target: { source: "hmi", tag: "Zero" } },
      ],
      h.now(),
    );
    expect([h.hmi("Count"), h.hmi("Zero")]).toEqual([0, 1]);

    const toggle: HmiWidget = { id: "t", kind: "toggle", rect, ...writesActions("toggle", { name: "Start_PB" }) };
    expect(toggle.onPress).toEqual([
      { kind: "setTag", target: { source: "plc", tag: "Start_PB" }, value: { kind: "const", value: 1 } },
    ]);
    expect(toggle.onRelease).toEqual([]);
    const seen: (number | null | undefined)[] = [];
    for (let i = 0; i < 3; i++) {
      h.rt.press(toggle, h.now());
      h.rt.release(toggle, h.now());
      h.tick();
      seen.push(h.plc("Start_PB"));
    }
    expect(seen).toEqual([1, 1, 1]);
  });

  it("applies actions in order on one working copy and keeps HMI values across ticks", () => {
    const h = harness(app);
    h.rt.fire(
      [
        { kind: "setTag", target: { source: "hmi", tag: "Zero" }, value: { kind: "const", value: 7 } },
        { kind: "setTag", target: { source: "hmi", tag: "Count" }, value: { kind: "expr", source: "{Zero} * 2" } },
        { kind: "setTag", target: { source: "plc", tag: "T1.DN" }, value: { kind: "const", value: 1 } },
        { kind: "setTag", target: { source: "plc", tag: "Missing" }, value: { kind: "const", value: 1 } },
        { kind: "setTag", target: { source: "hmi", tag: "Zero" }, value: { kind: "expr", source: "1 +" } },
        { kind: "goToScreen", slug: "pumps" },
        { kind: "shelveAlarm", alarm: "x" },
      ],
      h.now(),
    );
    expect(h.hmi("Count")).toBe(14);
    expect(h.hmi("Zero")).toBe(0);
    expect(h.screens).toEqual(["pumps"]);
    h.tick(2);
    expect(h.hmi("Count")).toBe(14);
    h.rt.stop();
    expect(h.hmi("Count")).toBe(3);
  });

  it("a recipe sets a timer's preset, and the scan then uses it", () => {
    const conveyor = example("conveyor-timer");
    const recipes = [
      { id: "rc1", name: "Short run", values: [{ target: { source: "plc" as const, tag: "RunTimer" }, value: 2000 }] },
      {
        id: "rc2",
        name: "By member",
        values: [{ target: { source: "plc" as const, tag: "RunTimer.PRE" }, value: 500 }],
      },
    ];
    const h = harness({ ...newApplication(), recipes }, conveyor);
    h.rt.fire([{ kind: "loadRecipe", recipe: "rc1" }], h.now());
    expect(h.rt.liveTags.find((t) => t.name === "RunTimer")?.preset).toBe(2000);
    h.rt.press(button("s", "Start_PB"), h.now());
    h.tick(2);
    h.rt.release(button("s", "Start_PB"), h.now());
    expect(h.plc("Conveyor")).toBe(1);
    h.tick(20);
    expect(h.plc("Conveyor")).toBe(0);

    h.rt.fire([{ kind: "loadRecipe", recipe: "rc2" }], h.now());
    h.rt.fire([{ kind: "loadRecipe", recipe: "nope" }], h.now());
    expect(h.rt.liveTags.find((t) => t.name === "RunTimer")?.preset).toBe(500);
  });
});

describe("the tag values each tick publishes", () => {
  it("timer members follow the scan, and a timer's own value takes its done flag", () => {
    const h = harness(newApplication(), example("conveyor-timer"));
    const acc = () => h.rt.context.tag("auto", "RunTimer.ACC");
    h.rt.press(button("s", "Start_PB"), h.now());
    h.tick();
    h.rt.release(button("s", "Start_PB"), h.now());
    const seen: (number | null | undefined)[] = [];
    for (let i = 0; i < 3; i++) {
      h.tick();
      seen.push(acc());
    }
    expect(seen).toEqual([200, 300, 400]);
    expect(h.rt.context.tag("plc", "RunTimer.ACC")).toBe(400);
    expect(h.rt.context.tag("hmi", "RunTimer.ACC")).toBeUndefined();
    // The done tick: the next scan gives the timer that value, the one after takes it back.
    let ticks = 0;
    while (h.plc("RunTimer") !== 1 && ticks++ < 200) h.tick();
    const timer = () => h.rt.liveTags.find((t) => t.name === "RunTimer");
    const steps: unknown[] = [];
    for (let i = 0; i < 3; i++) {
      h.tick();
      steps.push([timer()?.value, h.plc("RunTimer"), h.plc("Conveyor")]);
    }
    expect(steps).toEqual([
      [1, 0, 0],
      [0, 0, 0],
      [0, 0, 0],
    ]);
  });

  it("a press between ticks reaches the next scan once, and later ticks keep the scan's values", () => {
    const h = harness(newApplication());
    h.tick();
    h.rt.fire(
      [{ kind: "setTag", target: { source: "plc", tag: "Start_PB" }, value: { kind: "const", value: 1 } }],
      h.now(),
    );
    h.tick();
    expect(h.plc("Motor")).toBe(1);
    h.rt.fire(
      [{ kind: "setTag", target: { source: "plc", tag: "Start_PB" }, value: { kind: "const", value: 0 } }],
      h.now(),
    );
    h.tick(2);
    const value = (name: string) => h.rt.liveTags.find((t) => t.name === name)?.value;
    expect([value("Start_PB"), value("Motor"), h.plc("Start_PB"), h.plc("Motor")]).toEqual([0, 1, 0, 1]);
  });
});

describe("alarms in operate mode", () => {
  const alarm = (id: string, tag: string, priority: AlarmDef["priority"], extra: Partial<AlarmDef> = {}): AlarmDef => ({
    id,
    target: { source: "hmi", tag },
    condition: "digital",
    priority,
    message: `${id} message`,
    enabled: true,
    ...extra,
  });
  const app: HmiApplication = {
    ...newApplication(),
    tags: ["A", "B", "C"].map((name) => ({ name, type: "BOOL" as const, value: 0 })),
    alarms: [
      alarm("a", "A", "critical", { response: "Check the pump" }),
      alarm("b", "B", "low"),
      alarm("c", "C", "high"),
    ],
  };
  const set = (h: ReturnType<typeof harness>, tag: string, value: number) =>
    h.rt.fire([{ kind: "setTag", target: { source: "hmi", tag }, value: { kind: "const", value } }], h.now());

  it("orders outstanding alarms: needing acknowledgement, then priority, then newest", () => {
    const h = harness(app);
    set(h, "B", 1);
    h.tick();
    set(h, "C", 1);
    set(h, "A", 1);
    h.tick();
    h.rt.ackOne("a", h.now());
    expect(h.rt.outstanding().map((a) => [a.id, a.needsAck])).toEqual([
      ["c", true],
      ["b", true],
      ["a", false],
    ]);
    expect(h.rt.needsAckCount()).toBe(2);
    const summary: HmiWidget = { id: "s", kind: "alarmSummary", rect, config: { minPriority: "high" } };
    expect(h.rt.liveData(summary)?.alarms?.map((a) => a.id)).toEqual(["c", "a"]);
    const unacked: HmiWidget = { ...summary, config: { filter: "unacked" } };
    expect(h.rt.liveData(unacked)?.alarms?.map((a) => a.id)).toEqual(["c", "b"]);
  });

  it("a closed pop-up returns once its alarm has cleared, been acknowledged and is raised again", () => {
    const h = harness(app);
    set(h, "A", 1);
    h.tick();
    expect(h.rt.popped()).toEqual([
      expect.objectContaining({ id: "a", response: "Check the pump", priority: "critical" }),
    ]);
    h.rt.dismiss("a");
    expect(h.rt.popped()).toEqual([]);
    set(h, "A", 0);
    h.tick();
    expect(h.rt.popped()).toEqual([]); // RTN_UNACK, still closed
    h.rt.ackOne("a", h.now());
    h.tick();
    set(h, "A", 1);
    h.tick();
    expect(h.rt.popped().map((a) => a.id)).toEqual(["a"]);
  });

  it("keeps the same alarm lists while nothing changes, and new ones after a change", () => {
    const h = harness(app);
    set(h, "A", 1);
    h.tick();
    const outstanding = h.rt.outstanding();
    const popped = h.rt.popped();
    h.tick(2);
    expect(h.rt.outstanding()).toBe(outstanding);
    expect(h.rt.popped()).toBe(popped);
    const summary: HmiWidget = { id: "s", kind: "alarmSummary", rect };
    const live = h.rt.liveData(summary);
    h.tick();
    expect(h.rt.liveData(summary)).toBe(live);
    h.rt.dismiss("a");
    expect(h.rt.popped()).toEqual([]);
    h.rt.ackOne("a", h.now());
    expect(h.rt.outstanding()).not.toBe(outstanding);
    expect(h.rt.outstanding().map((a) => [a.id, a.state])).toEqual([["a", "ACK"]]);
    expect(h.rt.liveData(summary)?.alarms?.map((a) => [a.id, a.state])).toEqual([["a", "ACK"]]);
  });

  it("stopping resets tags and trend rings but keeps alarm states and recordings", () => {
    const withTrend: HmiApplication = {
      ...app,
      trends: [
        {
          id: "tr1",
          name: "Trend 1",
          span: 300,
          interval: 100,
          pens: [
            { id: "p1", target: { source: "hmi", tag: "A" }, colour: "#3FBFB5" },
            { id: "p2", target: { source: "hmi", tag: "B" }, colour: "#B4531A" },
          ],
        },
      ],
    };
    const h = harness(withTrend);
    set(h, "A", 1);
    h.tick(3);
    h.rt.fire([{ kind: "ackAll" }], h.now());
    const trend: HmiWidget = { id: "t", kind: "trend", rect };
    expect(h.rt.liveData(trend)?.samples).toHaveLength(3);
    expect(h.rt.liveData({ id: "x", kind: "xyChart", rect })?.xy).toEqual([
      { x: 1, y: 0 },
      { x: 1, y: 0 },
      { x: 1, y: 0 },
    ]);
    expect(h.rt.liveData({ id: "c", kind: "clock", rect })?.now).toBeGreaterThan(0);

    h.rt.stop();
    expect(h.hmi("A")).toBe(0);
    expect(h.rt.liveData(trend)?.samples).toEqual([]);
    expect(h.rt.liveData({ id: "c", kind: "clock", rect })).toEqual({});
    expect(h.rt.recorder("tr1")?.length).toBe(3);

    h.rt.start(h.now());
    set(h, "A", 1);
    h.tick();
    expect(h.rt.alarmRecords.get("a")).toMatchObject({ state: "ACK", count: 1 });
    set(h, "A", 0);
    h.tick();
    expect(h.rt.alarmRecords.get("a")?.state).toBe("NORMAL");
  });

  it("a new engine built on an earlier one keeps its alarm records and records on after its recording", () => {
    const withTrend: HmiApplication = {
      ...app,
      trends: [
        {
          id: "tr1",
          name: "Trend 1",
          span: 300,
          interval: 100,
          pens: [{ id: "p1", target: { source: "hmi", tag: "A" }, colour: "#3FBFB5" }],
        },
      ],
    };
    const first = harness(withTrend);
    set(first, "A", 1);
    first.tick(2);
    first.rt.fire([{ kind: "ackAll" }], first.now());
    const raised = first.rt.alarmRecords.get("a");
    first.rt.stop();

    const second = new HmiRuntime(withTrend, sealIn, { keepFrom: first.rt });
    second.start(first.now() + 1000);
    second.fire([{ kind: "setTag", target: { source: "hmi", tag: "A" }, value: { kind: "const", value: 1 } }], 0);
    second.tick(first.now() + 1100);
    expect(second.alarmRecords.get("a")).toEqual(raised);
    expect(second.recorder("tr1")?.length).toBe(3);
    const fresh = new HmiRuntime(withTrend, sealIn);
    expect([fresh.alarmRecords.size, fresh.recorder("tr1")]).toEqual([0, undefined]);
  });

  it("runs without a program and starts from the program's reset tags with presets", () => {
    const h = harness(app, null);
    set(h, "A", 1);
    h.tick();
    expect(h.rt.alarmRecords.get("a")?.state).toBe("UNACK");

    const conveyor = example("conveyor-timer");
    const rt = new HmiRuntime(newApplication(), conveyor);
    expect(rt.initialTags.find((t) => t.name === "RunTimer")).toMatchObject({ preset: 10000, acc: 0, dn: false });
    expect(rt.initialTags.find((t) => t.name === "Stop_PB")?.value).toBe(1);
  });
});
