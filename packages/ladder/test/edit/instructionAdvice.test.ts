import { describe, expect, it } from "vitest";
import {
  declareAdvice,
  declareTag,
  instructionByType,
  outputPickerGroups,
  paletteTip,
  tagSuggestions,
} from "../../src/index";
import { el, program, tag } from "../support/build";

const tags = [tag("Start"), tag("T1", "TIMER", { preset: 3000 }), tag("C1", "COUNTER")];

describe("declare advice", () => {
  it.each([
    { name: "declared member", element: el("x", "XIC", "T1.DN") },
    { name: "declared tag", element: el("x", "XIC", "Start") },
    { name: "empty tag", element: el("x", "XIC", "  ") },
    { name: "a routine call", element: el("x", "JSR", "Fill") },
  ])("none for a $name", ({ element }) => {
    expect(declareAdvice(element, tags)).toBeNull();
  });

  it("an unknown contact is offered as an input, with every input device", () => {
    const advice = declareAdvice(el("x", "XIC", "Motor.Run"), tags);
    expect(advice?.base).toBe("Motor");
    expect(advice?.text).toBe("Add it to the tag table as an input and say what it is wired to.");
    expect(advice?.choices.map((c) => c.label)).toEqual([
      "Pushbutton (NO)",
      "Pushbutton (NC)",
      "Selector switch",
      "Sensor",
      "Analog value",
    ]);
    expect(advice?.choices.at(-1)?.tag).toEqual({ type: "INT", device: "VALUE", isInput: true });
  });

  it("an unknown coil is offered as an output", () => {
    const advice = declareAdvice(el("x", "OTE", "Lamp1"), tags);
    expect(advice?.text).toBe("Add it to the tag table as an output and say what it is wired to.");
    expect(advice?.choices.map((c) => [c.label, c.tag])).toEqual([
      ["Lamp", { type: "BOOL", device: "LAMP", isOutput: true }],
      ["Motor / contactor", { type: "BOOL", device: "MOTOR", isOutput: true }],
      ["Analog value", { type: "INT", device: "VALUE", isOutput: true }],
    ]);
  });

  it.each([
    { type: "TON", preset: 2500, word: "timer", tag: { type: "TIMER", preset: 2500 } },
    { type: "TOF", preset: undefined, word: "timer", tag: { type: "TIMER", preset: 5000 } },
    { type: "CTD", preset: undefined, word: "counter", tag: { type: "COUNTER", preset: 10 } },
  ])("an unknown $type is offered as a $word with its preset", ({ type, preset, word, tag: declared }) => {
    const advice = declareAdvice(el("x", type, "Delay", preset === undefined ? {} : { preset }), tags);
    expect(advice?.text).toBe(`Add it to the tag table as a ${word}.`);
    expect(advice?.choices).toEqual([{ label: `Add ${word} to the tag table`, tag: declared }]);
  });

  it("the chosen advice declares the base name once", () => {
    const advice = declareAdvice(el("x", "XIC", "Stop"), tags)!;
    const declared = declareTag(program(tags, []), "Stop", advice.choices[1]!.tag);
    expect(declared.tags.at(-1)).toMatchObject({ name: "Stop", type: "BOOL", device: "PUSHBUTTON_NC", isInput: true });
    expect(declareAdvice(el("x", "XIC", "Stop"), declared.tags)).toBeNull();
  });
});

describe("suggestions and the output picker", () => {
  it("suggests tags and the members of timers and counters", () => {
    expect(tagSuggestions(tags)).toEqual([
      { value: "Start" },
      { value: "T1" },
      { value: "T1.PRE", label: "preset, in milliseconds" },
      { value: "T1.ACC", label: "accumulated value" },
      { value: "T1.DN", label: "done bit" },
      { value: "C1" },
      { value: "C1.PRE", label: "preset count" },
      { value: "C1.ACC", label: "accumulated value" },
      { value: "C1.DN", label: "done bit" },
    ]);
  });

  it("offers only coil-side groups, without Compare or JSR", () => {
    const groups = outputPickerGroups();
    expect(groups.map((g) => g.group)).toEqual(["Bit", "Timer/Counter", "Move/Math"]);
    const types = groups.flatMap((g) => g.instructions.map((d) => d.type));
    expect(types).toEqual(["OTE", "OTL", "OTU", "TON", "TOF", "CTU", "CTD", "RES", "MOV", "ADD", "SUB", "MUL", "DIV"]);
  });
});

describe("palette tips", () => {
  it.each([
    { type: "XIC", pitfall: undefined, label: "XIC, Examine On", tail: "\n\nShortcut: A", topic: "instructions" },
    {
      type: "OTE",
      pitfall: "Two coils on one tag fight.",
      label: "OTE, Coil",
      tail: "\n\nWatch out: Two coils on one tag fight.\n\nShortcut: D",
      topic: "instructions",
    },
    { type: "TON", pitfall: undefined, label: "TON, Timer On", tail: "", topic: "members" },
  ])("$type: label, help, warning, shortcut and topic", ({ type, pitfall, label, tail, topic }) => {
    const tip = paletteTip(type, pitfall);
    const help = instructionByType(type)!.help;
    expect(tip).toEqual({ label, text: help + tail, topic });
  });
});
