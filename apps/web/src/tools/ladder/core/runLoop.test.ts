import { describe, expect, it } from "vitest";
import type { IdFlags, LadderProgram, LadderTag } from "@kirv/ladder";
import { type HeldInputs, holdInput, noHeldInputs, runTick, scanStep, toggleInput } from "./runLoop";

const tag = (name: string, extra: Partial<LadderTag> = {}): LadderTag => ({ name, type: "BOOL", value: 0, ...extra });

// Start (NO) and Stop (NC) pushbuttons, a seal-in coil, and a counter of Start's presses.
const program: LadderProgram = {
  name: "Seal",
  scanMs: 20,
  tags: [
    tag("Start", { isInput: true, device: "PUSHBUTTON_NO" }),
    tag("Stop", { isInput: true, device: "PUSHBUTTON_NC", value: 1 }),
    tag("Motor", { isOutput: true }),
    tag("Presses", { type: "COUNTER", preset: 100 }),
  ],
  rungs: [
    {
      id: "r1",
      branches: [
        [
          { id: "s", type: "XIC", tag: "Start" },
          { id: "p", type: "XIC", tag: "Stop" },
        ],
        [
          { id: "m", type: "XIC", tag: "Motor" },
          { id: "p2", type: "XIC", tag: "Stop" },
        ],
      ],
      outputs: [{ id: "o", type: "OTE", tag: "Motor" }],
    },
    {
      id: "r2",
      branches: [[{ id: "c", type: "XIC", tag: "Start" }]],
      outputs: [{ id: "u", type: "CTU", tag: "Presses" }],
    },
  ],
};

class Loop {
  tags: readonly LadderTag[] = program.tags;
  held: HeldInputs = noHeldInputs;
  edges: IdFlags = new Map();
  hold(name: string, pressed: boolean) {
    ({ tags: this.tags, held: this.held } = holdInput(this.tags, this.held, name, pressed));
    return this;
  }
  tick() {
    const t = runTick(program, this.tags, this.edges, this.held, 20);
    this.tags = t.tags;
    this.held = t.held;
    this.edges = t.result.edges;
    return this;
  }
  value(name: string) {
    return this.tags.find((t) => t.name === name);
  }
}

describe("inputs between scans", () => {
  it("a press released before the next scan is seen by that scan, then released", () => {
    const loop = new Loop().tick().hold("Start", true).hold("Start", false);
    expect(loop.value("Start")?.value).toBe(1);
    loop.tick();
    expect(loop.value("Motor")?.value).toBe(1);
    expect(loop.value("Presses")?.acc).toBe(1);
    expect(loop.value("Start")?.value).toBe(0);
    loop.tick();
    expect(loop.value("Motor")?.value).toBe(1);
  });

  it("a normally-closed button tapped between scans opens for one scan and drops the seal", () => {
    const loop = new Loop().hold("Start", true).tick().hold("Start", false).tick();
    expect(loop.value("Motor")?.value).toBe(1);
    loop.hold("Stop", true).hold("Stop", false);
    expect(loop.value("Stop")?.value).toBe(0);
    loop.tick();
    expect(loop.value("Motor")?.value).toBe(0);
    expect(loop.value("Stop")?.value).toBe(1);
  });

  it("a release after a scan acts at once, and a new press cancels a waiting release", () => {
    const loop = new Loop().hold("Start", true).tick().hold("Start", false);
    expect(loop.value("Start")?.value).toBe(0);
    loop.tick();
    expect(loop.value("Presses")?.acc).toBe(1);
    loop.hold("Start", true).hold("Start", false).hold("Start", true);
    expect(loop.held.releases.size).toBe(0);
    loop.tick();
    expect(loop.value("Start")?.value).toBe(1);
    expect(loop.value("Presses")?.acc).toBe(2);
  });

  it("toggle turns 0 to 1 and back", () => {
    const once = toggleInput(program.tags, "Start");
    expect(once.find((t) => t.name === "Start")?.value).toBe(1);
    expect(toggleInput(once, "Start").find((t) => t.name === "Start")?.value).toBe(0);
  });
});

describe("scan step", () => {
  it.each([
    [1020, 1000, 20],
    [11000, 1000, 1000],
    [1000, 1000, 0],
    [900, 1000, 0],
  ])("now %i, last %i: the scan advances %i ms", (now, last, step) => {
    expect(scanStep(now, last)).toBe(step);
  });
});
