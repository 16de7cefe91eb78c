import { describe, expect, it } from "vitest";
import { cardPosition, scrimPieces, usableRect } from "./tourPlacement";
import { stepPanel, tourSteps } from "./tourSteps";

const view = { width: 1280, height: 800 };
const anchor = { left: 400, top: 300, width: 200, height: 100 };

describe("tour card placement", () => {
  it.each([
    ["bottom", anchor, { left: 335, top: 414 }],
    ["top", anchor, { left: 335, top: 96 }],
    ["left", anchor, { left: 56, top: 300 }],
    ["right", anchor, { left: 614, top: 300 }],
    // Kept between 14 and W−344 across, 14 and H−214 down.
    ["left", { left: 20, top: 5, width: 100, height: 40 }, { left: 14, top: 14 }],
    ["right", { left: 1200, top: 700, width: 60, height: 60 }, { left: 936, top: 586 }],
    ["top", { left: 0, top: 50, width: 100, height: 20 }, { left: 14, top: 14 }],
  ] as const)("%s of %j is %j", (place, rect, position) => {
    expect(cardPosition(rect, place, view)).toEqual(position);
  });

  it("centres the card without an anchor, never nearer the corner than 14 px", () => {
    expect(cardPosition(null, "bottom", view)).toEqual({ left: 475, top: 290 });
    expect(cardPosition(null, "left", { width: 200, height: 150 })).toEqual({ left: 14, top: 14 });
  });

  it("treats a rectangle under 2 px as absent", () => {
    expect(usableRect({ left: 5, top: 5, width: 1.5, height: 40 })).toBeNull();
    expect(usableRect({ left: 5, top: 5, width: 40, height: 0 })).toBeNull();
    expect(usableRect(anchor)).toBe(anchor);
    expect(usableRect(null)).toBeNull();
  });

  it("covers the window around the anchor grown by 4 px, or all of it without one", () => {
    expect(scrimPieces(anchor, view)).toEqual([
      { left: 0, top: 0, width: 1280, height: 296 },
      { left: 0, top: 404, width: 1280, height: 396 },
      { left: 0, top: 296, width: 396, height: 108 },
      { left: 604, top: 296, width: 676, height: 108 },
    ]);
    expect(scrimPieces(null, view)).toEqual([{ left: 0, top: 0, width: 1280, height: 800 }]);
  });
});

describe("tour steps", () => {
  it("open the panel their anchor names, and only those", () => {
    expect(tourSteps.map(stepPanel)).toEqual([
      null,
      "tree",
      null,
      "instructions",
      "io",
      null,
      "messages",
      null,
      null,
      null,
    ]);
  });
});
