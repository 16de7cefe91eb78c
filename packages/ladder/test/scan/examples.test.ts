import { describe, expect, it } from "vitest";
import { checkProgram, workedExamples } from "../../src/index";
import { Run } from "../support/run";

const example = (key: string) => {
  const found = workedExamples.find((e) => e.key === key);
  if (!found) throw new Error(key);
  return found.program;
};

describe("the worked examples run as their descriptions say", () => {
  it("all pass the compile check", () => {
    for (const e of workedExamples) expect(checkProgram(e.program)).toEqual([]);
  });

  it("motor seal-in: start latches, either stop breaks it", () => {
    const run = new Run(example("motor-seal-in"));
    run.scan();
    expect(run.value("Motor")).toBe(0);
    run.set({ Start_PB: 1 }).scan();
    run.set({ Start_PB: 0 }).scan();
    expect(run.value("Motor")).toBe(1);
    run.set({ EStop_OK: 0 }).scan();
    run.set({ EStop_OK: 1 }).scan();
    expect(run.value("Motor")).toBe(0);
  });

  it("conveyor timer: runs for ten seconds of 100 ms scans, then drops out", () => {
    const run = new Run(example("conveyor-timer"));
    run.set({ Start_PB: 1 }).scan();
    run.set({ Start_PB: 0 }).scans(98);
    expect(run.value("Conveyor")).toBe(1);
    expect(run.tag("RunTimer")).toMatchObject({ acc: 9900, dn: false });
    run.scan();
    expect(run.tag("RunTimer")).toMatchObject({ acc: 10000, dn: true });
    run.scan();
    expect(run.value("Conveyor")).toBe(0);
    expect(run.tag("RunTimer").dn).toBe(false);
  });

  it("bottle counter: twelve rising edges flag the batch, reset clears it", () => {
    const run = new Run(example("bottle-counter"));
    for (let i = 0; i < 12; i++) {
      run.set({ Photocell: 1 }).scans(3);
      run.set({ Photocell: 0 }).scan();
    }
    expect(run.tag("BatchCount").acc).toBe(12);
    expect(run.value("Batch_Done")).toBe(1);
    run.set({ Reset_PB: 1 }).scans(2);
    expect(run.value("Batch_Done")).toBe(0);
  });

  it("tank level: the high alarm latches above 80 and clears only below 75", () => {
    const run = new Run(example("tank-level"));
    const alarms = [50, 81, 78, 74, 10].map((level) => {
      run.set({ Level: level }).scan();
      return [run.value("High_Alarm"), run.value("Low_Alarm"), run.value("Pump")];
    });
    expect(alarms).toEqual([
      [0, 0, 0],
      [1, 0, 0],
      [1, 0, 0],
      [0, 0, 0],
      [0, 1, 1],
    ]);
  });

  it("are frozen, so opening one can only hand out a copy", () => {
    const p = example("motor-seal-in");
    expect(Object.isFrozen(p.tags[0])).toBe(true);
    expect(() => {
      (p.tags as unknown as unknown[]).push({});
    }).toThrow();
  });
});
