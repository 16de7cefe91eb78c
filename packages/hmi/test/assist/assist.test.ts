import { describe, expect, it } from "vitest";
import type { LadderTag } from "@kirv/ladder";
import {
  applyScreenResult,
  isVagueRequest,
  layoutFromTagTable,
  newApplication,
  NO_TAGS_TO_LAY_OUT,
  screenContext,
  type HmiApplication,
  type HmiWidget,
  type ScreenContext,
} from "../../src/index";

const tag = (name: string, type: LadderTag["type"], more: Partial<LadderTag> = {}): LadderTag => ({
  name,
  type,
  value: 0,
  ...more,
});
const ctx = (plcTags: LadderTag[], width = 800, height = 480): ScreenContext => ({
  plcTags,
  hmiTags: [],
  size: { width, height },
  widgets: [],
  slugs: [],
  alarms: [],
  mode: "replace",
});
const at = (w: HmiWidget) => [w.rect.x, w.rect.y, w.rect.w, w.rect.h];
const inputs = (n: number) => Array.from({ length: n }, (_, i) => tag(`In_${i}`, "BOOL", { isInput: true }));

describe("layoutFromTagTable", () => {
  it("lays an 800 x 480 panel out in three 250 px columns of nine 34 px slots", () => {
    const r = layoutFromTagTable(ctx(inputs(27)), () => 1000);
    const buttons = r.widgets.filter((w) => w.kind === "button");
    expect(buttons).toHaveLength(27);
    expect([...new Set(buttons.map((b) => b.rect.x - 125))]).toEqual([12, 274, 536]);
    expect(buttons.slice(0, 9).map((b) => b.rect.y)).toEqual([84, 126, 168, 210, 252, 294, 336, 378, 420]);
    expect(r.problems).toEqual([]);
    expect(r.background).toBe("#E8EAEC");
    // Title and banner first; ids "d", the time and a running count in base 36; z counts up from 1.
    expect(at(r.widgets[0] as HmiWidget)).toEqual([12, 10, 360, 22]);
    expect(r.widgets[1]).toMatchObject({ kind: "alarmBanner", rect: { x: 12, y: 38, w: 776, h: 30 } });
    expect(r.widgets.slice(0, 3).map((w) => [w.id, w.z])).toEqual([
      ["drs0", 1],
      ["drs1", 2],
      ["drs2", 3],
    ]);
  });

  it("leaves off what a 480 x 272 panel cannot hold and says how many", () => {
    const r = layoutFromTagTable(ctx(inputs(40), 480, 272));
    const buttons = r.widgets.filter((w) => w.kind === "button");
    expect(buttons).toHaveLength(8);
    expect(buttons.map((b) => [b.rect.x, b.rect.y, b.rect.w])).toEqual([
      [87, 84, 75],
      [87, 126, 75],
      [87, 168, 75],
      [87, 210, 75],
      [249, 84, 75],
      [249, 126, 75],
      [249, 168, 75],
      [249, 210, 75],
    ]);
    expect(r.problems).toEqual([
      "32 tags did not fit on a 480 by 272 panel and were left off. A larger panel, or a second screen, would hold them.",
    ]);
    expect(r.notes).toBe("Laid out from the tag table: 8 controls, 0 indicators, 0 values, 0 timers.");
  });

  it("gives each kind of tag its control, bound to the right member", () => {
    const r = layoutFromTagTable(
      ctx([
        tag("T1", "TIMER", { preset: 5000 }),
        tag("Level", "INT", { comment: "Tank level" }),
        tag("Motor", "BOOL", { isOutput: true }),
        tag("Stop_PB", "BOOL", { isInput: true, device: "PUSHBUTTON_NC" }),
        tag("C1", "COUNTER"),
        tag("Start_PB", "BOOL", { isInput: true }),
        tag("T2", "TIMER"),
      ]),
    );
    const controls = r.widgets.slice(2).filter((w) => w.kind !== "text");
    const summary = controls.map((w) => [w.kind, w.value?.kind === "plc" ? w.value.tag : null, w.rect.y]);
    // Inputs first, then indicators, then values, then timers, in table order within each.
    expect(summary).toEqual([
      ["button", null, 84],
      ["button", null, 126],
      ["lamp", "Motor", 168],
      ["numeric", "Level", 210],
      ["numeric", "C1.ACC", 252],
      ["bar", "T1.ACC", 294],
      ["lamp", "T1.DN", 294],
      ["bar", "T2.ACC", 346],
      ["lamp", "T2.DN", 346],
    ]);
    const write = (w: HmiWidget | undefined, key: "onPress" | "onRelease") => {
      const a = w?.[key]?.[0];
      return a?.kind === "setTag" && a.value.kind === "const" ? [a.target.tag, a.value.value] : null;
    };
    const [stop, start] = controls;
    // A normally closed stop writes 0 on press and 1 on release.
    expect([write(stop, "onPress"), write(stop, "onRelease")]).toEqual([
      ["Stop_PB", 0],
      ["Stop_PB", 1],
    ]);
    expect([write(start, "onPress"), write(start, "onRelease")]).toEqual([
      ["Start_PB", 1],
      ["Start_PB", 0],
    ]);
    expect(controls.filter((w) => w.kind === "bar").map((w) => w.max)).toEqual([5000, 1000]);
    expect(controls[2]?.animations?.[0]).toMatchObject({ when: { kind: "plc", tag: "Motor" }, fill: "#3FBFB5" });
    expect(r.widgets.find((w) => w.kind === "text" && w.rect.y === 218)?.text).toBe("Tank level");
    expect(r.notes).toBe("Laid out from the tag table: 2 controls, 1 indicators, 2 values, 2 timers.");
  });

  it("draws nothing without controller tags", () => {
    expect(layoutFromTagTable(ctx([]))).toEqual({
      widgets: [],
      hmiTags: [],
      alarms: [],
      notes: "Nothing to draw.",
      problems: [NO_TAGS_TO_LAY_OUT],
    });
  });
});

describe("isVagueRequest", () => {
  it.each([
    ["make a screen", true],
    ["   short   ", true],
    ["build me a screen for the line", true],
    ["build me a nice screen for the filling line", false],
    ["give me something for the filler", true],
    ["A conveyor with start and stop buttons and a running lamp", false],
    ["Draw the tank with its level bar, the inlet valve, the pump and the hi alarm", false],
    ["An overview of the whole machine please", false],
  ])("%s: %s", (request, vague) => {
    expect(isVagueRequest(request)).toBe(vague);
  });
});

describe("applyScreenResult", () => {
  const w = (id: string): HmiWidget => ({ id, kind: "rect", rect: { x: 0, y: 0, w: 10, h: 10 } });
  const base = (): HmiApplication => {
    const app = newApplication("A", { width: 480, height: 272 });
    const first = app.screens[0] as HmiApplication["screens"][number];
    return {
      ...app,
      screens: [
        { ...first, widgets: [w("old")] },
        { ...first, id: "other", slug: "other", widgets: [w("keep")] },
      ],
      tags: [{ name: "Setpoint", type: "INT", value: 1 }],
      alarms: [
        {
          id: "a1",
          target: { source: "plc", tag: "X" },
          condition: "digital",
          priority: "low",
          message: "X",
          enabled: true,
        },
      ],
    };
  };
  const result = {
    widgets: [w("new")],
    hmiTags: [
      { name: "Setpoint", type: "BOOL" as const, value: 0 },
      { name: "Mode", type: "INT" as const, value: 0 },
    ],
    alarms: [
      {
        id: "a1",
        target: { source: "plc" as const, tag: "Y" },
        condition: "hi" as const,
        priority: "high" as const,
        message: "Y",
        enabled: true,
      },
      {
        id: "a2",
        target: { source: "plc" as const, tag: "Z" },
        condition: "lo" as const,
        priority: "high" as const,
        message: "Z",
        enabled: true,
      },
    ],
    background: "#E8EAEC",
  };

  it.each([
    ["replace", ["new"]],
    ["extend", ["old", "new"]],
  ] as const)("%s puts the widgets on the current screen only", (mode, ids) => {
    const app = base();
    const screenId = app.screens[0]?.id as string;
    const next = applyScreenResult(app, screenId, result, mode);
    expect(next.screens[0]?.widgets.map((x) => x.id)).toEqual(ids);
    expect(next.screens[0]?.background).toBe("#E8EAEC");
    expect(next.screens[1]).toBe(app.screens[1]);
    // Tags the application has by name and alarms it has by id stay as they were.
    expect(next.tags.map((t) => [t.name, t.type])).toEqual([
      ["Setpoint", "INT"],
      ["Mode", "INT"],
    ]);
    expect(next.alarms.map((a) => [a.id, a.target.tag])).toEqual([
      ["a1", "X"],
      ["a2", "Z"],
    ]);
  });

  it("keeps the background when the result gives none, and empties the screen on an empty replace", () => {
    const app = base();
    const screenId = app.screens[0]?.id as string;
    const next = applyScreenResult(app, screenId, { widgets: [], hmiTags: [], alarms: [] }, "replace");
    expect(next.screens[0]?.widgets).toEqual([]);
    expect(next.screens[0]?.background).toBe(app.screens[0]?.background);
  });

  it("builds the context of the current screen", () => {
    const app = base();
    const c = screenContext(app, app.screens[1]?.id ?? null, [tag("A", "BOOL")], "extend");
    expect(c).toMatchObject({
      size: { width: 480, height: 272 },
      mode: "extend",
      slugs: [app.screens[0]?.slug, "other"],
    });
    expect(c.widgets.map((x) => x.id)).toEqual(["keep"]);
    expect(screenContext(app, "gone", [], "replace").widgets).toEqual([]);
  });
});
