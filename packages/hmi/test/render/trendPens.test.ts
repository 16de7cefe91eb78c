// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { drawWidget, HmiRuntime, newApplication, type HmiApplication, type HmiWidget } from "../../src/index";
import { ctxWith } from "./tagContext";

const rect = { x: 0, y: 0, w: 280, h: 140 };
const pen = (id: string, tag: string, colour: string) => ({ id, target: { source: "hmi" as const, tag }, colour });
const app: HmiApplication = {
  ...newApplication(),
  tags: [
    { name: "A", type: "INT", value: 10 },
    { name: "B", type: "INT", value: 60 },
  ],
  trends: [
    { id: "t1", name: "One", span: 60, interval: 100, pens: [pen("p1", "A", "#3FBFB5"), pen("p2", "B", "#B4531A")] },
    { id: "t2", name: "Two", span: 60, interval: 100, pens: [pen("p3", "B", "#3A4550")] },
  ],
};

/** The stroke colour of each line a trend widget draws after a few ticks. */
function drawnLines(widget: HmiWidget): string[] {
  const rt = new HmiRuntime(app, null);
  rt.start(0);
  for (let t = 100; t <= 400; t += 100) rt.tick(t);
  const el = drawWidget(document, { widget, ctx: ctxWith({}), live: rt.liveData(widget) });
  return Array.from(el?.querySelectorAll("polyline") ?? [], (l) => l.getAttribute("stroke") ?? "");
}

describe("a trend widget's pens", () => {
  it.each([
    ["the first trend, whatever pens the widget keeps", { pens: [{ colour: "#FF0000" }] }, ["#3FBFB5", "#B4531A"]],
    ["the chosen trend", { trendId: "t2" }, ["#3A4550"]],
    ["the first trend when the chosen one is gone", { trendId: "gone" }, ["#3FBFB5", "#B4531A"]],
  ])("are those of %s", (_, config, colours) => {
    expect(drawnLines({ id: "w", kind: "trend", rect, config })).toEqual(colours);
  });

  it("stay inside the border at both ends of the range", () => {
    const widget: HmiWidget = { id: "w", kind: "trend", rect, min: 0, max: 100 };
    const samples = [0, 100, -50, 150].map((v, t) => ({ t, v: [v] }));
    const el = drawWidget(document, { widget, ctx: ctxWith({}), live: { samples } });
    const ys = (el?.querySelector("polyline")?.getAttribute("points") ?? "")
      .split(" ")
      .map((p) => Number(p.split(",")[1]));
    expect(ys).toEqual([138.5, 1.5, 138.5, 1.5]);
  });

  it("fall back to the widget's own list without any trend", () => {
    const rt = new HmiRuntime({ ...app, trends: [] }, null);
    const widget: HmiWidget = { id: "w", kind: "trend", rect, config: { pens: [{ colour: "url(http://e/x)" }] } };
    expect(rt.liveData(widget)).toBeUndefined();
    const el = drawWidget(document, {
      widget,
      ctx: ctxWith({}),
      live: {
        samples: [
          { t: 0, v: [1] },
          { t: 1, v: [2] },
        ],
      },
    });
    expect(el?.querySelector("polyline")?.getAttribute("stroke")).toBe("#3FBFB5");
  });
});
