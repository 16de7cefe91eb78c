import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, render, renderHook, screen } from "@testing-library/react";
import type { LadderProgram } from "@kirv/ladder";
import { Live, useSimulation } from "./useSimulation";

// Start drives Motor through one contact; Lamp is not used by the logic.
const program: LadderProgram = {
  name: "Run",
  scanMs: 20,
  tags: [
    { name: "Start", type: "BOOL", value: 0, isInput: true, device: "SELECTOR" },
    { name: "Motor", type: "BOOL", value: 0, isOutput: true },
  ],
  rungs: [
    {
      id: "r1",
      branches: [[{ id: "e1", type: "XIC", tag: "Start" }]],
      outputs: [{ id: "o1", type: "OTE", tag: "Motor" }],
    },
  ],
};

function simulation(start = program) {
  let renders = 0;
  const view = renderHook(
    ({ shown }: { shown: LadderProgram }) => {
      renders++;
      return useSimulation(
        shown,
        () => shown,
        () => {},
      );
    },
    { initialProps: { shown: start } },
  );
  const live = () => view.result.current.live.getSnapshot();
  const value = (name: string) => live().liveTags.find((t) => t.name === name)?.value;
  return { ...view, live, value, renders: () => renders };
}

describe("useSimulation", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("scans into the live store: its views redraw, the component running the simulation does not", () => {
    const sim = simulation();
    act(() => sim.result.current.start());
    const host = sim.renders();
    let drawn = 0;
    render(
      <Live store={sim.result.current.live}>
        {(live) => {
          drawn++;
          return <output data-testid="scans">{live.scanCount}</output>;
        }}
      </Live>,
    );

    for (let scan = 0; scan < 5; scan++) act(() => void vi.advanceTimersByTime(20));
    expect(sim.live().scanCount).toBe(5);
    expect(screen.getByTestId("scans").textContent).toBe("5");
    expect(drawn).toBe(6);
    expect(sim.renders()).toBe(host);

    act(() => sim.result.current.toggle("Start"));
    act(() => void vi.advanceTimersByTime(20));
    expect(sim.value("Motor")).toBe(1);
    expect(sim.live().rungPower.get("r1")).toBe(true);
    expect(sim.live().elementPower.get("e1")).toBe(true);
  });

  it("stopping hands the live tags back to the definitions, and stopped live tags follow edits", () => {
    const sim = simulation();
    act(() => sim.result.current.start());
    act(() => sim.result.current.toggle("Start"));
    act(() => void vi.advanceTimersByTime(40));
    expect(sim.value("Motor")).toBe(1);

    act(() => sim.result.current.stop());
    expect(sim.result.current.state.running).toBe(false);
    expect([sim.value("Start"), sim.value("Motor")]).toEqual([0, 0]);
    const scans = sim.live().scanCount;
    act(() => void vi.advanceTimersByTime(100));
    expect(sim.live().scanCount).toBe(scans);

    const edited = { ...program, tags: [...program.tags, { name: "Lamp", type: "BOOL" as const, value: 0 }] };
    sim.rerender({ shown: edited });
    expect(sim.live().liveTags.map((t) => t.name)).toEqual(["Start", "Motor", "Lamp"]);
  });

  it("reset clears the scan count, power and errors", () => {
    const sim = simulation();
    act(() => sim.result.current.start());
    act(() => sim.result.current.toggle("Start"));
    act(() => void vi.advanceTimersByTime(60));
    expect(sim.live().scanCount).toBe(3);

    act(() => sim.result.current.reset());
    expect(sim.result.current.state.running).toBe(false);
    expect(sim.live().scanCount).toBe(0);
    expect(sim.live().rungPower.get("r1")).toBeUndefined();
    expect(sim.value("Start")).toBe(0);
  });
});
