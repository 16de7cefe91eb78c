import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { GoingOnlineDialog } from "./GoingOnlineDialog";
import { TransferOverlay } from "./TransferOverlay";

afterEach(() => vi.useRealTimers());

function online(open = true) {
  const calls = { log: vi.fn(), done: vi.fn(), cancel: vi.fn() };
  const element = (isOpen: boolean) => (
    <GoingOnlineDialog
      open={isOpen}
      projectName=""
      scanMs={20}
      onLog={calls.log}
      onDone={calls.done}
      onCancel={calls.cancel}
    />
  );
  const view = render(element(open));
  return { ...calls, reopen: (isOpen: boolean) => view.rerender(element(isOpen)) };
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

describe("GoingOnlineDialog", () => {
  it("logs each step once when it comes due, shows it finished, then completes", () => {
    vi.useFakeTimers();
    const { log, done } = online();
    expect(screen.getByText("Untitled · one scan every 20 ms")).toBeTruthy();
    advance(339);
    expect(log).not.toHaveBeenCalled();
    advance(1);
    expect(log).toHaveBeenLastCalledWith("Connecting to the controller");
    advance(2000 - 340);
    expect(log.mock.calls.map(([text]) => text)).toEqual([
      "Connecting to the controller",
      "Checking the program in the controller",
      "Mapping tags to terminals",
      "Forcing outputs off",
      "Processor to RUN",
    ]);
    expect(screen.getByRole("heading").textContent).toBe("Going online");
    advance(220);
    expect(screen.getByRole("heading").textContent).toBe("Controller running");
    expect(screen.getByText("Every line above is in Messages. Press Escape or Stop to go offline.")).toBeTruthy();
    advance(679);
    expect(done).not.toHaveBeenCalled();
    advance(1);
    expect(done).toHaveBeenCalledTimes(1);
  });

  it("cancels on Escape, and a closed dialog runs no timers", () => {
    vi.useFakeTimers();
    const { log, done, cancel, reopen } = online();
    advance(900);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(cancel).toHaveBeenCalledTimes(1);
    reopen(false);
    advance(5000);
    expect(log).toHaveBeenCalledTimes(2);
    expect(done).not.toHaveBeenCalled();
    reopen(true);
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("0");
  });
});

describe("TransferOverlay", () => {
  it.each([
    ["download", "Downloading to the controller", "Download complete", 4360, 5100],
    ["upload", "Uploading from the controller", "Uploaded from the controller", 2500, 3240],
  ] as const)("%s: steps, finished, done", (kind, title, finishedTitle, finished, doneAt) => {
    vi.useFakeTimers();
    const done = vi.fn();
    render(<TransferOverlay kind={kind} projectName="Mixer" onDone={done} />);
    expect(screen.getByRole("heading").textContent).toBe(title);
    advance(finished - 1);
    expect(screen.getByRole("heading").textContent).toBe(title);
    advance(1);
    expect(screen.getByRole("heading").textContent).toBe(finishedTitle);
    advance(doneAt - finished - 1);
    expect(done).not.toHaveBeenCalled();
    advance(1);
    expect(done).toHaveBeenCalledTimes(1);
  });
});
