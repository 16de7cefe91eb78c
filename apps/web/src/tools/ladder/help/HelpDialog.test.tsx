import { describe, expect, it, vi } from "vitest";
import { fireEvent, render, screen, within } from "@testing-library/react";
import { HelpDialog } from "./HelpDialog";

const dialog = () => screen.getByRole("dialog", { name: "KIRV Mini help" });
const heading = () => within(dialog()).getByRole("heading", { level: 3 }).textContent;

describe("HelpDialog", () => {
  it("opens at the topic, or at Getting started for an unknown one", () => {
    const { unmount } = render(<HelpDialog topicId="branches" onClose={vi.fn()} />);
    expect(heading()).toBe("Branches");
    unmount();
    render(<HelpDialog topicId="no-such" onClose={vi.fn()} />);
    expect(heading()).toBe("Getting started");
  });

  it("lists search hits, clears the search on a choice, and says when nothing matched", () => {
    render(<HelpDialog topicId="start" onClose={vi.fn()} />);
    const search = screen.getByRole("searchbox", { name: "Search the manual" });
    fireEvent.change(search, { target: { value: "timer" } });
    const nav = screen.getByRole("navigation", { name: "Help topics" });
    const hits = within(nav).getAllByRole("button");
    expect(hits.map((b) => b.querySelector("span")?.textContent)).toEqual([
      "Timer and counter members",
      "The screen",
      "Tags and I/O",
      "Addresses",
      "When something does not work",
    ]);
    fireEvent.click(hits[0]!);
    expect(heading()).toBe("Timer and counter members");
    expect((search as HTMLInputElement).value).toBe("");
    fireEvent.change(search, { target: { value: "xyz" } });
    expect(within(nav).getByText(/^Nothing matched “xyz”\./)).toBeTruthy();
  });

  it("shows a card per instruction in the reference", () => {
    render(<HelpDialog topicId="instructions" onClose={vi.fn()} />);
    const card = document.getElementById("instr-TON")!;
    expect(within(card).getByText(/^Timer On Delay\./)).toBeTruthy();
    expect(within(card).getByText("Milliseconds to run for")).toBeTruthy();
    expect(within(card).getByText("Watch out.", { exact: false })).toBeTruthy();
    expect(document.querySelectorAll('article[id^="instr-"]')).toHaveLength(23);
  });

  it("closes on Escape and on a click on the backdrop, not inside", () => {
    const onClose = vi.fn();
    render(<HelpDialog topicId="start" onClose={onClose} />);
    fireEvent.click(dialog());
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(dialog().parentElement!);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
