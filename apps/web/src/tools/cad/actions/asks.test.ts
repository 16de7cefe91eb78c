import { describe, expect, it } from "vitest";
import { askFillet, askHatch, askOffset, askPolarArray, askRectangularArray, type Asker } from "./asks";

// An asker that gives the scripted answers in turn and keeps the questions it was asked.
function scripted(answers: (string | null)[], confirm = true) {
  const asked: string[] = [];
  const asker: Asker = {
    prompt: (message) => {
      asked.push(message);
      return answers.shift() ?? null;
    },
    confirm: (message) => {
      asked.push(message);
      return confirm;
    },
  };
  return { asker, asked };
}

describe("the rectangular array's questions", () => {
  it.each([
    [["4", "6", "1"], { columns: 4, columnSpacing: 6, rows: 1, rowSpacing: 0 }, 3],
    [["4", "6", "2", "50"], { columns: 4, columnSpacing: 6, rows: 2, rowSpacing: 50 }, 4],
    [[null], undefined, 1],
    [["4", null], undefined, 2],
    [["4", "6", "x"], undefined, 3],
    [["4", "6", "3", null], undefined, 4],
  ])("answered %j gives %j after %i questions", (answers, result, questions) => {
    const { asker, asked } = scripted([...answers]);
    expect(askRectangularArray(asker)).toEqual(result);
    expect(asked).toHaveLength(questions);
  });
});

describe("the polar array's questions", () => {
  it("asks the count, the angle and whether copies turn", () => {
    const { asker, asked } = scripted(["8", "180"], false);
    expect(askPolarArray(asker)).toEqual({ count: 8, total: 180, rotateCopies: false });
    expect(asked).toEqual([
      "How many, including the original",
      "Total angle, degrees",
      "Rotate each copy as it goes round? Cancel keeps them upright.",
    ]);
  });

  it.each([[[null]], [["8", null]], [["many"]]])("stops when answered %j", (answers) => {
    const { asker, asked } = scripted([...answers]);
    expect(askPolarArray(asker)).toBeUndefined();
    expect(asked).not.toContain("Rotate each copy as it goes round? Cancel keeps them upright.");
  });
});

describe("the settings' questions", () => {
  it.each([
    ["offset", () => askOffset(scripted(["2.5"]).asker, 10), 2.5],
    ["offset of zero", () => askOffset(scripted(["0"]).asker, 10), undefined],
    ["fillet of zero", () => askFillet(scripted(["0"]).asker, 3), 0],
    ["negative fillet", () => askFillet(scripted(["-1"]).asker, 3), undefined],
    [
      "hatch",
      () => askHatch(scripted([" Cross ", "2"]).asker, { pattern: "lines", spacing: 4 }),
      { pattern: "cross", spacing: 2 },
    ],
    ["unknown hatch", () => askHatch(scripted(["dots", "2"]).asker, { pattern: "lines", spacing: 4 }), undefined],
    [
      "hatch without spacing",
      () => askHatch(scripted(["solid", null]).asker, { pattern: "lines", spacing: 4 }),
      undefined,
    ],
  ])("%s", (_name, ask, result) => {
    expect(ask()).toEqual(result);
  });

  it("offers the current value as the answer", () => {
    const presets: string[] = [];
    const asker: Asker = { prompt: (_m, preset) => (presets.push(preset), null), confirm: () => false };
    askOffset(asker, 7);
    askFillet(asker, 1.5);
    askHatch(asker, { pattern: "solid", spacing: 4 });
    expect(presets).toEqual(["7", "1.5", "solid"]);
  });
});
