import { describe, expect, it } from "vitest";
import { orderedTagIndexes, tagTableScale } from "../../src/index";
import { tag } from "../support/build";

describe("orderedTagIndexes", () => {
  const tags = [
    tag("Timer", "TIMER", { address: "T0" }),
    tag("Word", "INT", { address: "MW0" }),
    tag("b", "BOOL", { isInput: true, address: "I0.1" }),
    tag("Lamp", "BOOL", { isOutput: true, address: "Q0.0" }),
    tag("Count", "COUNTER", { address: "C0" }),
    tag("a", "BOOL", { isInput: true, address: "I0.0" }),
    tag("Speed", "INT", { isOutput: true, address: "QW80" }),
    tag("Memo", "BOOL", { address: "M0.0" }),
    tag("Level", "INT", { isInput: true, address: "IW64" }),
  ];
  const names = (order: "added" | "address" | "name") => orderedTagIndexes(tags, order).map((i) => tags[i]!.name);

  it("orders by area rank, then address", () => {
    expect(names("address")).toEqual(["a", "b", "Level", "Lamp", "Speed", "Memo", "Word", "Timer", "Count"]);
  });

  it("pads addresses so I1.0 follows I0.7 and M10.0 follows M2.0", () => {
    const more = [
      tag("m10", "BOOL", { address: "M10.0" }),
      tag("m2", "BOOL", { address: "M2.0" }),
      tag("none", "BOOL"),
    ];
    expect(orderedTagIndexes(more, "address")).toEqual([2, 1, 0]);
  });

  it("orders by name with the locale's comparison and keeps the added order otherwise", () => {
    expect(names("name")).toEqual(["a", "b", "Count", "Lamp", "Level", "Memo", "Speed", "Timer", "Word"]);
    expect(orderedTagIndexes(tags, "added")).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8]);
  });
});

describe("tagTableScale", () => {
  it.each([
    [860, 1],
    [430, 1],
    [344, 0.8],
    [100, 0.62],
  ])("a %i px panel scales by %f", (width, scale) => expect(tagTableScale(width)).toBeCloseTo(scale));
});
