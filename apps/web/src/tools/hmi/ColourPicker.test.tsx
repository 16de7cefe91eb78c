import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { chooserStart, ColourPicker } from "./ColourPicker";

function two(first = "#D8DCDF", second = "#B4531A") {
  const fill = vi.fn();
  const anim = vi.fn();
  render(
    <div>
      <ColourPicker label="Fill" value={first} allowTransparent onChange={fill} />
      <ColourPicker label="Use this colour" value={second} allowTransparent={false} onChange={anim} />
      <p>outside</p>
    </div>,
  );
  const toggle = (label: string) => fireEvent.click(screen.getByRole("button", { name: `${label} colour` }));
  const boxes = () => screen.queryAllByRole("dialog").map((d) => d.getAttribute("aria-label"));
  return { fill, anim, toggle, boxes };
}

describe("ColourPicker", () => {
  it("keeps one box open at a time, and the pick goes to the field it was opened from", () => {
    const { fill, anim, toggle, boxes } = two();
    toggle("Fill");
    toggle("Use this colour");
    expect(boxes()).toEqual(["Use this colour colours"]);
    fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Running / healthy" }));
    expect(anim).toHaveBeenCalledWith("#3FBFB5");
    expect(fill).not.toHaveBeenCalled();
    expect(boxes()).toEqual(["Use this colour colours"]);
  });

  it.each([
    ["Escape", () => fireEvent.keyDown(document.body, { key: "Escape" })],
    ["a press outside", () => fireEvent.pointerDown(screen.getByText("outside"))],
    ["Done", () => fireEvent.click(screen.getByRole("button", { name: "Done" }))],
  ])("closes on %s, and not on a press inside", (_, closeIt) => {
    const { toggle, boxes } = two();
    toggle("Fill");
    fireEvent.pointerDown(within(screen.getByRole("dialog")).getByRole("button", { name: "Alarm" }));
    expect(boxes()).toEqual(["Fill colours"]);
    closeIt();
    expect(boxes()).toEqual([]);
  });

  it("offers the process, state and full groups, transparent only where allowed", () => {
    const { toggle } = two();
    toggle("Fill");
    const swatches = () =>
      within(screen.getByRole("dialog"))
        .getAllByRole("button")
        .map((b) => b.getAttribute("aria-label"))
        .filter((n) => n !== null);
    const fill = swatches();
    expect(fill.slice(0, 12)).toContain("transparent");
    expect(fill.slice(-3)).toEqual(["#607D8B", "#000000", "#FFFFFF"]);
    expect(fill).toHaveLength(11 + 1 + 8 + 20);
    toggle("Use this colour");
    expect(swatches()).not.toContain("transparent");
  });

  it.each([
    ["#3fbfb5", "#3fbfb5"],
    ["#abc", "#888888"],
    ["transparent", "#888888"],
    ["rgb(1,2,3)", "#888888"],
  ])("starts the system chooser for %s at %s", (value, start) => {
    expect(chooserStart(value)).toBe(start);
  });

  it("applies a colour from the system chooser at once", () => {
    const { fill, toggle } = two();
    toggle("Fill");
    fireEvent.change(screen.getByLabelText("Pick any colour"), { target: { value: "#123abc" } });
    expect(fill).toHaveBeenCalledWith("#123ABC");
  });

  it("never puts a value that is not a colour form into a swatch's style", () => {
    two("url(http://e/x.png)", "red;background:url(http://e/y)");
    for (const label of ["Fill colour", "Use this colour colour"]) {
      const style = screen.getByRole("button", { name: label }).getAttribute("style") ?? "";
      expect(style).not.toContain("http");
    }
  });
});
