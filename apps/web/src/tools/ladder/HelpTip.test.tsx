import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { instructionByType } from "@kirv/ladder";
import { Palette } from "./Palette";

afterEach(() => vi.useRealTimers());

describe("palette hover help", () => {
  it("shows the instruction's tip 350 ms after hover or focus, and hides it on leaving", () => {
    vi.useFakeTimers();
    render(<Palette onPlace={() => undefined} />);
    const xic = screen.getByRole("button", { name: "XIC" });
    fireEvent.pointerOver(xic);
    act(() => vi.advanceTimersByTime(340));
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => vi.advanceTimersByTime(20));
    const tip = screen.getByRole("tooltip");
    expect(tip.textContent).toBe(`XIC, Examine On${instructionByType("XIC")!.help}\n\nShortcut: A`);
    fireEvent.pointerOut(xic);
    expect(screen.queryByRole("tooltip")).toBeNull();

    fireEvent.focus(screen.getByRole("button", { name: "TON" }));
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByRole("tooltip").textContent).not.toContain("Shortcut");
    fireEvent.blur(screen.getByRole("button", { name: "TON" }));
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("a press before the delay cancels the tip", () => {
    vi.useFakeTimers();
    render(<Palette onPlace={() => undefined} />);
    const ote = screen.getByRole("button", { name: "OTE" });
    fireEvent.pointerOver(ote);
    fireEvent.pointerDown(ote);
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});
