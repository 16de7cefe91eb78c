import { describe, expect, it } from "vitest";
import {
  clampFrame,
  defaultFrame,
  dockVariables,
  fitFrame,
  nextDockSide,
  readStoredFrame,
  type DockFrame,
  type DockMode,
} from "./dockGeometry";

const frame = (over: Partial<DockFrame> = {}): DockFrame => ({ x: 0, y: 0, w: 340, h: 400, mode: "floating", ...over });

describe("defaultFrame", () => {
  it.each<[number, number, DockFrame]>([
    [1280, 800, { x: 920, y: 344, w: 340, h: 400, mode: "floating" }],
    [600, 500, { x: 240, y: 84, w: 340, h: 360, mode: "floating" }],
    [300, 300, { x: 12, y: 54, w: 280, h: 190, mode: "floating" }],
  ])("a %ix%i window", (W, H, expected) => {
    expect(defaultFrame(W, H)).toEqual(expected);
  });
});

describe("clampFrame", () => {
  it.each<[string, DockFrame, number, number, Partial<DockFrame>]>([
    ["keeps a frame that fits", frame({ x: 100, y: 50 }), 1280, 800, { x: 100, y: 50, w: 340, h: 400 }],
    ["raises a small size to the smallest", frame({ w: 10, h: 10 }), 1280, 800, { w: 280, h: 190 }],
    ["shrinks a size to the window less 16", frame({ w: 5000, h: 5000 }), 1000, 700, { w: 984, h: 684 }],
    ["keeps 120 px on screen at the left", frame({ x: -1000 }), 1280, 800, { x: -220 }],
    ["keeps 120 px on screen at the right", frame({ x: 5000 }), 1280, 800, { x: 1160 }],
    ["keeps the title bar reachable", frame({ y: 5000 }), 1280, 800, { y: 766 }],
    ["never lets the top go above the window", frame({ y: -40 }), 1280, 800, { y: 0 }],
    ["a window narrower than 296 px keeps the width at 280", frame({ x: -500 }), 250, 800, { w: 280, x: -160 }],
  ])("%s", (_name, input, W, H, expected) => {
    expect(clampFrame(input, W, H)).toMatchObject(expected);
  });
});

describe("fitFrame", () => {
  it.each<[string, DockFrame, number, number, Partial<DockFrame>]>([
    [
      "the default of 1280 × 800 in 960 × 600 moves wholly inside",
      defaultFrame(1280, 800),
      960,
      600,
      { x: 620, y: 200 },
    ],
    ["a frame half off the left comes in", frame({ x: -200, y: 10 }), 960, 600, { x: 0, y: 10 }],
    ["a frame that fits stays", frame({ x: 100, y: 50 }), 960, 600, { x: 100, y: 50 }],
    ["a frame wider than the window keeps the clamp", frame({ x: -100, w: 280 }), 250, 800, { x: -100, w: 280 }],
  ])("%s", (_name, input, W, H, expected) => {
    const fitted = fitFrame(input, W, H);
    expect(fitted).toMatchObject(expected);
    if (fitted.w <= W) expect(fitted.x + fitted.w).toBeLessThanOrEqual(W);
    if (fitted.h <= H) expect(fitted.y + fitted.h).toBeLessThanOrEqual(H);
  });
});

describe("readStoredFrame", () => {
  const W = 1280;
  const H = 800;
  const base = defaultFrame(W, H);

  it.each<[string, string | null, DockFrame]>([
    ["nothing stored", null, base],
    ["text that is not JSON", "{nope", base],
    ["a list", "[1,2]", base],
    ["the old docked mode", '{"mode":"docked"}', { ...base, mode: "bottom" }],
    ["an unknown mode", '{"mode":"sideways","x":100}', { ...base, x: 100 }],
    [
      "values that are not finite numbers",
      '{"x":"5","y":null,"w":1e999,"h":300,"mode":"left"}',
      { ...base, h: 300, mode: "left" },
    ],
    [
      "a frame off screen, clamped",
      '{"x":-900,"y":2000,"w":300,"h":200,"mode":"minimised"}',
      { x: -180, y: 766, w: 300, h: 200, mode: "minimised" },
    ],
  ])("%s", (_name, text, expected) => {
    expect(readStoredFrame(text, W, H)).toEqual(expected);
  });
});

describe("a tool's start mode", () => {
  const W = 1280;
  const H = 800;
  const base = defaultFrame(W, H);
  it.each<[string, string | null, DockFrame]>([
    ["opens in it with nothing stored", null, { ...base, mode: "right" }],
    ["opens in it over an unreadable entry", "{nope", { ...base, mode: "right" }],
    ["opens in it over a stored frame without a mode", '{"x":100}', { ...base, x: 100, mode: "right" }],
    ["gives way to the stored mode", '{"mode":"floating"}', base],
    ["gives way to a stored minimised dock", '{"mode":"minimised"}', { ...base, mode: "minimised" }],
  ])("%s", (_name, text, expected) => {
    expect(readStoredFrame(text, W, H, "right")).toEqual(expected);
  });
});

describe("docking", () => {
  it.each<[DockMode, DockMode]>([
    ["bottom", "right"],
    ["right", "left"],
    ["left", "top"],
    ["top", "bottom"],
    ["floating", "bottom"],
    ["minimised", "bottom"],
  ])("the dock button moves %s to %s", (from, to) => {
    expect(nextDockSide(from)).toBe(to);
  });

  it.each<[DockFrame | null, Record<string, string>]>([
    [frame({ mode: "right", w: 900 }), { "--kirv-ai-right": "560px" }],
    [frame({ mode: "left", w: 100 }), { "--kirv-ai-left": "280px" }],
    [frame({ mode: "bottom", h: 250.6 }), { "--kirv-ai-bottom": "251px" }],
    [frame({ mode: "top", h: 1000 }), { "--kirv-ai-top": "460px" }],
    [frame({ mode: "floating" }), {}],
    [null, {}],
  ])("sets the docked side's variable to its thickness and the others to 0px", (input, set) => {
    expect(dockVariables(input)).toEqual({
      "--kirv-ai-bottom": "0px",
      "--kirv-ai-right": "0px",
      "--kirv-ai-left": "0px",
      "--kirv-ai-top": "0px",
      ...set,
    });
  });
});
