import { describe, expect, it } from "vitest";
import type { Step } from "./assistantTypes";
import { StepTracker } from "./stepTracker";

describe("StepTracker", () => {
  it("reports every change and finishes the current step when the next starts", () => {
    const reported: Step[][] = [];
    const tracker = new StepTracker((steps) => reported.push(steps));
    tracker.start("read", "Reading the program");
    tracker.detail("12 rungs");
    tracker.skip("io", "Wiring", "no terminals");
    tracker.start("write", "Writing rungs");
    tracker.fail("model did not answer");
    expect(tracker.value).toEqual([
      { id: "read", label: "Reading the program", state: "done", detail: "12 rungs" },
      { id: "io", label: "Wiring", state: "skipped", detail: "no terminals" },
      { id: "write", label: "Writing rungs", state: "failed", detail: "model did not answer" },
    ]);
    expect(reported).toHaveLength(5);
    expect(reported[0]).toEqual([{ id: "read", label: "Reading the program", state: "doing" }]);
  });

  it("done and fail touch only a step that is doing", () => {
    const tracker = new StepTracker();
    tracker.done();
    tracker.fail("x");
    expect(tracker.value).toEqual([]);
    tracker.start("a", "A");
    tracker.done();
    tracker.fail("late");
    expect(tracker.value).toEqual([{ id: "a", label: "A", state: "done" }]);
    tracker.start("b", "B");
    tracker.fail();
    expect(tracker.value[1]).toEqual({ id: "b", label: "B", state: "failed" });
  });
});
