import { describe, expect, it } from "vitest";
import {
  type LadderProgram,
  flushReleases,
  forceRun,
  observedMs,
  pressMs,
  pushbutton,
  releaseRun,
  resetRun,
  scanRun,
  trendRows,
  watchValue,
  workedExamples,
} from "../../src/index";

const el = (id: string, type: string, tag: string, extra: object = {}) => ({ id, type, tag, ...extra });

// Start latches Motor; a timer runs while Motor is on; Count takes the timer's accumulator by MOV.
const program: LadderProgram = {
  name: "Line",
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true },
    { name: "Run", type: "TIMER", value: 0 },
    { name: "Count", type: "INT", value: 0 },
    { name: "Flag", type: "BOOL", value: 0 },
  ],
  rungs: [
    { id: "r1", branches: [[el("a", "XIC", "Start")], [el("b", "XIC", "Motor")]], outputs: [el("c", "OTE", "Motor")] },
    { id: "r2", branches: [[el("d", "XIC", "Motor")]], outputs: [el("e", "TON", "Run", { preset: 5000 })] },
    { id: "r3", branches: [[el("f", "XIC", "Motor")]], outputs: [el("g", "MOV", "Run.ACC", { dest: "Count" })] },
    { id: "r4", branches: [[el("h", "XIC", "Motor")]], outputs: [el("i", "OTE", "Flag")] },
  ],
};

describe("the monitor's run", () => {
  it("logs forces and the changes of outputs and non-BOOL tags, newest first, never a timer's", () => {
    let run = resetRun(program);
    run = scanRun(run, program, 100, 1000);
    expect(run.log).toEqual([]);
    run = forceRun(run, "Start", 1, 1250);
    run = scanRun(run, program, 100, 1500);
    run = scanRun(run, program, 100, 1600);
    expect(run.log).toEqual(["0.60s  Count  200", "0.50s  Motor  ON", "0.50s  Count  100", "0.25s  FORCE  Start  ON"]);
    expect(run.scans).toBe(3);
    expect(run.samples.map((s) => s.t)).toEqual([0, 500, 600]);
    expect(run.samples[2]?.values).toMatchObject({ Motor: 1, Run: 0, Count: 200, Flag: 1 });
    expect(observedMs(run)).toBe(200);
  });

  it("resets tags, presets and the watched tags (outputs, timers and counters, at most 6, never an input)", () => {
    const many: LadderProgram = {
      ...program,
      tags: [
        ...program.tags,
        ...Array.from({ length: 6 }, (_, i) => ({ name: `O${i}`, type: "BOOL" as const, value: 1, isOutput: true })),
      ],
    };
    const run = resetRun(many);
    expect(run.watched).toEqual(["Motor", "Run", "O0", "O1", "O2", "O3"]);
    expect(run.tags.find((t) => t.name === "Run")?.preset).toBe(5000);
    expect(run.tags.find((t) => t.name === "O0")?.value).toBe(0);
  });

  it("gives the timers the elapsed time each scan is handed", () => {
    const example = workedExamples.find((e) => e.key === "conveyor-timer")!.program;
    let run = forceRun(resetRun(example), "Start_PB", 1, 0);
    run = scanRun(run, example, 100, 0);
    run = scanRun(run, example, 400, 10);
    expect(run.tags.find((t) => t.name === "RunTimer")?.acc).toBe(500);
    expect(watchValue(run.tags.find((t) => t.name === "RunTimer")!)).toBe("0.5s");
  });

  it("keeps a pushbutton pressed until a scan has seen the press, however late the scans come", () => {
    const start = (run: ReturnType<typeof resetRun>) => run.tags.find((t) => t.name === "Start")?.value;
    // Released before any scan: the release waits, the next scan latches Motor, then Start lets go.
    let late = releaseRun(forceRun(resetRun(program), "Start", 1, 0), "Start", 0, 300);
    expect(start(late)).toBe(1);
    late = scanRun(late, program, 100, 400);
    expect(start(late)).toBe(0);
    expect(late.tags.find((t) => t.name === "Motor")?.value).toBe(1);
    // The first scan's changes count from the reset values.
    expect(late.log).toEqual([
      "0.40s  FORCE  Start  OFF",
      "0.40s  Motor  ON",
      "0.40s  Count  100",
      "0.00s  FORCE  Start  ON",
    ]);
    expect(late.releases.size).toBe(0);
    // Released after a scan saw the press: at once.
    let seen = scanRun(forceRun(resetRun(program), "Start", 1, 0), program, 100, 100);
    seen = releaseRun(seen, "Start", 0, 200);
    expect(start(seen)).toBe(0);
    expect(seen.log[0]).toBe("0.20s  FORCE  Start  OFF");
    // A stopped run lets waiting releases go without a scan.
    const stopped = flushReleases(releaseRun(forceRun(resetRun(program), "Start", 1, 0), "Start", 0, 50), 60);
    expect(start(stopped)).toBe(0);
    expect(stopped.scans).toBe(0);
  });

  it.each<[number, number]>([
    [1000, 2000],
    [20, 150],
    [100, 200],
  ])("a press at %i ms lasts %i ms", (scan, press) => {
    expect(pressMs(scan)).toBe(press);
  });

  it("presses NO and NC buttons to opposite values and toggles other inputs", () => {
    expect(pushbutton({ name: "a", type: "BOOL", value: 0, device: "PUSHBUTTON_NO" })).toEqual({ pressed: 1, rest: 0 });
    expect(pushbutton({ name: "a", type: "BOOL", value: 1, device: "PUSHBUTTON_NC" })).toEqual({ pressed: 0, rest: 1 });
    expect(pushbutton({ name: "a", type: "INT", value: 5, device: "VALUE" })).toBeUndefined();
  });
});

describe("trendRows", () => {
  it("steps each row between its baseline band, colours by row and counts a span of 0 as 1", () => {
    const rows = trendRows(
      [
        { t: 0, values: { A: 0, B: 4 } },
        { t: 50, values: { A: 1, B: 2 } },
        { t: 100, values: { A: 1, B: 0 } },
      ],
      ["A", "B"],
    );
    expect(rows[0]).toEqual({
      name: "A",
      colour: "#2C9A9E",
      baseline: 19,
      path: "M0,18H140V6H280",
    });
    expect(rows[1]?.baseline).toBe(41);
    expect(rows[1]?.path).toBe("M0,28H140V34H280V40H280");
    expect(trendRows([{ t: 5, values: { A: 0 } }], ["A"])[0]?.path).toBe("M0,18");
  });
});
