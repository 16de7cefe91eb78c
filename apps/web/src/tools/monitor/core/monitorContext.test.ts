import { describe, expect, it } from "vitest";
import { type LadderProgram, routinesOf } from "@kirv/ladder";
import { monitorContext, monitorReadDetail } from "./monitorContext";

const program: LadderProgram = {
  name: "",
  tags: [
    { name: "Start", type: "BOOL", value: 1, isInput: true, device: "PUSHBUTTON_NO", comment: "Green" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true },
  ],
  rungs: [
    {
      id: "r1",
      comment: "latch",
      branches: [[{ id: "a", type: "XIC", tag: "Start" }]],
      outputs: [{ id: "b", type: "OTE", tag: "Motor" }],
    },
  ],
};
const routine = routinesOf(program)[0]!;

describe("the monitor assistant's context", () => {
  it("names the program, the state, every tag with its kind and each rung as neutral text", () => {
    const s = { program, routine, tags: program.tags, running: true, scans: 12, ms: 98 };
    expect(monitorContext(s)).toBe(
      [
        "Program: Untitled, routine Main",
        "State: running, 12 scans, about 98 ms per scan",
        "",
        "Tag values right now:",
        '  Start = 1  (BOOL, PUSHBUTTON_NO, input, "Green")',
        "  Motor = 0  (BOOL, output)",
        "",
        "Rungs, as neutral text:",
        "  1: (* latch *) XIC(Start)OTE(Motor);",
      ].join("\n"),
    );
    expect(monitorReadDetail(s)).toBe("1 rung, 2 tags, 1 currently on, running at 98 ms");
    expect(monitorContext({ ...s, running: false }).split("\n")[1]).toBe("State: stopped");
    expect(monitorReadDetail({ ...s, running: false })).toBe("1 rung, 2 tags, 1 currently on, stopped");
  });
});
