import type { HmiWidget } from "@kirv/hmi";
import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { PropertyEditor } from "./PropertyEditor";

function edit(widget: HmiWidget) {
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
