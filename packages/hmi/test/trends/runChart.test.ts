import { describe, expect, it } from "vitest";
import { formatRunLength, formatRunValue, runChart, runPenStats, type RecorderEntry } from "../../src/index";

const entries: RecorderEntry[] = [
  { t: 0, span: 5000, lo: [10, null], hi: [30, null] },
  { t: 5000, span: 0, lo: [20, 5], hi: [20, 5] },
  { t: 6000, span: 0, lo: [null, 5], hi: [null, 5] },
  { t: 8000, span: 0, lo: [30, null], hi: [30, null] },
  { t: 10000, span: 0, lo: [25, null], hi: [25, null] },
];

describe("runChart", () => {
  it("places entries by their middle, bands folded buckets and breaks the line at gaps", () => {
    const chart = runChart(entries, [{ colour: "#3FBFB5" }, { colour: "#B4531A", min: 0, max: 10 }], 100, 100);
    expect(chart.grid).toEqual([25, 50, 75]);
    const [a, b] = chart.traces;
    // Pen a: automatic range 10..30 widened by 1 each side.
    expect(a?.bands).toEqual([{ x: 25, y1: 95.45, y2: 4.55 }]);
    expect(a?.d).toBe("M25 50 L50 50 M80 4.55 L100 27.27");
    // Pen b: fixed 0..10, two points in a row, then nothing more.
    expect(b?.bands).toEqual([]);
    expect(b?.d).toBe("M50 50 L60 50");
  });

  it("draws no single-point pieces, and copes with empty and single-instant runs", () => {
    expect(
      runChart([entries[2] as RecorderEntry], [{ colour: "#000" }, { colour: "#111" }], 520, 160).traces[1]?.d,
    ).toBe("");
    expect(runChart([], [{ colour: "#000" }], 520, 160).traces[0]).toEqual({ colour: "#000", bands: [], d: "" });
    const same = runChart(
      [
        { t: 5, span: 0, lo: [7], hi: [7] },
        { t: 5, span: 0, lo: [7], hi: [7] },
      ],
      [{ colour: "#000" }],
      520,
      160,
    );
    expect(same.traces[0]?.d).toBe("M0 80 L0 80");
  });
});

describe("recorded run figures", () => {
  it.each([
    [42_900, "42s"],
    [307_000, "5m 7s"],
    [2 * 3600_000 + 13 * 60_000 + 59_000, "2h 13m"],
    [0, "0s"],
  ])("a run of %i ms reads %s", (ms, text) => {
    expect(formatRunLength(ms)).toBe(text);
  });

  it.each([
    [12, "12"],
    [12.5, "12.50"],
    [-0.004, "0"],
    [3.14159, "3.14"],
    [null, "-"],
  ])("%s shows as %s", (v, text) => {
    expect(formatRunValue(v)).toBe(text);
  });

  it("finds each pen's lowest, highest and last", () => {
    expect(runPenStats(entries, 0)).toEqual({ lowest: 10, highest: 30, last: 25 });
    expect(runPenStats(entries, 1)).toEqual({ lowest: 5, highest: 5, last: null });
  });
});
