import { describe, expect, it } from "vitest";
import {
  type LadderTag,
  ControllerModel,
  addressAdvice,
  addressOfTerminal,
  areaFor,
  formatAddress,
  nextFreeAddress,
  parseAddress,
  terminalOf,
} from "../../src/index";
import { tag } from "../support/build";

describe("parseAddress and formatAddress", () => {
  it.each([
    [" i00.3 ", { kind: "bit", area: "I", byte: 0, bit: 3 }, "I0.3"],
    ["q1.5", { kind: "bit", area: "Q", byte: 1, bit: 5 }, "Q1.5"],
    ["M127.7", { kind: "bit", area: "M", byte: 127, bit: 7 }, "M127.7"],
    ["iw064", { kind: "word", area: "IW", word: 64 }, "IW64"],
    ["MW2", { kind: "word", area: "MW", word: 2 }, "MW2"],
    ["t07", { kind: "index", area: "T", index: 7 }, "T7"],
    ["C300", { kind: "index", area: "C", index: 300 }, "C300"],
  ])("%j parses and prints canonically", (text, parsed, canonical) => {
    const a = parseAddress(text);
    expect(a).toEqual(parsed);
    expect(formatAddress(a!)).toBe(canonical);
  });

  it.each(["", "   ", "I0.8", "I0.07", "I0", "MW3", "X5", "IW", "T", "I0.1.2", "QW-2"])("%j does not parse", (text) => {
    expect(parseAddress(text)).toBeUndefined();
  });
});

describe("areaFor", () => {
  it.each([
    [tag("t", "TIMER", { isInput: true }), "T"],
    [tag("c", "COUNTER"), "C"],
    [tag("i", "INT", { isInput: true }), "IW"],
    [tag("o", "INT", { isOutput: true }), "QW"],
    [tag("m", "INT"), "MW"],
    [tag("b", "BOOL", { isInput: true, isOutput: true }), "I"],
    [tag("q", "BOOL", { isOutput: true }), "Q"],
    [tag("x", "BOOL"), "M"],
  ])("%o belongs in %s", (t, area) => {
    expect(areaFor(t)).toBe(area);
  });
});

describe("addressAdvice", () => {
  const input = tag("Start", "BOOL", { isInput: true });
  const output = tag("Lamp", "BOOL", { isOutput: true });
  const internal = tag("Flag");
  const general =
    "Not an address this controller knows. Use I0.0 for an input, Q0.0 for an output, M0.0 for an internal bit, T0 for a timer, C0 for a counter.";

  it.each<[string, LadderTag, string | undefined]>([
    ["", input, undefined],
    ["  ", input, undefined],
    [
      "I0.8",
      input,
      "Bits run 0 to 7. After I0.7 comes I1.0, not I0.8, the number after the dot is the bit inside the byte.",
    ],
    [
      "I0.07",
      input,
      "Bits run 0 to 7. After I0.7 comes I1.0, not I0.8, the number after the dot is the bit inside the byte.",
    ],
    [
      "MW3",
      tag("n", "INT"),
      "A word is two bytes, so word addresses step by two: MW0, MW2, MW4. MW1 would overlap MW0.",
    ],
    ["X5", input, general],
    ["I0", input, general],
    ["I1.0", input, "This CPU has 8 digital inputs, I0.0 to I0.7. I1.0 would need an expansion module."],
    ["q0.6", output, "This CPU has 6 digital outputs, Q0.0 to Q0.5. Q0.6 would need an expansion module."],
    ["I1.0", internal, "I1.0 is a digital input. An internal bit is addressed M0.0 upwards."],
    ["M4.2", output, undefined],
    ["M4.2", input, undefined],
    ["Q0.1", internal, "Q0.1 is a digital output. An internal bit is addressed M0.0 upwards."],
    [
      "MW0",
      tag("Level", "INT", { isInput: true }),
      "MW0 is an internal memory word. An analog input is addressed by word: IW64 or IW66.",
    ],
    ["IW64", tag("Speed", "INT", { isOutput: true }), "IW64 is an analog input. The analog output is QW80."],
    [
      "I0.0",
      tag("n", "INT"),
      "I0.0 is a digital input. An internal number is addressed MW0, MW2, MW4, words step by two.",
    ],
    ["C0", tag("T1", "TIMER"), "C0 is a counter. A timer is addressed T0, T1, and so on."],
    ["T0", tag("C1", "COUNTER"), "T0 is a timer. A counter is addressed C0, C1, and so on."],
    ["Q0.0", input, "Q0.0 is a digital output. An input is addressed I0.0 upwards, or M0.0 if it is internal."],
    ["I0.0", output, "I0.0 is a digital input. An output is addressed Q0.0 upwards, or M0.0 if it is internal."],
    ["IW70", tag("Level", "INT", { isInput: true }), undefined],
    ["T999", tag("T1", "TIMER"), undefined],
    ["M200.0", internal, undefined],
  ])("%j for %o", (text, t, advice) => {
    expect(addressAdvice(text, t, [t])).toBe(advice);
  });

  it("names the other tag when two share a terminal, however the address was typed", () => {
    const other = tag("Stop", "BOOL", { isInput: true, address: "i0.1" });
    expect(addressAdvice("I0.1 ", input, [other, input])).toBe(
      'I0.1 is already used by "Stop". Two tags cannot share one terminal.',
    );
    expect(addressAdvice("I0.1", { ...other, address: "I0.1" }, [other])).toBeUndefined();
  });
});

describe("nextFreeAddress", () => {
  const inputs = Array.from({ length: 8 }, (_, i) => tag(`In${i}`, "BOOL", { isInput: true, address: `I0.${i}` }));

  it("gives the empty text when the area is full and M0.0 to a first internal bit", () => {
    expect(nextFreeAddress(tag("New", "BOOL", { isInput: true }), inputs)).toBe("");
    expect(nextFreeAddress(tag("New"), inputs)).toBe("M0.0");
  });

  it.each([
    [
      tag("New", "BOOL", { isInput: true }),
      [tag("a", "BOOL", { address: "i0.0" }), tag("b", "BOOL", { address: "I00.1" })],
      "I0.2",
    ],
    [tag("New", "INT", { isInput: true }), [tag("a", "INT", { address: "IW64" })], "IW66"],
    [tag("New", "INT", { isOutput: true }), [tag("a", "INT", { address: "QW80" })], ""],
    [tag("New", "INT"), [tag("a", "INT", { address: "MW0" })], "MW2"],
    [tag("New", "TIMER"), [tag("a", "TIMER", { address: "T0" }), tag("b", "TIMER", { address: "T2" })], "T1"],
    [tag("New", "COUNTER"), [], "C0"],
    [
      tag("New"),
      Array.from({ length: 9 }, (_, i) => tag(`m${i}`, "BOOL", { address: `M${Math.floor(i / 8)}.${i % 8}` })),
      "M1.1",
    ],
    [tag("New", "BOOL", { address: "I0.0" }), [tag("New", "BOOL", { address: "I0.0", isInput: true })], "M0.0"],
  ])("%o among %o gets %j", (t, tags, expected) => {
    expect(nextFreeAddress(t, tags)).toBe(expected);
  });
});

describe("terminals", () => {
  it.each([
    ["I0.0", { strip: "in", index: 0 }],
    ["I0.7", { strip: "in", index: 7 }],
    ["IW64", { strip: "in", index: 8 }],
    ["IW66", { strip: "in", index: 9 }],
    ["Q0.5", { strip: "out", index: 5 }],
    ["QW80", { strip: "out", index: 6 }],
    ["QW82", undefined],
    ["IW68", undefined],
    ["I1.0", undefined],
    ["Q0.6", undefined],
    ["M0.0", undefined],
    ["T0", undefined],
    ["junk", undefined],
  ])("%s sits at %o", (address, position) => {
    expect(terminalOf(address)).toEqual(position);
  });

  it("maps every terminal back to the address that sits there", () => {
    const strips = [
      ["in", ControllerModel.digitalInputs + ControllerModel.analogInputs],
      ["out", ControllerModel.digitalOutputs + ControllerModel.analogOutputs],
    ] as const;
    for (const [strip, count] of strips) {
      for (let index = 0; index < count; index++) {
        expect(terminalOf(addressOfTerminal(strip, index))).toEqual({ strip, index });
      }
    }
    expect(addressOfTerminal("in", 9)).toBe("IW66");
    expect(addressOfTerminal("out", 6)).toBe("QW80");
  });
});
