import { describe, expect, it } from "vitest";
import { steppedZoom } from "./useEditorZoom";

describe("canvas zoom steps", () => {
  it.each([
    [1, "in", 1.15],
    [1, "out", 0.9],
    [0.5, "out", 0.5],
    [2, "in", 2],
    [1.6, "in", 2],
    [0.67, "out", 0.5],
    [1.6, "reset", 1],
    // A level off the ladder steps from 1.
    [1.05, "in", 1.15],
    [1.05, "out", 0.9],
  ] as const)("%s zoomed %s is %s", (zoom, step, next) => {
    expect(steppedZoom(zoom, step)).toBe(next);
  });
});
