import { describe, expect, it, vi } from "vitest";
import { fireEvent, render, screen, within } from "@testing-library/react";
import type { LadderTag } from "@kirv/ladder";
import { SimulatorPanel, type SimulatorPanelProps } from "./SimulatorPanel";

const tags: LadderTag[] = [
  { name: "Start", type: "BOOL", value: 0, isInput: true, address: "I0.0" },
  { name: "Stop", type: "BOOL", value: 1, isInput: true, address: "I0.5", device: "PUSHBUTTON_NC" },
  { name: "Auto", type: "BOOL", value: 0, isInput: true, address: "M0.0", device: "SELECTOR" },
  { name: "Motor", type: "BOOL", value: 1, isOutput: true, address: "Q0.0", device: "MOTOR" },
  { name: "T1", type: "TIMER", value: 0, preset: 5000, acc: 2500, en: true, tt: true, dn: false },
];

function panel(overrides: Partial<SimulatorPanelProps> = {}) {
  const inputs = { toggle: vi.fn(), hold: vi.fn(), setValue: vi.fn() };
  const props: SimulatorPanelProps = {
    liveTags: tags,
    running: true,
    scanCount: 12,
    runtimeErrors: [],
    flags: { powered: true, downloaded: true, running: true, faulted: false },
    inputs,
    onStart: vi.fn(),
    onStop: vi.fn(),
    onReset: vi.fn(),
    ...overrides,
  };
  render(<SimulatorPanel {...props} />);
  return { ...props, inputs };
}

describe("SimulatorPanel", () => {
  it("holds pushbuttons while pressed and toggles selectors on a click", () => {
    const { inputs } = panel();
    const start = screen.getByRole("button", { name: /^Start, Pushbutton \(NO\), press and hold/ });
    fireEvent.pointerDown(start);
    fireEvent.pointerUp(start);
    const stop = screen.getByRole("button", { name: /^Stop, Pushbutton \(NC\)/ });
    fireEvent.keyDown(stop, { key: " " });
    fireEvent.keyUp(stop, { key: " " });
    expect(inputs.hold.mock.calls).toEqual([
      ["Start", true],
      ["Start", false],
      ["Stop", true],
      ["Stop", false],
    ]);
    fireEvent.click(screen.getByRole("switch", { name: /^Auto/ }));
    expect(inputs.toggle).toHaveBeenCalledWith("Auto");
    expect(screen.getByText("Pushbutton (NC) · 1 at rest")).toBeTruthy();
    // A closed NC button at rest is not lit as pressed.
    expect(stop.getAttribute("aria-pressed")).toBe("false");
  });

  it("shows the timer's time, bar and flags, and the run state", () => {
    panel();
    const row = screen.getByText("T1").closest("li")!;
    expect(within(row).getByText("2.5 / 5.0 s")).toBeTruthy();
    expect(row.querySelector('[data-flag="TT"]')?.getAttribute("data-on")).toBe("true");
    expect(row.querySelector('[data-flag="DN"]')?.getAttribute("data-on")).toBe("false");
    expect(screen.getByTestId("sim-status").textContent).toBe("RUN");
    expect(screen.getByText("12 scans")).toBeTruthy();
    expect(document.querySelector('[data-led="I0.0"]')?.getAttribute("data-lit")).toBe("false");
    expect(document.querySelector('[data-led="I0.1"]')?.getAttribute("data-lit")).toBe("true");
    expect(document.querySelector('[data-led="Q0.0"]')?.getAttribute("data-lit")).toBe("true");
  });

  it("keeps Run disabled until a download and lists the first four errors", () => {
    panel({
      running: false,
      flags: { powered: true, downloaded: false, running: false, faulted: false },
      runtimeErrors: ["e1", "e2", "e3", "e4", "e5"],
    });
    const run = screen.getByRole("button", { name: "Run" });
    expect(run).toHaveProperty("disabled", true);
    expect(run.getAttribute("title")).toBe("Download the program to the controller first");
    expect(screen.getByText(/The controller is empty\./)).toBeTruthy();
    expect(screen.getByText("e4")).toBeTruthy();
    expect(screen.queryByText("e5")).toBeNull();
  });

  it("draws wired tags by address and names the unwired ones", () => {
    const { inputs } = panel();
    fireEvent.click(screen.getByRole("button", { name: "Wiring" }));
    const wired = [...document.querySelectorAll("[data-wired]")].map((g) => g.getAttribute("data-wired"));
    expect(wired).toEqual(["Start", "Stop", "Motor"]);
    expect(
      screen.getByText("Not shown: Auto, it has no terminal address, so it lives in memory rather than on a screw."),
    ).toBeTruthy();
    fireEvent.pointerDown(screen.getByRole("button", { name: "Start at I0.0" }));
    expect(inputs.hold).toHaveBeenCalledWith("Start", true);
  });
});
