import { afterEach, describe, expect, it, vi } from "vitest";
import { HmiRuntime, newApplication, startOperateLoop } from "../../src/index";

afterEach(() => {
  vi.useRealTimers();
});

describe("startOperateLoop", () => {
  it("ticks every period with a redraw each time, and stopping stops the runtime", () => {
    vi.useFakeTimers();
    vi.setSystemTime(0);
    const runtime = new HmiRuntime(newApplication(), null);
    const redraw = vi.fn();
    const stop = startOperateLoop(runtime, redraw);
    expect(runtime.isRunning).toBe(true);
    vi.advanceTimersByTime(1050);
    expect(runtime.tickCount).toBe(10);
    expect(runtime.clock).toBe(1000);
    expect(redraw).toHaveBeenCalledTimes(11);
    stop();
    vi.advanceTimersByTime(500);
    expect(runtime.isRunning).toBe(false);
    expect(runtime.tickCount).toBe(10);
    expect(redraw).toHaveBeenCalledTimes(12);
  });
});
