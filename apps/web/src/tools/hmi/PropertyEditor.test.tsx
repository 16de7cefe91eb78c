import type { HmiWidget } from "@kirv/hmi";
import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { PropertyEditor } from "./PropertyEditor";
import { letFilesReadText } from "./testFiles";

beforeAll(() => {
  letFilesReadText();
});

function edit(widget: HmiWidget, onMessage = vi.fn()) {
  const onChange = vi.fn();
  render(
    <PropertyEditor
      widget={widget}
      controllerTags={[]}
      hmiTags={[]}
      screens={[]}
      trends={[]}
      onChange={onChange}
      onDelete={() => {}}
      onMessage={onMessage}
    />,
  );
  return onChange;
}

const label: HmiWidget = {
  id: "w1",
  kind: "text",
  rect: { x: 0, y: 0, w: 120, h: 24 },
  text: "Pump 1",
  text_: { fontSize: 18, fontWeight: 700 },
};

describe("PropertyEditor type fields", () => {
  it("shows the first font, default spacing, leading, vertical and case when unset, and B from the weight", () => {
    edit(label);
    const value = (name: string) => (screen.getByLabelText(name) as HTMLInputElement | HTMLSelectElement).value;
    expect([value("Font"), value("Spacing"), value("Leading"), value("Vertical"), value("Case")]).toEqual([
      "ui-sans-serif, system-ui, sans-serif",
      "0",
      "1.2",
      "middle",
      "none",
    ]);
    expect((screen.getByLabelText("B") as HTMLInputElement).checked).toBe(true);
    expect(screen.getAllByRole("option").filter((o) => o.parentElement === screen.getByLabelText("Font"))).toHaveLength(
      12,
    );
  });

  it.each<[string, string, object]>([
    ["Font", "Georgia, 'Times New Roman', serif", { fontFamily: "Georgia, 'Times New Roman', serif" }],
    ["Spacing", "1.5", { letterSpacing: 1.5 }],
    ["Spacing", "wide", { letterSpacing: 0 }],
    ["Leading", "1.6", { lineHeight: 1.6 }],
    ["Vertical", "bottom", { valign: "bottom" }],
    ["Case", "uppercase", { transform: "uppercase" }],
    ["Case", "lowercase", { transform: "lowercase" }],
  ])("%s set to %s writes into the text settings, keeping the others", (name, typed, written) => {
    const onChange = edit(label);
    fireEvent.change(screen.getByLabelText(name), { target: { value: typed } });
    expect(onChange).toHaveBeenLastCalledWith({ text_: { fontSize: 18, fontWeight: 700, ...written } });
  });

  it.each<[string, object]>([
    ["B", { fontWeight: 400 }],
    ["I", { italic: true }],
    ["U", { underline: true }],
  ])("%s toggles its style", (name, written) => {
    const onChange = edit(label);
    fireEvent.click(screen.getByLabelText(name));
    expect(onChange).toHaveBeenLastCalledWith({ text_: { fontSize: 18, fontWeight: 700, ...written } });
  });
});

describe("PropertyEditor symbol section", () => {
  const pump: HmiWidget = { id: "s1", kind: "symbol", rect: { x: 0, y: 0, w: 96, h: 96 }, symbol: "pump" };
  const pick = (file: File) =>
    fireEvent.change(screen.getByLabelText("Replace with an image"), { target: { files: [file] } });

  it("lists the library by category, marks realistic drawings, and chooses one", () => {
    const onChange = edit(pump);
    const list = screen.getByLabelText("Drawing") as HTMLSelectElement;
    const labels = Array.from(list.options).map((o) => o.text);
    expect(labels.every((l) => / · /.test(l))).toBe(true);
    expect(labels.some((l) => l.endsWith(" ✦"))).toBe(true);
    expect(labels.some((l) => !l.endsWith(" ✦"))).toBe(true);
    const other = Array.from(list.options).find((o) => o.value !== "pump")!;
    fireEvent.change(list, { target: { value: other.value } });
    expect(onChange).toHaveBeenLastCalledWith({ symbol: other.value });
  });

  it("takes a cleaned SVG, a small raster as a data URL, and refuses a raster over 1.5 MB", async () => {
    const onMessage = vi.fn();
    const onChange = edit(pump, onMessage);
    pick(new File(['<svg xmlns="http://www.w3.org/2000/svg"><script>x()</script></svg>'], "logo.svg"));
    await vi.waitFor(() => expect(onMessage).toHaveBeenLastCalledWith("Using logo.svg."));
    const svg = onChange.mock.lastCall?.[0] as { image: { kind: string; svg: string } };
    expect(svg.image.kind).toBe("svg");
    expect(svg.image.svg).not.toContain("script");

    pick(new File([new Uint8Array(1_500_001)], "photo.png", { type: "image/png" }));
    await vi.waitFor(() =>
      expect(onMessage).toHaveBeenLastCalledWith(
        "That image is over 1.5 MB. A panel graphic should be smaller than a photograph.",
      ),
    );
    expect(onChange).toHaveBeenCalledTimes(1);

    pick(new File([new Uint8Array([137, 80, 78, 71])], "badge.png", { type: "image/png" }));
    await vi.waitFor(() => expect(onMessage).toHaveBeenLastCalledWith("Using badge.png."));
    expect(onChange).toHaveBeenLastCalledWith({
      image: { kind: "raster", src: "data:image/png;base64,iVBORw==", alt: "badge.png" },
    });
  });

  it.each<[string, HmiWidget["image"], string]>([
    [
      "a raster picture by its alt text",
      { kind: "raster", src: "data:image/png;base64,AA==", alt: "badge.png" },
      "Using your own picture (badge.png).",
    ],
    [
      "a raster picture without alt text",
      { kind: "raster", src: "data:image/png;base64,AA==" },
      "Using your own picture (image).",
    ],
    ["an SVG picture", { kind: "svg", svg: "<svg/>" }, "Using your own picture (SVG)."],
  ])("names %s, and Back to the drawing removes it", (_name, image, text) => {
    const onChange = edit({ ...pump, image });
    expect(screen.queryByLabelText("Drawing")).toBeNull();
    expect(screen.getByText(text, { exact: false })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Back to the drawing" }));
    expect(onChange).toHaveBeenLastCalledWith({ image: undefined });
  });
});

describe("PropertyEditor data of trends and alarm lists", () => {
  const rect = { x: 0, y: 0, w: 280, h: 140 };
  const trends = [
    {
      id: "t1",
      name: "Tank",
      span: 300,
      interval: 1000,
      pens: [{ id: "p1", target: { source: "plc" as const, tag: "Level" }, colour: "#3FBFB5" }],
    },
    { id: "t2", name: "Timer", span: 300, interval: 1000, pens: [] },
  ];
  const tags = [
    { name: "Level", type: "INT" },
    { name: "T1", type: "TIMER" },
  ];
  function editTrend(widget: HmiWidget) {
    const onTrendPens = vi.fn();
    const onChange = vi.fn();
    render(
      <PropertyEditor
        widget={widget}
        controllerTags={tags}
        hmiTags={[]}
        screens={[]}
        trends={trends}
        onChange={onChange}
        onTrendPens={onTrendPens}
        onDelete={() => {}}
      />,
    );
    fireEvent.click(screen.getByText("Data"));
    return { onTrendPens, onChange };
  }

  it.each([
    ["the first trend when none is chosen", {}, "t1", ["Level"]],
    ["the chosen trend", { trendId: "t2" }, "t2", []],
  ])("edits the pens of %s, offering a timer's accumulated value", (_, config, trendId, shown) => {
    const { onTrendPens } = editTrend({ id: "w", kind: "trend", rect, config });
    expect(screen.queryAllByRole("combobox", { name: "Pen tag" }).map((s) => (s as HTMLSelectElement).value)).toEqual(
      shown,
    );
    fireEvent.click(screen.getByRole("button", { name: "+ pen" }));
    const [id, pens] = onTrendPens.mock.calls[0] as [string, { target: { tag: string } }[]];
    expect([id, pens.map((p) => p.target.tag)]).toEqual([trendId, [...shown, "Level"]]);
    if (shown.length > 0) {
      const chooser = screen.getByRole("combobox", { name: "Pen tag" });
      expect([...chooser.querySelectorAll("option")].map((o) => o.value)).toEqual(["Level", "T1", "T1.ACC", "T1.PRE"]);
      fireEvent.change(chooser, { target: { value: "T1.ACC" } });
      expect(onTrendPens.mock.calls[1]?.[1][0].target).toEqual({ source: "plc", tag: "T1.ACC" });
    }
  });

  it.each([
    ["Critical only", "critical"],
    ["High and above", "high"],
    ["Everything", "journal"],
  ])("sets the alarm list's lowest priority shown to %s", (label, minPriority) => {
    const { onChange } = editTrend({
      id: "a",
      kind: "alarmSummary",
      rect,
      config: { filter: "all", minPriority: "low" },
    });
    const chooser = screen.getByRole("combobox", { name: "Lowest priority shown" }) as HTMLSelectElement;
    expect(chooser.selectedOptions[0]?.textContent).toBe("Low and above");
    fireEvent.change(chooser, { target: { value: minPriority } });
    expect(chooser.querySelector(`option[value="${minPriority}"]`)?.textContent).toBe(label);
    expect(onChange).toHaveBeenCalledWith({ config: { filter: "all", minPriority } });
  });
});
