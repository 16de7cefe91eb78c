import { afterEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { useViewMode } from "./useViewMode";

function withFullscreen(ok: boolean) {
  const root = document.documentElement as HTMLElement & { requestFullscreen?: unknown };
  let element: Element | null = null;
  Object.defineProperty(document, "fullscreenElement", { configurable: true, get: () => element });
  root.requestFullscreen = vi.fn(() => {
    if (!ok) return Promise.reject(new Error("denied"));
    element = root;
    return Promise.resolve();
  });
  document.exitFullscreen = vi.fn(() => {
    element = null;
    document.dispatchEvent(new Event("fullscreenchange"));
    return Promise.resolve();
  });
  return {
    leaveBySystem() {
      element = null;
      document.dispatchEvent(new Event("fullscreenchange"));
    },
  };
}

afterEach(() => {
  delete (document.documentElement as { requestFullscreen?: unknown }).requestFullscreen;
  delete (document as { fullscreenElement?: unknown }).fullscreenElement;
});

const press = (key: string, target: EventTarget = window, init: KeyboardEventInit = {}) => {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...init });
  act(() => {
    target.dispatchEvent(event);
  });
  return event;
};

describe("useViewMode", () => {
  it("without fullscreen, F alternates docked and focus and Escape steps back", () => {
    const onChange = vi.fn();
    const { result } = renderHook(() => useViewMode({ onChange }));
    expect(result.current.canFullscreen).toBe(false);
    expect(press("f").defaultPrevented).toBe(true);
    expect(result.current.mode).toBe("focus");
    expect(result.current.immersive).toBe(true);
    press("F");
    expect(result.current.mode).toBe("docked");
    press("f");
    press("Escape");
    expect(result.current.mode).toBe("docked");
    expect(onChange.mock.calls.map(([m]) => m)).toEqual(["focus", "docked", "focus", "docked"]);
  });

  it("leaves Escape in docked mode and Ctrl+F to the web view", () => {
    const { result } = renderHook(() => useViewMode());
    expect(press("Escape").defaultPrevented).toBe(false);
    expect(press("f", window, { ctrlKey: true }).defaultPrevented).toBe(false);
    expect(result.current.mode).toBe("docked");
  });

  it("ignores F typed into a field", () => {
    const { result } = renderHook(() => useViewMode());
    render(<input aria-label="name" />);
    const event = press("f", screen.getByLabelText("name"));
    expect(event.defaultPrevented).toBe(false);
    expect(result.current.mode).toBe("docked");
  });

  it("enters fullscreen from focus, and leaving it by the system's key returns to focus", async () => {
    const screenApi = withFullscreen(true);
    const { result } = renderHook(() => useViewMode());
    expect(result.current.canFullscreen).toBe(true);
    press("f");
    press("f");
    await waitFor(() => expect(result.current.mode).toBe("full"));
    act(() => screenApi.leaveBySystem());
    expect(result.current.mode).toBe("focus");
  });

  it("steps full back to focus with Escape, leaving fullscreen", async () => {
    withFullscreen(true);
    const { result } = renderHook(() => useViewMode());
    press("f");
    press("f");
    await waitFor(() => expect(result.current.mode).toBe("full"));
    press("Escape");
    expect(document.exitFullscreen).toHaveBeenCalled();
    expect(result.current.mode).toBe("focus");
  });

  it("stays in focus when fullscreen is refused", async () => {
    withFullscreen(false);
    const { result } = renderHook(() => useViewMode());
    act(() => result.current.cycle());
    act(() => result.current.cycle());
    await act(async () => {});
    expect(result.current.mode).toBe("focus");
  });

  it("removes the old stored mode once and starts docked", () => {
    localStorage.setItem("kirv.cad.mode.v1", "full");
    const { result } = renderHook(() => useViewMode({ key: "kirv.cad.mode.v1" }));
    expect(localStorage.getItem("kirv.cad.mode.v1")).toBeNull();
    expect(result.current.mode).toBe("docked");
  });

  it("stops listening when the tool goes", () => {
    const { result, unmount } = renderHook(() => useViewMode());
    unmount();
    fireEvent.keyDown(window, { key: "f" });
    expect(result.current.mode).toBe("docked");
  });
});
