import { describe, expect, it } from "vitest";
import {
  appearance,
  arcPath,
  buildTagSpace,
  createTagContext,
  expandFaceplate,
  fillTemplate,
  formatValue,
  fraction,
  priorityStyle,
  safeColour,
  screenDrawList,
  type FaceplateDef,
  type HmiWidget,
} from "../../src/index";

const rect = { x: 0, y: 0, w: 10, h: 10 };

describe("widget values", () => {
  it.each<[number | null, number | undefined, string | undefined, string]>([
    [null, 2, "bar", "--- bar"],
    [Number.NaN, 0, undefined, "---"],
    [3.14159, 2, "°C", "3.14 °C"],
    [2.5, undefined, "", "3"],
    [1, 9, undefined, "1.000000"],
    [1.26, -3, undefined, "1"],
  ])("formatValue(%s, %s, %s) is %s", (v, d, units, text) => {
    expect(formatValue(v, d, units)).toBe(text);
  });

  it.each<[number | null, number, number, number]>([
    [50, 0, 100, 0.5],
    [150, 0, 100, 1],
    [-5, 0, 100, 0],
    [5, 5, 5, 0],
    [6, 5, 5, 1],
    [null, 0, 100, 0],
  ])("fraction(%s, %s, %s) is %s", (v, min, max, f) => {
    expect(fraction(v, min, max)).toBe(f);
  });

  it("sets the large-arc flag only past 180 degrees", () => {
    expect(arcPath(50, 50, 40, 150, 390)).toMatch(/ 0 1 1 /);
    expect(arcPath(50, 50, 40, 150, 270)).toMatch(/ 0 0 1 /);
  });

  it("lets the last holding animation win per property, only in operate mode", () => {
    const ctx = createTagContext(buildTagSpace([], [{ name: "A", value: 1 }]));
    const w: HmiWidget = {
      id: "w",
      kind: "rect",
      rect,
      fill: "#111111",
      animations: [
        { id: "1", when: { kind: "hmi", tag: "A" }, fill: "#222222", stroke: "#333333" },
        { id: "2", when: { kind: "const", value: false }, fill: "#444444" },
        { id: "3", when: { kind: "expr", source: "{A} == 1" }, fill: "#555555", opacity: 0.5 },
        { id: "4", when: { kind: "expr", source: "1 +" }, hidden: true },
      ],
    };
    expect(appearance(w, ctx)).toEqual({ fill: "#555555", stroke: "#333333", opacity: 0.5, hidden: false });
    expect(appearance(w, null)).toEqual({ fill: "#111111", stroke: "#3A4550", opacity: 1, hidden: false });
  });

  it.each([
    ["#3FBFB5", "#3FBFB5"],
    [" transparent ", "transparent"],
    ["rgba(15, 26, 36, 0.5)", "rgba(15, 26, 36, 0.5)"],
    ["url(#g)", "#000"],
    ["red;background:url(x)", "#000"],
    [42, "#000"],
  ])("safeColour(%o) is %s", (value, colour) => {
    expect(safeColour(value, "#000")).toBe(colour);
  });

  it("falls back to medium colours for an unknown priority", () => {
    expect(priorityStyle("bogus")).toEqual(priorityStyle("medium"));
    expect(priorityStyle("critical").glyph).toBe("\u25B2\u25B2");
  });
});

describe("faceplates", () => {
  const def: FaceplateDef = {
    id: "fp1",
    name: "Pump",
    size: { width: 100, height: 50 },
    params: [
      { name: "Tag", kind: "tag" },
      { name: "Label", kind: "tag", default: "Pump" },
    ],
    widgets: [
      {
        id: "lamp",
        kind: "lamp",
        rect: { x: 10, y: 10, w: 20, h: 20 },
        z: 5,
        value: { kind: "plc", tag: "{{Tag}}_Run" },
      },
      {
        kind: "button",
        rect: { x: 50, y: 0, w: 50, h: 50 },
        text: "{{ Label }} start",
        onPress: [
          { kind: "setTag", target: { source: "plc", tag: "{{Tag}}_Start" }, value: { kind: "const", value: 1 } },
        ],
        animations: [{ id: "a1", when: { kind: "expr", source: "{ {{Tag}}_Fault }" }, fill: "#B4531A" }],
      } as unknown as HmiWidget,
    ],
  };
  const instance: HmiWidget = {
    id: "inst",
    kind: "faceplate",
    rect: { x: 200, y: 100, w: 200, h: 50 },
    z: 2,
    requiresRole: "operate",
    faceplate: { id: "fp1", args: { Tag: "P101", Label: "" } },
  };

  it.each([
    ["a {{Tag}} and {{ Other }}", { Tag: "P1" }, "a P1 and {{ Other }}"],
    ["{{Tag}}", { Tag: "" }, "{{Tag}}"],
    ["{{1bad}} {{constructor}}", {}, "{{1bad}} {{constructor}}"],
  ])("fillTemplate(%s)", (text, args, out) => {
    expect(fillTemplate(text, args)).toBe(out);
  });

  it("scales children, fills parameters and defaults, and ids them after the instance", () => {
    const { widgets, problem } = expandFaceplate(instance, [def]);
    expect(problem).toBeUndefined();
    expect(widgets.map((w) => [w.id, w.rect, w.z])).toEqual([
      ["inst:lamp", { x: 220, y: 110, w: 40, h: 20 }, 2.005],
      ["inst:1", { x: 300, y: 100, w: 100, h: 50 }, 2],
    ]);
    expect(widgets[0]?.value).toEqual({ kind: "plc", tag: "P101_Run" });
    expect(widgets[1]?.text).toBe("Pump start");
    expect(widgets[1]?.onPress?.[0]).toMatchObject({ target: { tag: "P101_Start" } });
    expect(widgets[1]?.animations?.[0]?.when).toEqual({ kind: "expr", source: "{ P101_Fault }" });
    expect(widgets.every((w) => w.locked === true && w.requiresRole === "operate")).toBe(true);
  });

  it.each([
    ["no faceplate chosen", { ...instance, faceplate: undefined }, "No faceplate chosen."],
    ["an unknown faceplate", { ...instance, faceplate: { id: "nope" } }, 'Faceplate "nope" is not in this document.'],
  ])("reports %s", (_, w, problem) => {
    expect(expandFaceplate(w as HmiWidget, [def])).toEqual({ widgets: [], problem });
  });

  it("refuses a faceplate inside a faceplate, and draws children before the screen's own widgets", () => {
    const nested = { ...def, widgets: [instance] };
    expect(expandFaceplate(instance, [nested]).problem).toBe(
      '"Pump" contains another faceplate, which is not expanded. Flatten it.',
    );
    const own: HmiWidget[] = [
      { id: "top", kind: "rect", rect, z: 9 },
      instance,
      { id: "bottom", kind: "rect", rect, z: -1 },
      { id: "broken", kind: "faceplate", rect },
      null as unknown as HmiWidget,
    ];
    expect(screenDrawList(own, [def]).map((w) => w.id)).toEqual(["inst:1", "inst:lamp", "bottom", "broken", "top"]);
  });
});
