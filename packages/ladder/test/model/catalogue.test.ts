import { describe, expect, it } from "vitest";
import {
  defaultDevice,
  deviceLabels,
  inputDevices,
  instructionByType,
  instructionCatalogue,
  outputDevices,
  routinesOf,
} from "../../src/index";
import { program, rung } from "../support/build";

describe("instruction catalogue", () => {
  it("holds the 23 instructions in catalogue order with their sides", () => {
    expect(instructionCatalogue.map((d) => d.type).join(" ")).toBe(
      "XIC XIO ONS OTE OTL OTU TON TOF CTU CTD RES EQU NEQ GRT LES GEQ LEQ JSR MOV ADD SUB MUL DIV",
    );
    const inputs = instructionCatalogue.filter((d) => d.side === "input").map((d) => d.type);
    expect(inputs).toEqual(["XIC", "XIO", "ONS", "EQU", "NEQ", "GRT", "LES", "GEQ", "LEQ"]);
  });

  it.each([
    ["TON", { needsPreset: true }, "Timer/Counter", "Timer On"],
    ["GEQ", { needsOperand: true }, "Compare", "Greater or Equal"],
    ["MOV", { needsDest: true }, "Move/Math", "Move"],
    ["DIV", { needsOperand: true, needsDest: true }, "Move/Math", "Divide"],
    ["JSR", {}, "Program", "Call routine"],
  ])("%s carries its flags, group and label", (type, flags, group, label) => {
    const def = instructionByType(type);
    expect(def).toMatchObject({ ...flags, group, label });
    for (const flag of ["needsPreset", "needsOperand", "needsDest"] as const) {
      expect(def?.[flag] ?? false).toBe((flags as Record<string, boolean>)[flag] ?? false);
    }
  });

  it("knows no type outside the catalogue, in any case", () => {
    expect(instructionByType("NOP")).toBeUndefined();
    expect(instructionByType("xic")).toBeUndefined();
    expect(instructionByType("DIV")?.help).toBe(
      "Divides the first value by the second. Dividing by zero is reported rather than written.",
    );
  });
});

describe("field devices", () => {
  it("offers inputs and outputs in menu order with their labels", () => {
    expect(inputDevices).toEqual(["PUSHBUTTON_NO", "PUSHBUTTON_NC", "SELECTOR", "SENSOR", "VALUE"]);
    expect(outputDevices).toEqual(["LAMP", "MOTOR", "VALUE"]);
    expect(deviceLabels.MOTOR).toBe("Motor / contactor");
  });

  it.each([
    [{ type: "INT", isOutput: true }, "VALUE"],
    [{ type: "BOOL", isOutput: true }, "LAMP"],
    [{ type: "BOOL" }, "PUSHBUTTON_NO"],
    [{ type: "TIMER", isInput: true }, "PUSHBUTTON_NO"],
  ] as const)("a tag %o behaves as %s", (t, device) => {
    expect(defaultDevice(t)).toBe(device);
  });
});

describe("routinesOf", () => {
  it("gives one Main routine of the rungs when routines are absent or empty", () => {
    const rungs = [rung("r1", [], [])];
    for (const p of [program([], rungs), program([], rungs, { routines: [] })]) {
      expect(routinesOf(p)).toEqual([{ id: "main", name: "Main", rungs }]);
    }
    expect(routinesOf({ name: "x", tags: [] } as never)[0]?.rungs).toEqual([]);
  });

  it("gives the program's routines when it has some, and a stable Main otherwise", () => {
    const routines = [{ id: "a", name: "A", rungs: [] }];
    expect(routinesOf(program([], [], { routines }))).toBe(routines);
    const p = program([], []);
    expect(routinesOf(p)).toBe(routinesOf(p));
  });
});
