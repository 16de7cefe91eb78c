import { describe, expect, it } from "vitest";
import { type Rung, initialEditing } from "@kirv/ladder";
import { samePower } from "./networkPower";
import type { CanvasView } from "./canvasTypes";

const rung: Rung = {
  id: "r1",
  branches: [[{ id: "e1", type: "XIC", tag: "Start" }], [{ id: "e2", type: "XIC", tag: "Motor" }]],
  outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
};

const view = (power: Record<string, boolean>, running = true): CanvasView => ({
  editing: initialEditing,
  running,
  elementPower: new Map(Object.entries(power).filter(([id]) => id !== "r1")),
  rungPower: new Map(Object.entries(power).filter(([id]) => id === "r1")),
});

describe("samePower", () => {
  const base = { r1: true, e1: true, e2: false, o1: true, elsewhere: false };
  it.each([
    ["only another network's power changed", { ...base, elsewhere: true }, true],
    ["the rung's power changed", { ...base, r1: false }, false],
    ["a branch leg's power changed", { ...base, e2: true }, false],
    ["the coil's power changed", { ...base, o1: false }, false],
  ])("%s", (_, next, same) => expect(samePower(view(base), view(next), rung)).toBe(same));

  it("redraws when the run starts or stops, and ignores power while stopped", () => {
    expect(samePower(view(base, false), view(base), rung)).toBe(false);
    expect(samePower(view(base, false), view({ ...base, r1: false }, false), rung)).toBe(true);
  });
});
