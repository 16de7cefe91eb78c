import { writesActions, type HmiWidget } from "@kirv/hmi";
import { describe, expect, it } from "vitest";
import { animationPatch, bindingChoice, bindingFor, numberField, parseColour, writtenTag } from "./propertyEdits";

const widget = (patch: Partial<HmiWidget> = {}): HmiWidget => ({
  id: "w1",
  kind: "button",
  rect: { x: 0, y: 0, w: 10, h: 10 },
  ...patch,
});

describe("property edits", () => {
  it("reads numbers as typed, 0 otherwise", () => {
    expect([numberField("12.5"), numberField("abc"), numberField(""), numberField("-3")]).toEqual([12.5, 0, 0, -3]);
  });

  it("reads back the tag that Writes set, for buttons and toggles", () => {
    expect(writtenTag(widget(writesActions("button", { name: "Stop_PB", device: "PUSHBUTTON_NC" })))).toBe("Stop_PB");
    expect(writtenTag(widget(writesActions("toggle", { name: "Run" })))).toBe("Run");
    expect(writtenTag(widget({ onPress: [{ kind: "goToScreen", slug: "main" }] }))).toBeNull();
    expect(writtenTag(widget())).toBeNull();
  });

  it("round-trips the value choice for controller and HMI tags", () => {
    for (const choice of ["plc:Motor", "hmi:Setpoint", ""]) expect(bindingChoice(bindingFor(choice))).toBe(choice);
    expect(bindingFor("hmi:Setpoint")).toEqual({ kind: "hmi", tag: "Setpoint" });
    expect(bindingFor("expr")).toEqual({ kind: "expr", source: "{Tag} > 0" });
  });

  it("keeps the first animation's colour and clears every animation on an empty text", () => {
    const w = widget({
      animations: [
        { id: "x", when: { kind: "const", value: 1 }, fill: "#2E7D32" },
        { id: "y", when: { kind: "const", value: 0 } },
      ],
    });
    expect(animationPatch(w, "{Motor}")).toEqual({
      animations: [{ id: "a1", when: { kind: "expr", source: "{Motor}" }, fill: "#2E7D32" }],
    });
    expect(animationPatch(widget(), "{Motor}").animations?.[0]?.fill).toBe("#B4531A");
    expect(animationPatch(w, "  ")).toEqual({ animations: [] });
  });

  it.each([
    ["#abc", false, "#abc"],
    ["#A1B2C3", false, "#A1B2C3"],
    ["red", true, null],
    ["transparent", true, "transparent"],
    ["transparent", false, null],
    ["#abcd", false, null],
  ])("takes colour %s (transparent allowed %s) as %s", (text, allowed, out) => {
    expect(parseColour(text, allowed)).toBe(out);
  });
});
