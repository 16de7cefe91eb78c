import { afterEach, describe, expect, it, vi } from "vitest";
import { act, renderHook } from "@testing-library/react";
import type { LadderProgram } from "@kirv/ladder";
import { useMonitorRun } from "./useMonitorRun";

const program: LadderProgram = {
  name: "Press",
  scanMs: 100,
  tags: [{ name: "Start_PB", type: "BOOL", value: 0, isInput: true, device: "PUSHBUTTON_NO" }],
  rungs: [{ id: "r1", branches: [[{ id: "a", type: "XIC", tag: "Start_PB" }]], outputs: [] }],
} as LadderProgram;

afterEach(() => vi.useRealTimers());

describe("the monitor's run", () => {
  it("springs a pressed pushbutton back, unless a reset came first", () => {
    vi.useFakeTimers();
    const { result } = renderHook(() => useMonitorRun(program));
    const value = () => result.current.run.tags.find((t) => t.name === "Start_PB")?.value;

    act(() => result.current.force("Start_PB"));
    expect(value()).toBe(1);
    act(() => vi.advanceTimersByTime(250));
    expect(value()).toBe(0);
    expect(result.current.run.log.length).toBeGreaterThan(0);

    act(() => result.current.force("Start_PB"));
    act(() => result.current.reset());
    act(() => vi.advanceTimersByTime(250));
    // The fresh run records nothing from the press made before it.
    expect(result.current.run.log).toEqual([]);
    expect(value()).toBe(0);
  });
});
