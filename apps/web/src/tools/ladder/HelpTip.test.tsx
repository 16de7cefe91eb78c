import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { instructionByType, instructionHelp, paletteGroups } from "@kirv/ladder";
import { InstructionPalette, type InstructionPaletteProps } from "./InstructionPalette";

afterEach(() => vi.useRealTimers());

function Palette(props: Partial<InstructionPaletteProps>) {
  return <InstructionPalette onAction={() => undefined} canDelete={false} branchArmed={false} hint="" {...props} />;
}

/** The button of an instruction, on its group's tab. */
const button = (type: string) => {
  const group = paletteGroups.find((g) => g.types.includes(type))!;
  fireEvent.click(screen.getByRole("tab", { name: group.name }));
  return screen.getByRole("button", { name: `${instructionByType(type)!.label} (${type})` });
};

describe("palette hover help", () => {
  it("shows the instruction's tip 350 ms after hover or focus, and hides it on leaving", () => {
    vi.useFakeTimers();
    render(<Palette />);
    const xic = button("XIC");
    fireEvent.pointerOver(xic);
    act(() => vi.advanceTimersByTime(340));
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => vi.advanceTimersByTime(20));
    const tip = screen.getByRole("tooltip");
    expect(tip.textContent).toBe(
      `XIC, Examine On${instructionByType("XIC")!.help}\n\nWatch out: ${instructionHelp.XIC.gotcha}\n\nShortcut: A`,
    );
    // Leaving gives the pointer a moment to reach the tip's link, then the tip goes.
    fireEvent.pointerOut(xic);
    act(() => vi.advanceTimersByTime(200));
    expect(screen.queryByRole("tooltip")).toBeNull();

    fireEvent.focus(button("TON"));
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByRole("tooltip").textContent).not.toContain("Shortcut");
    fireEvent.blur(button("TON"));
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("a press before the delay cancels the tip", () => {
    vi.useFakeTimers();
    render(<Palette />);
    const ote = button("OTE");
    fireEvent.pointerOver(ote);
    fireEvent.pointerDown(ote);
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});

describe("palette tips and the manual", () => {
  const tipOf = (type: string) => {
    fireEvent.pointerOver(button(type));
    act(() => vi.advanceTimersByTime(400));
    return screen.getByRole("tooltip");
  };

  it.each([
    // type, the pitfall's place in the text, shortcut, link, topic
    ["OTE", true, "D", "Help: Instruction reference →", "instructions"],
    ["TON", true, null, "Help: Timer and counter members →", "members"],
    ["CTD", false, null, "Help: Timer and counter members →", "members"],
    ["GRT", false, null, "Help: Instruction reference →", "instructions"],
  ] as const)("%s: warning, shortcut and a link that opens the manual", (type, warned, shortcut, link, topic) => {
    vi.useFakeTimers();
    const onHelp = vi.fn();
    render(<Palette onHelp={onHelp} />);
    const tip = tipOf(type);
    const gotcha = instructionHelp[type].gotcha;
    expect(gotcha !== undefined).toBe(warned);
    const text = tip.querySelector(".whitespace-pre-line")!.textContent;
    expect(text).toBe(
      instructionByType(type)!.help +
        (warned ? `\n\nWatch out: ${gotcha}` : "") +
        (shortcut ? `\n\nShortcut: ${shortcut}` : ""),
    );
    fireEvent.click(within(tip).getByRole("button", { name: link }));
    expect(onHelp.mock.calls).toEqual([[topic]]);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("keeps the tip while the pointer crosses from its control to the link", () => {
    vi.useFakeTimers();
    const onHelp = vi.fn();
    render(<Palette onHelp={onHelp} />);
    const tip = tipOf("XIC");
    fireEvent.pointerOut(button("XIC"));
    act(() => vi.advanceTimersByTime(100));
    const link = within(tip).getByRole("button", { name: "Help: Instruction reference →" });
    fireEvent.pointerOver(link);
    act(() => vi.advanceTimersByTime(1000));
    expect(screen.getByRole("tooltip")).toBe(tip);
    fireEvent.click(link);
    expect(onHelp.mock.calls).toEqual([["instructions"]]);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("shows no link when the host opens no help", () => {
    vi.useFakeTimers();
    render(<Palette />);
    expect(within(tipOf("XIO")).queryByRole("button")).toBeNull();
  });
});
