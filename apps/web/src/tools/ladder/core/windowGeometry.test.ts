import { describe, expect, it } from "vitest";
import { clampWindow, movedWindow, parseStoredWindow, placeWindow, resizedWindow } from "./windowGeometry";

const screen = { width: 1280, height: 800 };

describe("floating window geometry", () => {
  it.each([
    [
      "a window stored at x 2000 opens at x 1160",
      { x: 2000, y: 96, w: 360, h: 560 },
      { x: 1160, y: 96, w: 360, h: 560 },
    ],
    [
      "too narrow and too short grows to the minimum",
      { x: 10, y: 10, w: 100, h: 50 },
      { x: 10, y: 10, w: 240, h: 140 },
    ],
    [
      "from a larger screen shrinks to the window less 16",
      { x: -40, y: 900, w: 3000, h: 2000 },
      { x: 0, y: 720, w: 1264, h: 784 },
    ],
  ])("%s", (_, stored, placed) => {
    expect(clampWindow(stored, screen)).toEqual(placed);
  });

  it("opens near the top right at its default size when nothing is stored", () => {
    expect(placeWindow(null, 360, 560, screen)).toEqual({ x: 880, y: 96, w: 360, h: 560 });
    expect(placeWindow(null, 620, 460, { width: 500, height: 400 })).toEqual({ x: 16, y: 96, w: 484, h: 384 });
  });

  it.each([
    ['{"x":5,"y":6,"w":300,"h":200}', { x: 5, y: 6, w: 300, h: 200 }],
    ['{"x":5,"y":6,"w":"300","h":200}', null],
    ['{"x":5,"y":6,"w":300}', null],
    ["[1,2,3,4]", null],
    ["null", null],
    ["not json", null],
    [null, null],
  ])("stored text %s reads as %j", (text, rect) => {
    expect(parseStoredWindow(text)).toEqual(rect);
  });

  it("moves within the screen: the title bar past the left edge stops at 0, the top at H−60", () => {
    const start = { x: 100, y: 100, w: 400, h: 300 };
    expect(movedWindow(start, -500, 0, screen)).toMatchObject({ x: 0, y: 100 });
    expect(movedWindow(start, 5000, 5000, screen)).toMatchObject({ x: 1160, y: 740 });
    expect(movedWindow(start, 20, -30, screen)).toEqual({ x: 120, y: 70, w: 400, h: 300 });
  });

  it("resizes only the edges it holds, never below 240 × 140 nor past the window less 8", () => {
    const start = { x: 100, y: 100, w: 400, h: 300 };
    expect(resizedWindow(start, -1000, 50, { right: true, bottom: false }, screen)).toEqual({ ...start, w: 240 });
    expect(resizedWindow(start, 50, 5000, { right: false, bottom: true }, screen)).toEqual({ ...start, h: 692 });
    expect(resizedWindow(start, 5000, -1000, { right: true, bottom: true }, screen)).toEqual({
      ...start,
      w: 1172,
      h: 140,
    });
  });
});
