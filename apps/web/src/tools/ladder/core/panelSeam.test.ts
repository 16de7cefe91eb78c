import { describe, expect, it } from "vitest";
import { createDock } from "../../../workbench";
import { ladderPanels } from "../ladderPanels";
import { draggedSize, seamKey } from "./panelSeam";

const dock = createDock(ladderPanels, "test-layout");

describe("panel seams", () => {
  it.each([
    // The I/O panel sits right of its seam: dragging the seam 50 px left widens it by 50.
    ["io", 272, -50, true, 322],
    // Messages sit below their seam: dragging it up makes them taller.
    ["messages", 150, -30, true, 180],
    ["tree", 200, 40, false, 240],
    ["instructions", 108, -10, false, 98],
    // Held within the panel's range.
    ["tree", 200, -500, false, 150],
    ["sim", 300, -900, true, 520],
  ])("%s from %i moved %i (invert %s) is %i", (id, start, moved, invert, size) => {
    expect(dock.clampSize(id, draggedSize(start, moved, invert))).toBe(size);
  });

  it.each([
    ["ArrowLeft", false, false, -12],
    ["ArrowUp", false, false, -12],
    ["ArrowRight", false, false, 12],
    ["ArrowDown", true, false, 40],
    ["ArrowLeft", false, true, 12],
    ["ArrowLeft", true, true, 40],
    ["ArrowDown", false, true, -12],
    ["Home", false, true, "default"],
    ["Enter", false, false, null],
    ["a", true, true, null],
  ] as const)("%s (shift %s, invert %s) gives %s", (key, shift, invert, change) => {
    expect(seamKey(key, shift, invert)).toBe(change);
  });

  it("Shift+Left on the project tree's seam shrinks it by 40 and never below 150", () => {
    let size = 200;
    const sizes: number[] = [];
    for (let i = 0; i < 3; i++) {
      size = dock.clampSize("tree", size + (seamKey("ArrowLeft", true, false) as number));
      sizes.push(size);
    }
    expect(sizes).toEqual([160, 150, 150]);
  });
});
