import { newApplication, newWidget, addWidget, updateWidget, type HmiApplication } from "@kirv/hmi";
import { describe, expect, it } from "vitest";
import {
  currentScreen,
  deleteSelected,
  designerDoc,
  designerReducer,
  startDesigner,
  type DesignerState,
} from "./designerState";

function withLamp(): { state: DesignerState; id: string } {
  const app = newApplication("Line 1");
  const lamp = { ...newWidget(app, "lamp"), id: "wlamp001" };
  const doc: HmiApplication = addWidget(app, "s1", lamp);
  return { state: startDesigner(doc), id: lamp.id };
}

const run = (s: DesignerState, ...actions: Parameters<typeof designerReducer>[1][]) =>
  actions.reduce(designerReducer, s);

describe("designer state", () => {
  it("starts on the first screen, nothing selected, nothing unsaved", () => {
    const { state } = withLamp();
    expect([state.screenId, state.selected, state.unsaved, state.running]).toEqual(["s1", null, false, false]);
  });

  it("makes each change one undo step and marks it unsaved; undo and redo walk the steps", () => {
    const { state, id } = withLamp();
    const move = (x: number) => ({
      type: "change" as const,
      change: (a: HmiApplication) => updateWidget(a, "s1", id, { rect: { x, y: 0, w: 32, h: 32 } }),
    });
    const moved = run(state, move(8), move(16), move(24));
    expect(moved.unsaved).toBe(true);
    const x = (s: DesignerState) => currentScreen(s)?.widgets[0]?.rect.x;
    expect(x(moved)).toBe(24);
    expect(x(run(moved, { type: "undo" }, { type: "undo" }))).toBe(8);
    expect(x(run(moved, { type: "undo" }, { type: "undo" }, { type: "redo" }))).toBe(16);
    expect(x(run(moved, { type: "undo" }, { type: "undo" }, { type: "undo" }, { type: "undo" }))).toBe(40);
  });

  it("drops a selection that undo takes away", () => {
    const { state, id } = withLamp();
    const del = run(state, { type: "select", id });
    const action = deleteSelected(del);
    expect(action).not.toBeNull();
    const after = run(del, action!);
    expect(currentScreen(after)?.widgets).toHaveLength(0);
    expect(after.selected).toBeNull();
    expect(deleteSelected(after)).toBeNull();
    expect(currentScreen(run(after, { type: "undo" }))?.widgets).toHaveLength(1);
  });

  it("pastes at the menu's point snapped to 8 px, else 16 px right and down of the copy", () => {
    const { state, id } = withLamp();
    const copied = run(state, { type: "select", id }, { type: "copy" });
    const atPoint = run(copied, { type: "paste", at: { x: 101, y: 37 } });
    const pasted = currentScreen(atPoint)?.widgets.find((w) => w.id === atPoint.selected);
    expect(pasted?.rect).toMatchObject({ x: 104, y: 40 });
    expect(pasted?.id).not.toBe(id);
    const beside = run(copied, { type: "paste" });
    expect(currentScreen(beside)?.widgets.find((w) => w.id === beside.selected)?.rect).toMatchObject({ x: 56, y: 56 });
    expect(run(state, { type: "paste" })).toBe(state);
  });

  it("clears the unsaved flag only for the document that was saved", () => {
    const { state, id } = withLamp();
    const edited = run(state, { type: "change", change: (a) => updateWidget(a, "s1", id, { name: "Motor" }) });
    const savedDoc = designerDoc(edited);
    const later = run(edited, { type: "change", change: (a) => updateWidget(a, "s1", id, { name: "Pump" }) });
    expect(run(later, { type: "saved", doc: savedDoc }).unsaved).toBe(true);
    expect(run(edited, { type: "saved", doc: savedDoc }).unsaved).toBe(false);
  });
});
