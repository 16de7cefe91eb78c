// @vitest-environment jsdom
import { workedExamples } from "@kirv/ladder";
import { describe, expect, it } from "vitest";
import { HmiRuntime, repairApplication, repairMessage, ScreenView, type HmiApplication } from "../../src/index";

const rect = { x: 10, y: 10, w: 96, h: 36 };
const screenWith = (widgets: unknown) => ({ screens: [{ id: "s1", name: "Main", widgets }] });
const docWith = (extra: Record<string, unknown>) => ({ screens: [{ id: "s1", name: "Main", widgets: [] }], ...extra });
const sealIn = workedExamples.find((e) => e.key === "motor-seal-in")?.program ?? null;

/** Damaged documents with what the repaired one must hold. */
const cases: Array<[string, unknown, (doc: HmiApplication) => void]> = [
  ["alarms:[null]", docWith({ alarms: [null] }), (d) => expect(d.alarms).toEqual([])],
  ["trends:[null]", docWith({ trends: [null] }), (d) => expect(d.trends).toEqual([])],
  [
    "a widget without rect",
    screenWith([{ id: "w1", kind: "lamp" }]),
    (d) => expect(d.screens[0]?.widgets[0]?.rect).toEqual({ x: 0, y: 0, w: 32, h: 32 }),
  ],
  [
    "a rect with text in it",
    screenWith([{ id: "w1", kind: "rect", rect: { x: "a", y: 4, w: -3, h: 20 } }]),
    (d) => expect(d.screens[0]?.widgets[0]?.rect).toEqual({ x: 0, y: 4, w: 96, h: 20 }),
  ],
  [
    'widgets:[null,5,"x"]',
    screenWith([null, 5, "x", { id: "ok", kind: "rect", rect }]),
    (d) => expect(d.screens[0]?.widgets.map((w) => w.id)).toEqual(["ok"]),
  ],
  ["widgets not a list", screenWith({ a: 1 }), (d) => expect(d.screens[0]?.widgets).toEqual([])],
  ["a widget without a kind", screenWith([{ id: "w1", rect }]), (d) => expect(d.screens[0]?.widgets).toEqual([])],
  [
    "two widgets with one id, and one without",
    screenWith([
      { id: "a", kind: "rect", rect },
      { id: "a", kind: "rect", rect },
      { kind: "rect", rect },
    ]),
    (d) => expect(new Set(d.screens[0]?.widgets.map((w) => w.id)).size).toBe(3),
  ],
  [
    "connection:{protocol:{}}",
    docWith({ connection: { protocol: {}, pollMs: "x" } }),
    (d) => expect(d.connection).toEqual({ protocol: "simulated", pollMs: 250, timeoutMs: 3000 }),
  ],
  [
    "a connection with fields of the wrong type",
    docWith({ connection: { protocol: "s7", pollMs: 500, timeoutMs: 0, rack: "0", slot: 2, wordOrder: "middle" } }),
    (d) => expect(d.connection).toEqual({ protocol: "s7", pollMs: 500, timeoutMs: 3000, slot: 2 }),
  ],
  [
    "an alarm without priority",
    docWith({ alarms: [{ id: "a1", target: { source: "plc", tag: "Motor" }, condition: "digital", message: "M" }] }),
    (d) => expect(d.alarms[0]).toMatchObject({ id: "a1", priority: "medium", enabled: true, message: "M" }),
  ],
  [
    "an alarm without target or condition",
    docWith({ alarms: [{ id: "a1", priority: "high", condition: "sideways" }] }),
    (d) => expect(d.alarms[0]).toMatchObject({ target: { source: "plc", tag: "" }, condition: "digital" }),
  ],
  [
    "a trend without pens",
    docWith({ trends: [{ id: "t1", name: "T" }] }),
    (d) => expect(d.trends[0]).toEqual({ id: "t1", name: "T", pens: [], span: 300, interval: 1000 }),
  ],
  ["pens not a list", docWith({ trends: [{ id: "t1", pens: "Level" }] }), (d) => expect(d.trends[0]?.pens).toEqual([])],
  [
    "a pen without target, and one with a hostile colour",
    docWith({
      trends: [{ id: "t1", pens: [{ id: "p1" }, { id: "p2", target: { tag: "L" }, colour: "url(http://e/x)" }] }],
    }),
    (d) => {
      expect(d.trends[0]?.pens[0]).toMatchObject({ target: { source: "plc", tag: "" }, colour: "#3FBFB5" });
      expect(d.trends[0]?.pens[1]).toMatchObject({ target: { source: "plc", tag: "L" }, colour: "#B4531A" });
    },
  ],
  [
    "tags:[null,{}]",
    docWith({ tags: [null, {}, { name: "SP", type: "REAL", value: "3" }] }),
    (d) => expect(d.tags).toEqual([{ name: "SP", type: "INT", value: 0 }]),
  ],
  [
    "a widget with value:null",
    screenWith([{ id: "w1", kind: "numeric", rect, value: null }]),
    (d) => expect("value" in (d.screens[0]?.widgets[0] ?? {})).toBe(false),
  ],
  [
    "animations:[{}]",
    screenWith([
      { id: "w1", kind: "lamp", rect, animations: [{}, { when: { kind: "plc", tag: "M" }, fill: "expression(x)" }] },
    ]),
    (d) => expect(d.screens[0]?.widgets[0]?.animations).toEqual([{ id: "a2", when: { kind: "plc", tag: "M" } }]),
  ],
  [
    'onPress:"x"',
    screenWith([{ id: "w1", kind: "button", rect, onPress: "x", onRelease: [{ kind: "setTag" }, { kind: "ackAll" }] }]),
    (d) => {
      expect(d.screens[0]?.widgets[0]?.onPress).toEqual([]);
      expect(d.screens[0]?.widgets[0]?.onRelease).toEqual([{ kind: "ackAll" }]);
    },
  ],
  [
    "recipes:[{}]",
    docWith({ recipes: [{}, { id: "r", values: [null, { target: { tag: "SP" }, value: 4 }, { value: 1 }] }] }),
    (d) =>
      expect(d.recipes).toEqual([
        { id: "rc1", name: "Recipe 1", values: [] },
        { id: "r", name: "Recipe 2", values: [{ target: { source: "plc", tag: "SP" }, value: 4 }] },
      ]),
  ],
  [
    "faceplates:[{}]",
    docWith({ faceplates: [{}] }),
    (d) =>
      expect(d.faceplates).toEqual([
        { id: "fp1", name: "Faceplate 1", size: { width: 140, height: 90 }, params: [], widgets: [] },
      ]),
  ],
  [
    "a faceplate with damaged widgets and parameters",
    docWith({ faceplates: [{ id: "f", params: [null, { name: "Tag" }], widgets: [null, { id: "x", kind: "text" }] }] }),
    (d) => {
      expect(d.faceplates[0]?.params).toEqual([{ name: "Tag", kind: "tag" }]);
      expect(d.faceplates[0]?.widgets.map((w) => w.rect)).toEqual([{ x: 0, y: 0, w: 120, h: 24 }]);
    },
  ],
  [
    "colours that could load an address",
    screenWith([
      {
        id: "w1",
        kind: "statusStack",
        rect,
        fill: "url(http://e/a)",
        stroke: "red;background:url(x)",
        fillTo: "url(http://e/b)",
        config: { lamps: [{ colour: "url(http://e/c)", label: "F" }, 7] },
      },
    ]),
    (d) => {
      const w = d.screens[0]?.widgets[0];
      expect([w?.fill, w?.stroke, w?.fillTo]).toEqual([undefined, undefined, undefined]);
      expect(w?.config?.lamps).toEqual([{ label: "F" }]);
    },
  ],
  [
    "a screen background that is not a colour",
    { screens: [{ id: "s1", name: "M", background: "url(http://e/bg)" }] },
    (d) => expect(d.screens[0]?.background).toBe("#E8EAEC"),
  ],
  [
    "a role, style and priorities it does not know",
    docWith({ role: "admin", symbolStyle: 3, popupPriorities: ["critical", 7, "urgent"] }),
    (d) => {
      expect([d.role, "symbolStyle" in d, d.popupPriorities]).toEqual(["engineer", false, ["critical"]]);
    },
  ],
  [
    "a widget's keys of the wrong type",
    screenWith([
      {
        id: "w1",
        kind: "pipe",
        rect,
        text: 5,
        decimals: "2",
        text_: "bold",
        points: [{ x: 1, y: 2 }, null, { x: "a", y: 1 }],
        pipe: { bore: "wide", flowing: { kind: "plc" } },
        config: "x",
        faceplate: "f",
        requiresRole: "root",
      },
    ]),
    (d) =>
      expect(d.screens[0]?.widgets[0]).toEqual({ id: "w1", kind: "pipe", rect, points: [{ x: 1, y: 2 }], pipe: {} }),
  ],
];

describe("repairApplication", () => {
  it.each(cases)("repairs %s, says so, and every view can run it", (_name, raw, check) => {
    const { doc, notes } = repairApplication(raw, "Fallback");
    check(doc);
    expect(notes.length).toBeGreaterThan(0);
    expect(repairMessage(notes)).toMatch(/^Parts of this application could not be read and were repaired: .+\.$/);
    // The repaired document draws and runs.
    const host = document.createElement("div");
    for (const screen of doc.screens) new ScreenView(host).render({ screen, app: doc, ctx: null });
    const rt = new HmiRuntime(doc, sealIn, {});
    rt.start(0);
    rt.tick(100);
    expect(JSON.parse(JSON.stringify(doc))).toEqual(doc);
  });

  it("leaves a sound document as it is and says nothing", () => {
    const sound = {
      version: 1,
      name: "Line",
      defaultSize: { width: 800, height: 480 },
      screens: [
        {
          id: "s1",
          name: "Main",
          slug: "main",
          size: { width: 800, height: 480 },
          background: "#E8EAEC",
          widgets: [
            { id: "w1", kind: "lamp", rect, value: { kind: "plc", tag: "Motor" }, fill: "transparent", custom: 1 },
            { id: "w2", kind: "button", rect, onPress: [{ kind: "goToScreen", slug: "main" }] },
          ],
        },
      ],
      homeSlug: "main",
      tags: [{ name: "SP", type: "INT", value: 3, comment: "set" }],
      alarms: [
        {
          id: "al1",
          target: { source: "plc", tag: "Motor" },
          condition: "hi",
          priority: "high",
          message: "Hot",
          enabled: false,
          setpoint: 80,
        },
      ],
      popupPriorities: [],
      trends: [
        {
          id: "tr1",
          name: "T",
          pens: [{ id: "p1", target: { source: "hmi", tag: "SP" }, colour: "#3FBFB5" }],
          span: 60,
          interval: 500,
        },
      ],
      faceplates: [],
      recipes: [],
      role: "operate",
      connection: { protocol: "modbus-tcp", pollMs: 250, timeoutMs: 3000, unitId: 1, wordOrder: "big" },
    };
    const { doc, notes } = repairApplication(sound, "F");
    expect(notes).toEqual([]);
    expect(repairMessage(notes)).toBeNull();
    expect(doc).toEqual(sound);
  });

  it("counts each kind of damage once, with how often it was met", () => {
    const { notes } = repairApplication(docWith({ alarms: [null, 3, {}] }), "F");
    expect(notes).toContain("alarms that could not be read, left out (2)");
    expect(notes).toContain("alarms without a tag, set to no tag (1)");
  });

  it("answers a fresh application for what has no screens", () => {
    for (const raw of [null, [1, 2], "text", { name: "Mine", screens: [] }, { screens: [null, 4] }]) {
      const { doc } = repairApplication(raw, "Fallback");
      expect(doc.screens).toHaveLength(1);
      expect(doc.screens[0]?.slug).toBe("overview");
    }
  });
});
