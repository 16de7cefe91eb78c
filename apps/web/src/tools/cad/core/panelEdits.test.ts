import { describe, expect, it } from "vitest";
import { emptyDrawing, type CadEntity } from "@kirv/cad";
import { createEditorState, drawingOf, type CadEditorState } from "./editorState";
import { canUndo, undo } from "./history";
import { editSelected, selectionToLayer, toggleLayer } from "./panelEdits";

const line = (id: string, layer = "0"): CadEntity => ({
  id,
  layer,
  type: "line",
  a: { x: 0, y: 0 },
  b: { x: 10, y: 0 },
});
const start = (selection: string[]): CadEditorState => ({
  ...createEditorState({ ...emptyDrawing(), entities: [line("a"), line("b", "PANEL")] }, "Sheet", {
    scale: 1,
    ox: 0,
    oy: 0,
  }),
  selection,
});

describe("edits from the Properties panel", () => {
  it("commits one edit of the one selected entity as one undo step", () => {
    const s = editSelected(start(["b"]), { key: "a", axis: "y", text: "5" });
    expect(drawingOf(s).entities.map((e) => (e.type === "line" ? e.a.y : null))).toEqual([0, 5]);
    expect(s.history.index).toBe(1);
    expect(drawingOf({ ...s, history: undo(s.history) }).entities[1]).toEqual(line("b", "PANEL"));
  });

  it.each([
    ["input that does not read as a number", ["a"], { key: "a", axis: "x" as const, text: "x" }],
    ["several entities selected", ["a", "b"], { key: "a", axis: "x" as const, text: "3" }],
    ["nothing selected", [], { key: "a", axis: "x" as const, text: "3" }],
  ])("makes no commit for %s", (_name, selection, input) => {
    const before = start(selection);
    expect(editSelected(before, input)).toBe(before);
  });

  it("moves the selection to a layer in one commit, and not when all are there already", () => {
    const moved = selectionToLayer(start(["a", "b"]), "WIRING");
    expect(drawingOf(moved).entities.map((e) => e.layer)).toEqual(["WIRING", "WIRING"]);
    expect(moved.history.index).toBe(1);
    expect(selectionToLayer(moved, "WIRING")).toBe(moved);
    expect(selectionToLayer(moved, "no such layer")).toBe(moved);
  });
});

describe("the layer list", () => {
  it("hides, shows, locks and unlocks as undoable commits", () => {
    const hidden = toggleLayer(start([]), "PANEL", "visible");
    const locked = toggleLayer(hidden, "PANEL", "locked");
    const panel = () => drawingOf(locked).layers.find((l) => l.name === "PANEL");
    expect(panel()).toMatchObject({ visible: false, locked: true });
    expect(locked.history.index).toBe(2);
    expect(canUndo(locked.history)).toBe(true);
    const shown = toggleLayer(locked, "PANEL", "visible");
    expect(drawingOf(shown).layers.find((l) => l.name === "PANEL")).toMatchObject({ visible: true, locked: true });
    expect(drawingOf({ ...locked, history: undo(undo(locked.history)) }).layers).toEqual(emptyDrawing().layers);
  });

  it("changes nothing for a layer the drawing lacks", () => {
    const s = start([]);
    expect(toggleLayer(s, "GHOST", "locked")).toBe(s);
  });
});
