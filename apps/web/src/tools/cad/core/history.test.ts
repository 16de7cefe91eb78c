import { describe, expect, it } from "vitest";
import { emptyDrawing, type CadDrawing } from "@kirv/cad";
import {
  canRedo,
  canUndo,
  commit,
  createHistory,
  currentDrawing,
  isUnsaved,
  redo,
  saveFinished,
  saveStarted,
  touch,
  undo,
} from "./history";

const sheet = (n: number): CadDrawing => ({
  ...emptyDrawing(),
  entities: [{ id: `p${n}`, layer: "0", type: "point", at: { x: n, y: 0 } }],
});

describe("history", () => {
  it("starts with nothing to undo and keeps the newest 60 snapshots", () => {
    let h = createHistory(emptyDrawing());
    expect([canUndo(h), canRedo(h), isUnsaved(h)]).toEqual([false, false, false]);
    for (let i = 1; i <= 61; i++) h = commit(h, sheet(i));
    let steps = 0;
    while (canUndo(h)) {
      h = undo(h);
      steps++;
    }
    expect(steps).toBe(59);
    expect(currentDrawing(h)).toEqual(sheet(2));
  });

  it("drops redo steps on a new commit", () => {
    let h = commit(commit(createHistory(emptyDrawing()), sheet(1)), sheet(2));
    h = undo(h);
    expect(canRedo(h)).toBe(true);
    h = commit(h, sheet(3));
    expect(canRedo(h)).toBe(false);
    expect(currentDrawing(undo(h))).toEqual(sheet(1));
    expect(currentDrawing(redo(undo(h)))).toEqual(sheet(3));
  });

  it("undoing back to the saved drawing still counts as unsaved; renaming marks unsaved", () => {
    let h = createHistory(emptyDrawing());
    h = commit(h, sheet(1));
    h = saveFinished(saveStarted(h), h.revision, true);
    expect(isUnsaved(h)).toBe(false);
    h = undo(redo(undo(h)));
    expect(isUnsaved(h)).toBe(true);
    expect(isUnsaved(touch(createHistory(emptyDrawing())))).toBe(true);
  });

  it("a save that completes after further edits leaves them unsaved", () => {
    let h = commit(createHistory(emptyDrawing()), sheet(1));
    const sent = h.revision;
    h = saveStarted(h);
    h = commit(h, sheet(2));
    h = saveFinished(h, sent, true);
    expect(h.saving).toBe(false);
    expect(isUnsaved(h)).toBe(true);
    h = saveFinished(saveStarted(h), h.revision, true);
    expect(isUnsaved(h)).toBe(false);
  });

  it("a failed save keeps the sheet unsaved", () => {
    const h = commit(createHistory(emptyDrawing()), sheet(1));
    expect(isUnsaved(saveFinished(saveStarted(h), h.revision, false))).toBe(true);
  });
});
