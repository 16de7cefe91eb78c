// The four worked examples the editor and the convert view offer. They are
// constants: opening one hands out a copy, and the stored example never changes.

import type { LadderElement, LadderProgram, LadderTag, Rung } from "../model/program";

export interface WorkedExample {
  readonly key: string;
  readonly name: string;
  readonly description: string;
  readonly program: LadderProgram;
}

const el = (id: string, type: string, tag: string, extra: Partial<LadderElement> = {}): LadderElement => ({
  id,
  type,
  tag,
  ...extra,
});

const rung = (id: string, comment: string, branches: LadderElement[][], outputs: LadderElement[]): Rung => ({
  id,
  comment,
  branches,
  outputs,
});

const program = (name: string, tags: LadderTag[], rungs: Rung[]): LadderProgram => ({ name, scanMs: 100, tags, rungs });

function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === "object") {
    for (const child of Object.values(value)) deepFreeze(child);
    Object.freeze(value);
  }
  return value;
}

export const workedExamples: readonly WorkedExample[] = deepFreeze([
  {
    key: "motor-seal-in",
    name: "Motor start/stop with seal-in",
    description:
      "The first rung every automation engineer learns. Start latches the motor, Stop and E-Stop break it. Notice both stop buttons are wired normally closed, press Run and try turning E-Stop off.",
    program: program(
      "Motor start/stop with seal-in",
      [
        { name: "Start_PB", type: "BOOL", value: 0, isInput: true, comment: "Momentary start button" },
        {
          name: "Stop_PB",
          type: "BOOL",
          value: 1,
          isInput: true,
          device: "PUSHBUTTON_NC",
          comment: "NC, 1 means healthy",
        },
        {
          name: "EStop_OK",
          type: "BOOL",
          value: 1,
          isInput: true,
          device: "PUSHBUTTON_NC",
          comment: "NC, 1 means healthy",
        },
        { name: "Motor", type: "BOOL", value: 0, isOutput: true, device: "MOTOR", comment: "Motor contactor" },
      ],
      [
        rung(
          "r1",
          "Start latches; the second branch is the seal-in that holds it on.",
          [
            [el("e1", "XIC", "Start_PB"), el("e2", "XIC", "Stop_PB"), el("e3", "XIC", "EStop_OK")],
            [el("e4", "XIC", "Motor"), el("e5", "XIC", "Stop_PB"), el("e6", "XIC", "EStop_OK")],
          ],
          [el("o1", "OTE", "Motor")],
        ),
      ],
    ),
  },
  {
    key: "conveyor-timer",
    name: "Conveyor runs for 10 seconds",
    description:
      "Press Start and the conveyor runs, then stops by itself after ten seconds. Shows a TON timing while powered, and its done bit breaking the latch.",
    program: program(
      "Conveyor runs for 10 seconds",
      [
        { name: "Start_PB", type: "BOOL", value: 0, isInput: true },
        { name: "Stop_PB", type: "BOOL", value: 1, isInput: true, device: "PUSHBUTTON_NC", comment: "NC" },
        { name: "Conveyor", type: "BOOL", value: 0, isOutput: true },
        { name: "RunTimer", type: "TIMER", value: 0, preset: 10000, acc: 0, comment: "10 s" },
      ],
      [
        rung(
          "r1",
          "Latch the conveyor. RunTimer.DN drops it out when the time is up.",
          [
            [el("a1", "XIC", "Start_PB"), el("a2", "XIC", "Stop_PB"), el("a3", "XIO", "RunTimer.DN")],
            [el("a4", "XIC", "Conveyor"), el("a5", "XIC", "Stop_PB"), el("a6", "XIO", "RunTimer.DN")],
          ],
          [el("b1", "OTE", "Conveyor")],
        ),
        rung(
          "r2",
          "The timer runs only while the conveyor does.",
          [[el("c1", "XIC", "Conveyor")]],
          [el("d1", "TON", "RunTimer", { preset: 10000 })],
        ),
      ],
    ),
  },
  {
    key: "bottle-counter",
    name: "Count 12 bottles, then flag the batch",
    description:
      "A photocell counts parts. Toggle the sensor on and off, notice that holding it on counts once, not continuously, because a CTU counts on the rising edge.",
    program: program(
      "Count 12 bottles, then flag the batch",
      [
        { name: "Photocell", type: "BOOL", value: 0, isInput: true, comment: "One pulse per bottle" },
        { name: "Reset_PB", type: "BOOL", value: 0, isInput: true },
        { name: "BatchCount", type: "COUNTER", value: 0, preset: 12, acc: 0 },
        { name: "Batch_Done", type: "BOOL", value: 0, isOutput: true },
      ],
      [
        rung(
          "r1",
          "Counts on each rising edge of the photocell.",
          [[el("a", "XIC", "Photocell")]],
          [el("b", "CTU", "BatchCount", { preset: 12 })],
        ),
        rung(
          "r2",
          "Batch complete when the counter reaches its preset.",
          [[el("c", "XIC", "BatchCount.DN")]],
          [el("d", "OTE", "Batch_Done")],
        ),
        rung(
          "r3",
          "Clear the counter to start the next batch.",
          [[el("e", "XIC", "Reset_PB")]],
          [el("f", "RES", "BatchCount")],
        ),
      ],
    ),
  },
  {
    key: "tank-level",
    name: "Tank level with high and low alarms",
    description:
      "Comparison instructions on an analog value. Drag the level slider and watch the alarms. The high alarm uses a latch so it does not chatter at the threshold.",
    program: program(
      "Tank level with high and low alarms",
      [
        { name: "Level", type: "INT", value: 50, isInput: true, comment: "Tank level, 0-100%" },
        { name: "High_Alarm", type: "BOOL", value: 0, isOutput: true },
        { name: "Low_Alarm", type: "BOOL", value: 0, isOutput: true },
        { name: "Pump", type: "BOOL", value: 0, isOutput: true },
      ],
      [
        rung(
          "r1",
          "Above 80% sets the alarm.",
          [[el("a", "GRT", "Level", { operand: "80" })]],
          [el("b", "OTL", "High_Alarm")],
        ),
        rung(
          "r2",
          "It only clears below 75%, that gap is the hysteresis that stops chatter.",
          [[el("c", "LES", "Level", { operand: "75" })]],
          [el("d", "OTU", "High_Alarm")],
        ),
        rung(
          "r3",
          "Low alarm below 15%.",
          [[el("e", "LES", "Level", { operand: "15" })]],
          [el("f", "OTE", "Low_Alarm")],
        ),
        rung(
          "r4",
          "Pump runs on low alarm, and stops once the high alarm trips.",
          [[el("g", "XIC", "Low_Alarm"), el("h", "XIO", "High_Alarm")]],
          [el("i", "OTE", "Pump")],
        ),
      ],
    ),
  },
]);

/** A copy of an example's program that the user may change freely. */
export function openExample(example: WorkedExample): LadderProgram {
  return JSON.parse(JSON.stringify(example.program)) as LadderProgram;
}
