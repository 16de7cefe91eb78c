// The leave guard over a stand-in tool: every way out asks while the tool holds
// unsaved work and none does while it holds none; the answers do what they say.
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { Link, MemoryRouter, Route, Routes } from "react-router";
import { LeaveGuardProvider, useGuardedNavigate, useLeaveGuard } from "./LeaveGuard";

afterEach(cleanup);

function Tool({ unsaved, save }: { unsaved: boolean; save?: () => Promise<boolean> }) {
  useLeaveGuard("This sheet", unsaved, save);
  const navigate = useGuardedNavigate();
  return (
    <div>
      <p>the tool</p>
      <button type="button" onClick={() => navigate("/other")}>
        Close
      </button>
    </div>
  );
}

function openTool(unsaved: boolean, save?: () => Promise<boolean>) {
  render(
    <MemoryRouter initialEntries={["/tool"]}>
      <LeaveGuardProvider>
        <nav>
          <Link to="/other">Other tool</Link>
        </nav>
        <Routes>
          <Route path="/tool" element={<Tool unsaved={unsaved} save={save} />} />
          <Route path="/other" element={<p>the other tool</p>} />
        </Routes>
      </LeaveGuardProvider>
    </MemoryRouter>,
  );
}

const moves: [string, () => void][] = [
  ["a sidebar link", () => fireEvent.click(screen.getByRole("link", { name: "Other tool" }))],
  ["File › Close", () => fireEvent.click(screen.getByRole("button", { name: "Close" }))],
];

describe("leaving a tool", () => {
  it.each(moves)("by %s with nothing unsaved goes at once", async (_, move) => {
    openTool(false);
    move();
    expect(await screen.findByText("the other tool")).toBeTruthy();
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it.each(moves)("by %s with unsaved work asks; Stay stays and Leave goes", async (_, move) => {
    openTool(true);
    move();
    const question = await screen.findByRole("alertdialog");
    expect(question.textContent).toContain("This sheet has unsaved changes. Leave and lose them?");
    expect(screen.queryByRole("button", { name: "Save and leave" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Stay" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(screen.getByText("the tool")).toBeTruthy();
    move();
    fireEvent.click(await screen.findByRole("button", { name: "Leave without saving" }));
    expect(await screen.findByText("the other tool")).toBeTruthy();
  });

  it.each([
    [true, "the other tool"],
    [false, "the tool"],
  ])("Save and leave goes only when the save stored the work (saved: %s)", async (stored, shown) => {
    const save = vi.fn(() => Promise.resolve(stored));
    openTool(true, save);
    moves[0]![1]();
    fireEvent.click(await screen.findByRole("button", { name: "Save and leave" }));
    await act(async () => {
      await Promise.resolve();
    });
    expect(save).toHaveBeenCalledTimes(1);
    expect(await screen.findByText(shown)).toBeTruthy();
    expect(screen.queryByRole("alertdialog") === null).toBe(stored);
  });

  it.each([
    [true, true],
    [false, false],
  ])("a reload or a close asks the window's question only with unsaved work (%s)", (unsaved, asked) => {
    openTool(unsaved);
    const event = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(asked);
  });

  it("asks no more once the tool is gone", () => {
    openTool(true);
    cleanup();
    const event = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
  });
});
