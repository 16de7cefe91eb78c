import { describe, expect, it } from "vitest";
import {
  addScreen,
  addWidget,
  canRedo,
  canUndo,
  commit,
  copyOf,
  currentDoc,
  deleteWidget,
  dragRect,
  duplicatePlace,
  newApplication,
  newWidget,
  redo,
  restack,
  startHistory,
  undo,
  updateWidget,
  type HmiApplication,
} from "../../src/index";

const screen = { width: 800, height: 480 };

describe("undo history", () => {
  it("undoes and redoes changes, and a new change empties the redo list", () => {
    let h = startHistory({ n: 0 });
    expect(canUndo(h)).toBe(false);
    h = commit(h, (d) => ({ n: d.n + 1 }));
    h = commit(h, (d) => ({ n: d.n + 1 }));
    h = undo(h);
    expect(currentDoc(h)).toEqual({ n: 1 });
    expect(canRedo(h)).toBe(true);
    h = redo(h);
    expect(currentDoc(h)).toEqual({ n: 2 });
    h = undo(undo(h));
    h = commit(h, (d) => ({ n: d.n + 10 }));
    expect(currentDoc(h)).toEqual({ n: 10 });
    expect(canRedo(h)).toBe(false);
    expect(undo(startHistory(1))).toEqual(startHistory(1));
  });

  it("keeps the newest 50 documents and never lets a change touch an earlier one", () => {
    let h = startHistory({ list: [0] });
    for (let i = 1; i <= 60; i++)
      h = commit(h, (d) => {
        d.list.push(i);
        return d;
      });
    expect(h.past).toHaveLength(50);
    expect(h.past[0]?.list).toHaveLength(12);
    expect(currentDoc(h).list).toHaveLength(61);
  });

  it("undoes a drag step by step", () => {
    const app = newApplication();
    const w = newWidget(app, "lamp", undefined, () => 0.5);
    let h = startHistory<HmiApplication>(addWidget(app, "s1", w));
    const start = { rect: w.rect, offset: { x: 4, y: 4 } };
    for (const p of [
      { x: 100, y: 100 },
      { x: 200, y: 150 },
    ]) {
      h = commit(h, (d) => updateWidget(d, "s1", w.id, { rect: dragRect(start, p, screen) }));
    }
    expect(currentDoc(h).screens[0]?.widgets[0]?.rect).toMatchObject({ x: 196, y: 148 });
    h = undo(undo(h));
    expect(currentDoc(h).screens[0]?.widgets[0]?.rect).toEqual(w.rect);
  });
});

describe("screen edits", () => {
  it("adds a widget in its kind's default size with the designer's defaults", () => {
    const app = newApplication();
    expect(newWidget(app, "button", undefined, () => 0)).toEqual({
      id: "w0000000",
      kind: "button",
      rect: { x: 40, y: 40, w: 96, h: 36 },
      fill: "#D8DCDF",
      stroke: "#3A4550",
      strokeWidth: 1.5,
      fontSize: 14,
      text: "Button",
      min: 0,
      max: 100,
    });
    expect(newWidget(app, "symbol", "pump").symbol).toBe("pump");
    expect(newWidget(app, "steps").config).toEqual({ steps: ["Fill", "Heat", "Hold", "Drain"] });
  });

  it("duplicates, restacks and deletes", () => {
    let app = newApplication();
    const a = { ...newWidget(app, "rect"), z: 3 };
    app = addWidget(app, "s1", a);
    const b = copyOf(app, a, duplicatePlace(a));
    app = addWidget(app, "s1", b);
    expect(b.id).not.toBe(a.id);
    expect(b.rect).toMatchObject({ x: 56, y: 56 });
    app = restack(app, "s1", b.id, false);
    expect(app.screens[0]?.widgets.map((w) => w.z)).toEqual([3, 2]);
    app = restack(app, "s1", b.id, true);
    expect(app.screens[0]?.widgets[1]?.z).toBe(4);
    app = deleteWidget(app, "s1", a.id);
    expect(app.screens[0]?.widgets.map((w) => w.id)).toEqual([b.id]);
  });

  it("adds a screen named and slugged by count", () => {
    const { app, screenId } = addScreen(newApplication());
    expect(app.screens[1]).toMatchObject({
      id: screenId,
      name: "Screen 2",
      slug: "screen-2",
      size: { width: 800, height: 480 },
    });
  });
});

describe("dragRect", () => {
  const rect = { x: 100, y: 100, w: 96, h: 36 };
  it.each<[string, Parameters<typeof dragRect>[0], { x: number; y: number }, object]>([
    ["moves snapped to 8 px", { rect, offset: { x: 10, y: 10 } }, { x: 203, y: 151 }, { x: 190, y: 142, w: 96, h: 36 }],
    ["keeps a move on the screen", { rect, offset: { x: 0, y: 0 } }, { x: 900, y: -50 }, { x: 704, y: 0 }],
    [
      "resizes east and south",
      { rect, handle: "se", offset: { x: 0, y: 0 } },
      { x: 301, y: 181 },
      { x: 100, y: 100, w: 204, h: 84 },
    ],
    ["keeps at least 16 px", { rect, handle: "e", offset: { x: 0, y: 0 } }, { x: 20, y: 0 }, { w: 16 }],
    [
      "resizes west keeping the right edge",
      { rect, handle: "w", offset: { x: 0, y: 0 } },
      { x: 60, y: 0 },
      { x: 64, w: 132 },
    ],
    ["resizes north up to 16 px", { rect, handle: "n", offset: { x: 0, y: 0 } }, { x: 0, y: 400 }, { y: 120, h: 16 }],
    ["clips to the screen", { rect, handle: "se", offset: { x: 0, y: 0 } }, { x: 2000, y: 2000 }, { w: 700, h: 380 }],
  ])("%s", (_, start, p, expected) => {
    expect(dragRect(start, p, screen)).toMatchObject(expected);
  });
});
