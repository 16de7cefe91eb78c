import { beforeEach, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { installFakeBridge } from "../test/fakeBridge";
import type { DockFrame } from "./core/dockGeometry";
import { frameKey } from "./useDockFrame";
import { restartAction, useToolDock, useUndoNewest, type FirstFrame } from "./useToolDock";

const run = async () => ({ text: "done" });
const placed: DockFrame = { x: 10, y: 20, w: 300, h: 200, mode: "floating" };
const stored = JSON.stringify({ x: 1, y: 2, w: 280, h: 190, mode: "right" });

beforeEach(() => {
  installFakeBridge();
});

describe("useToolDock", () => {
  it("shows at once and hands the dock the tool's id and the assistant's state when the tool places no first frame", () => {
    const { result } = renderHook(() => useToolDock({ toolId: "convert", run, memoryKey: null }));
    expect(result.current.ready).toBe(true);
    expect(result.current.dock).toMatchObject({ toolId: "convert", turns: [], busy: false, question: null });
    expect(localStorage.getItem(frameKey("convert"))).toBeNull();
  });

  it.each<[string, string | null, { left: number } | null, string | null]>([
    ["stores the tool's first frame when none is stored", null, { left: 40 }, JSON.stringify(placed)],
    ["keeps a stored frame", stored, { left: 40 }, stored],
    ["leaves the usual place when the page shows nothing to keep clear of", null, null, null],
  ])("%s, then shows", async (_, before, shown, after) => {
    if (before !== null) localStorage.setItem(frameKey("cad"), before);
    const place = vi.fn((layout: { left: number }, W: number, H: number) => {
      expect([layout, W, H]).toEqual([shown, window.innerWidth, window.innerHeight]);
      return placed;
    });
    const firstFrame: FirstFrame<{ left: number }> = { layout: () => shown, place };
    const { result } = renderHook(() => useToolDock({ toolId: "cad", run, memoryKey: null, firstFrame }));
    expect(result.current.ready).toBe(false);
    await waitFor(() => expect(result.current.ready).toBe(true));
    expect(localStorage.getItem(frameKey("cad"))).toBe(after);
    expect(place).toHaveBeenCalledTimes(before === null && shown !== null ? 1 : 0);
  });
});

describe("useUndoNewest", () => {
  const first = { rev: 1 };
  const later = { rev: 2 };

  function setup() {
    const markUndone = vi.fn();
    const takeBack = vi.fn();
    const hook = renderHook(() => useUndoNewest<{ rev: number }>());
    const offer = (now: { rev: number }) => hook.result.current.undoProps(now, { markUndone }, takeBack);
    return { hook, offer, markUndone, takeBack };
  }

  it("offers no Undo before the assistant has changed anything", () => {
    expect(setup().offer(first)).toEqual({});
  });

  it("offers the Undo while the change is the newest, and not once something newer came", () => {
    const { hook, offer } = setup();
    act(() => hook.result.current.record(first));
    expect(offer(first).onUndo).toBeTypeOf("function");
    expect(offer(later)).toEqual({});
  });

  it("takes the change back, marks the reply undone and offers no second Undo", () => {
    const { hook, offer, markUndone, takeBack } = setup();
    act(() => hook.result.current.record(first));
    act(() => offer(first).onUndo?.());
    expect(takeBack).toHaveBeenCalledTimes(1);
    expect(markUndone).toHaveBeenCalledTimes(1);
    expect(offer(first)).toEqual({});
  });
});

describe("restartAction", () => {
  it("clears the thread and says what it leaves untouched", () => {
    const reset = vi.fn();
    const action = restartAction({ reset }, "drawing");
    expect(action).toMatchObject({
      id: "restart",
      label: "Start the conversation again",
      hint: "The drawing is untouched. Only the thread goes.",
    });
    action.onSelect();
    expect(reset).toHaveBeenCalledTimes(1);
  });
});
