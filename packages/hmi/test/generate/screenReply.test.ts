// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { LadderTag } from "@kirv/ladder";
import {
  extractFirstJsonObject,
  generateScreen,
  normaliseScreenReply,
  screenSystemPrompt,
  screenUserPrompt,
  TagIndex,
  type ScreenContext,
} from "../../src/index";

const tag = (name: string, type: LadderTag["type"], more: Partial<LadderTag> = {}): LadderTag => ({
  name,
  type,
  value: 0,
  ...more,
});
const plcTags = [
  tag("Motor_Run", "BOOL", { isOutput: true }),
  tag("Start_PB", "BOOL", { isInput: true, device: "PUSHBUTTON_NO" }),
  tag("PB_Stop", "BOOL", { isInput: true, device: "PUSHBUTTON_NC", comment: "Stop, wired NC" }),
  tag("Level", "INT"),
  tag("T1", "TIMER", { preset: 5000 }),
];
const ctx = (more: Partial<ScreenContext> = {}): ScreenContext => ({
  plcTags,
  hmiTags: [{ name: "Setpoint", type: "INT", value: 50 }],
  size: { width: 800, height: 480 },
  widgets: [],
  slugs: ["overview", "detail"],
  alarms: [],
  mode: "replace",
  ...more,
});

const GOOD = {
  background: "#E8EAEC",
  hmiTags: [{ name: "Jog", type: "bool", value: 0 }],
  widgets: [
    { kind: "alarmBanner", x: 0, y: 0, w: 800, h: 30 },
    {
      kind: "button",
      name: "Start",
      x: 8,
      y: 40,
      w: 96,
      h: 36,
      onPress: [{ kind: "setTag", source: "plc", tag: "Start_PB", value: { const: 1 } }],
      onRelease: [{ kind: "setTag", source: "plc", tag: "Start_PB", value: { const: 0 } }],
    },
    {
      kind: "lamp",
      name: "Running",
      x: 120,
      y: 40,
      w: 36,
      h: 36,
      value: { plc: "Motor_Run" },
      animations: [{ when: { expr: "{plc:Level} > 80" }, fill: "#D0342C" }],
    },
  ],
  alarms: [{ source: "plc", tag: "Level", condition: "HI", setpoint: 80, priority: "high", message: "Level high" }],
  notes: "A start button and a run lamp.",
};

describe("extractFirstJsonObject", () => {
  it.each([
    ["a good reply", JSON.stringify(GOOD), GOOD],
    [
      "prose and a fence around it",
      `Here is your screen:\n\`\`\`json\n${JSON.stringify(GOOD)}\n\`\`\`\nHope it helps {really}.`,
      GOOD,
    ],
    ["braces inside strings", 'x {"a": "}{\\"}", "b": {"c": 1}} {"second": 2}', { a: '}{"}', b: { c: 1 } }],
    ["junk", "I cannot draw screens, sorry.", undefined],
    ["an unclosed object", '{"widgets": [', undefined],
    ["a broken object", "{widgets: nope}", undefined],
  ])("%s", (_name, text, expected) => {
    expect(extractFirstJsonObject(text)).toEqual(expected);
  });
});

describe("TagIndex", () => {
  const index = new TagIndex([...plcTags, tag("MotorRun", "BOOL")], [{ name: "Setpoint" }]);
  it.each([
    ["plc", "Level", { name: "Level", repaired: false }],
    ["plc", "level", { name: "Level", repaired: true }],
    ["plc", "start-pb", { name: "Start_PB", repaired: true }],
    ["plc", "Motor_Run", { name: "Motor_Run", repaired: false }],
    ["plc", "motor_run", undefined],
    ["plc", "motorrun", undefined],
    ["plc", "T1.acc", { name: "T1.ACC", repaired: true }],
    ["plc", "T1.DN", { name: "T1.DN", repaired: false }],
    ["plc", "Level.ACC", undefined],
    ["plc", "T1.FOO", undefined],
    ["hmi", "set_point", { name: "Setpoint", repaired: true }],
    ["hmi", "Setpoint.PRE", undefined],
    ["hmi", "Level", undefined],
  ] as const)("%s %s", (source, name, expected) => {
    expect(index.resolve(source, name)).toEqual(expected);
  });
});

describe("screen prompts", () => {
  it("the system prompt has its 80 lines and names the model kinds", () => {
    const lines = screenSystemPrompt.split("\n");
    expect(lines).toHaveLength(80);
    expect(lines[18]).toMatch(/^ {2}kind is one of: .*button.*\.$/);
    expect(lines[79]).toBe("lay out an indicator for the E-stop's status and say so in notes.");
  });

  it("the user prompt lists the tags and, in extend mode, where the new objects go", () => {
    const existing = [{ id: "a", kind: "rect", rect: { x: 0, y: 0, w: 100, h: 200 } }];
    const text = screenUserPrompt(ctx({ widgets: existing, mode: "extend", alarms: [] }), "Add a tank.");
    expect(text).toContain('  PB_Stop (BOOL, input, PUSHBUTTON_NC, "Stop, wired NC")');
    expect(text).toContain("  T1 (TIMER, preset 5000)");
    expect(text).toContain("  Setpoint (INT)");
    expect(text).toContain("Screens a goToScreen may name: overview, detail.");
    expect(text).toContain("The screen already has 1 objects, occupying down to y=200.");
    expect(text).toContain("placed below y=208,");
    expect(text.endsWith("\n\nAdd a tank.")).toBe(true);
    const empty = screenUserPrompt(ctx({ plcTags: [], hmiTags: [], slugs: [] }), "Lay it out.");
    expect(empty).toContain("The controller program has no tags yet, so bind nothing to `plc`.");
    expect(empty).toContain("The screen is empty. Lay out the whole thing.");
  });
});

describe("normaliseScreenReply", () => {
  it("takes a good reply as it is, with nothing to report", () => {
    const got = normaliseScreenReply(extractFirstJsonObject(`Sure!\n${JSON.stringify(GOOD)}\nDone.`), ctx(), 1000);
    expect(got.problems).toEqual([]);
    expect(got.widgets.map((w) => w.kind)).toEqual(["alarmBanner", "button", "lamp"]);
    expect(got.widgets[2]?.value).toEqual({ kind: "plc", tag: "Motor_Run" });
    expect(got.widgets[2]?.animations?.[0]?.when).toEqual({ kind: "expr", source: "{plc:Level} > 80" });
    expect(got.hmiTags).toEqual([{ name: "Jog", type: "BOOL", value: 0 }]);
    expect(got.alarms).toMatchObject([{ target: { source: "plc", tag: "Level" }, condition: "hi", setpoint: 80 }]);
    expect(got.background).toBe("#E8EAEC");
    expect(new Set(got.widgets.map((w) => w.id)).size).toBe(3);
  });

  it.each([[undefined], [null], ["text"], [[1, 2]]])("refuses %j as no screen", (reply) => {
    expect(normaliseScreenReply(reply, ctx())).toEqual({
      widgets: [],
      hmiTags: [],
      alarms: [],
      problems: ["The model did not return a screen."],
    });
  });

  it("repairs near-miss names and drops what names nothing, reporting each", () => {
    const got = normaliseScreenReply(
      {
        hmiTags: [{ name: "Level" }, { name: "9bad" }],
        widgets: [
          { kind: "numeric", name: "A", value: { plc: "level" } },
          { kind: "numeric", name: "B", value: { plc: "Nope" } },
          { kind: "bar", name: "C", value: "T1.acc" },
          { kind: "text", name: "D", value: "Hello" },
          { kind: "lamp", name: "E", value: { expr: "{level} > 80" } },
          { kind: "lamp", name: "F", value: { expr: "{hmi:Nope} > 1 && {Gone}" } },
          { kind: "lamp", name: "G", value: { expr: "{Level} >" } },
          { kind: "hologram", name: "H" },
          { kind: "symbol", name: "I", symbol: "no-such-symbol" },
          {
            kind: "button",
            name: "Stop",
            onPress: [
              { kind: "setTag", tag: "PB_Stop", value: 1 },
              { kind: "setTag", tag: "T1.DN", value: 1 },
              { kind: "goToScreen", slug: "nowhere" },
            ],
            onRelease: [{ kind: "setTag", tag: "PB_Stop", value: 0 }],
          },
          { kind: "button", name: "Latch", onPress: [{ kind: "setTag", tag: "Start_PB", value: 1 }] },
        ],
      },
      ctx(),
    );
    const byName = new Map(got.widgets.map((w) => [w.name, w]));
    expect(byName.get("A")?.value).toEqual({ kind: "plc", tag: "Level" });
    expect(byName.get("B")?.value).toBeUndefined();
    expect(byName.get("C")?.value).toEqual({ kind: "plc", tag: "T1.ACC" });
    expect(byName.get("D")?.value).toEqual({ kind: "const", value: "Hello" });
    expect(byName.get("E")?.value).toEqual({ kind: "expr", source: "{Level} > 80" });
    expect(byName.get("F")?.value).toBeUndefined();
    expect(byName.get("G")?.value).toBeUndefined();
    expect(byName.has("H")).toBe(false);
    expect(byName.get("I")?.kind).toBe("rect");
    expect(byName.get("Stop")?.onPress).toEqual([
      { kind: "setTag", target: { source: "plc", tag: "PB_Stop" }, value: { kind: "const", value: 1 } },
    ]);
    expect(got.hmiTags).toEqual([]);
    expect(got.problems).toEqual([
      "The screen tried to declare Level, which the controller already has.",
      "A: level matched the tag Level.",
      "B was bound to Nope, which is not in the tag table. Left unbound.",
      "E: level matched the tag Level.",
      "F: the expression reads Nope, Gone, which are not tags. Left unbound.",
      'G: could not read the expression "{Level} >". Left unbound.',
      'Dropped an object of an unknown kind, "hologram".',
      'There is no symbol called "no-such-symbol", so I was drawn as a box.',
      "Stop writes to T1.DN, which is read only. Dropped.",
      "Stop navigates to a screen called nowhere, which does not exist.",
      "Stop writes 1 to PB_Stop, which is a normally closed button: pressing it would release the stop rather than apply it. It should write 0 on press and 1 on release.",
      "Latch writes 1 to Start_PB on press and never writes back, so the tag latches. Add a release action.",
    ]);
  });

  it("keeps every object on the glass and moves overlapping new ones below the old in extend mode", () => {
    const existing = [{ id: "a", kind: "rect", rect: { x: 0, y: 0, w: 400, h: 200 }, z: 4 }];
    const got = normaliseScreenReply(
      {
        widgets: [
          { kind: "rect", x: 10, y: 100, w: 50, h: 50 },
          { kind: "rect", x: 9000, y: 150, w: 5000, h: 2 },
        ],
      },
      ctx({ widgets: existing, mode: "extend" }),
    );
    expect(got.widgets.map((w) => [w.rect, w.z])).toEqual([
      [{ x: 10, y: 208, w: 50, h: 50 }, 5],
      [{ x: 0, y: 258, w: 800, h: 8 }, 6],
    ]);
    const full = normaliseScreenReply(
      { widgets: [{ kind: "rect", x: 10, y: 100, w: 50, h: 380 }] },
      ctx({ widgets: existing, mode: "extend" }),
    );
    expect(full.widgets[0]?.rect.y).toBe(100);
    expect(full.problems).toEqual([
      "The new objects overlap what was already on the screen, and there was no room below. Move them, or put them on a new screen.",
    ]);
  });

  it("runs nothing a hostile reply carries", () => {
    const got = normaliseScreenReply(
      {
        background: "url(javascript:alert(1))",
        widgets: [
          {
            kind: "symbol",
            name: "<img src=x onerror=alert(1)>",
            symbol: "no",
            fill: "red;background:url(https://x)",
            config: {
              svg: '<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"><rect width="1" height="1"/></svg>',
            },
          },
        ],
      },
      ctx(),
    );
    const w = got.widgets[0];
    expect(got.background).toBeUndefined();
    expect(w?.fill).toBeUndefined();
    expect(JSON.stringify(w?.config)).not.toMatch(/onload|alert/);
    expect(w?.config?.svg).toContain("<rect");
  });

  it("skips alarms that repeat an existing one or name no tag", () => {
    const existing = [
      {
        id: "x",
        target: { source: "plc" as const, tag: "Level" },
        condition: "hi" as const,
        priority: "high" as const,
        message: "m",
        enabled: true,
      },
    ];
    const got = normaliseScreenReply(
      {
        widgets: [],
        alarms: [
          { tag: "Level", condition: "hi" },
          { tag: "motor run", priority: "URGENT" },
          { tag: "Motor_Run", condition: "digital" },
          { tag: "Ghost" },
        ],
      },
      ctx({ alarms: existing }),
    );
    expect(got.alarms).toMatchObject([
      {
        target: { source: "plc", tag: "Motor_Run" },
        condition: "digital",
        priority: "medium",
        message: "Motor_Run alarm",
        trueIsAlarm: true,
      },
    ]);
    expect(got.problems).toEqual([
      "The model returned no objects.",
      "An alarm writes to Ghost, which is not in the tag table. Dropped.",
    ]);
  });
});

describe("generateScreen", () => {
  it.each([
    ["a good reply", JSON.stringify(GOOD), 3, []],
    ["prose around the JSON", `Here you go:\n${JSON.stringify(GOOD)}\nLet me know.`, 3, []],
    ["junk", "Sorry, I can only talk about ladder logic.", 0, ["The model did not return a screen."]],
  ])("reads %s", async (_name, text, count, problems) => {
    const seen: unknown[] = [];
    const got = await generateScreen("A start button and a run lamp.", ctx(), "qwen2.5-coder:14b", async (req) => {
      seen.push(req);
      return { text, model: "qwen2.5-coder:14b" };
    });
    expect(got.widgets).toHaveLength(count);
    expect(got.problems).toEqual(problems);
    expect(got.model).toBe("qwen2.5-coder:14b");
    expect(seen).toEqual([
      {
        system: screenSystemPrompt,
        prompt: screenUserPrompt(ctx(), "A start button and a run lamp."),
        model: "qwen2.5-coder:14b",
      },
    ]);
  });

  it("sends no model when none is chosen and passes a failed call on", async () => {
    let asked: object = {};
    await generateScreen("x", ctx(), null, async (req) => {
      asked = req;
      return { text: "{}", model: "m" };
    });
    expect(asked).not.toHaveProperty("model");
    await expect(
      generateScreen("x", ctx(), null, () => Promise.reject(new Error("HTTP error: refused"))),
    ).rejects.toThrow("HTTP error: refused");
  });
});
