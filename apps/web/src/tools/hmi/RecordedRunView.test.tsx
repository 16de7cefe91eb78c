import { TrendRecorder, type HmiRuntime, type TrendDef } from "@kirv/hmi";
import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { RecordedRunView } from "./RecordedRunView";

const trend = (id: string, name: string): TrendDef => ({
  id,
  name,
  span: 60,
  interval: 1,
  pens: [
    { id: "p1", target: { source: "plc", tag: "Level" }, colour: "#1F6FB2" },
    { id: "p2", target: { source: "plc", tag: "Flow" }, colour: "#B4531A", label: "Inflow" },
  ],
});

function engineWith(recorders: Record<string, TrendRecorder>): HmiRuntime {
  return { recorder: (id: string) => recorders[id] } as unknown as HmiRuntime;
}

describe("RecordedRunView", () => {
  it("shows the run's span, points, chart and per-pen figures, and clears the recording", () => {
    const rec = new TrendRecorder(["Level", "Flow"], { liveSamples: 2000, buckets: 10, bucketMs: 5000 });
    const start = new Date(2026, 0, 5, 8, 0, 0).getTime();
    for (let i = 0; i <= 1250; i++)
      rec.push({ t: start + i * 250, v: [i === 7 ? 95.5 : 40 + (i % 3), i > 1240 ? null : 2] });
    render(<RecordedRunView trends={[trend("t1", "Tank")]} runtime={engineWith({ t1: rec })} onClose={() => {}} />);
    const drawer = screen.getByRole("complementary", { name: "Recorded run" });
    const term = (t: string) => within(drawer).getByText(t).nextElementSibling?.textContent;
    expect([term("From"), term("To"), term("Length"), term("Points")]).toEqual([
      "08:00:00",
      "08:05:12",
      "5m 12s",
      "1,251",
    ]);
    expect(within(drawer).getByRole("img", { name: "Recorded run" })).toBeTruthy();
    expect(within(drawer).queryByRole("tablist")).toBeNull();
    const rows = within(drawer)
      .getAllByRole("row")
      .map((r) => Array.from(r.children).map((c) => c.textContent));
    expect(rows).toEqual([
      ["Pen", "Lowest", "Highest", "Last"],
      ["Level", "40", "95.50", "42"],
      ["Inflow", "2", "2", "-"],
    ]);
    fireEvent.click(within(drawer).getByRole("button", { name: "Clear recording" }));
    expect(drawer.textContent).toContain("Nothing recorded yet. Press Run and this fills as the trend samples.");
  });

  it("has a tab per trend when there are several, the first chosen, and says when a trend has no recording", () => {
    const rec = new TrendRecorder(["Level", "Flow"]);
    rec.push({ t: 0, v: [1, 2] });
    render(
      <RecordedRunView
        trends={[trend("t1", "Tank"), trend("t2", "Pumps")]}
        runtime={engineWith({ t2: rec })}
        onClose={() => {}}
      />,
    );
    const tabs = screen.getAllByRole("tab");
    expect(tabs.map((t) => [t.textContent, t.getAttribute("aria-selected")])).toEqual([
      ["Tank", "true"],
      ["Pumps", "false"],
    ]);
    expect(screen.getByText("Nothing recorded yet. Press Run and this fills as the trend samples.")).toBeTruthy();
    fireEvent.click(tabs[1]!);
    expect(screen.getByRole("img", { name: "Recorded run" })).toBeTruthy();
  });
});
