import { describe, expect, it, vi } from "vitest";
import { fireEvent, render, screen } from "@testing-library/react";
import { MenuBar, type Menu } from "./MenuBar";

function setup() {
  const order: string[] = [];
  const save = vi.fn(() => order.push(screen.queryByRole("menu") ? "menu still open" : "menu closed"));
  const menus: Menu[] = [
    {
      label: "File",
      items: [
        { label: "Save project", shortcut: "Ctrl+S", onSelect: save },
        { label: "Export", separator: true, disabled: true, onSelect: vi.fn() },
        { label: "Print" },
      ],
    },
    { label: "Edit", items: [{ label: "Undo", onSelect: vi.fn() }] },
  ];
  render(
    <div>
      <MenuBar menus={menus} title={<span>Main routine</span>} />
      <p>outside</p>
    </div>,
  );
  return { save, order };
}

describe("MenuBar", () => {
  it("opens and closes a menu by its button and marks menus for the tour", () => {
    setup();
    expect(screen.getByText("File").closest("[data-tour]")?.getAttribute("data-tour")).toBe("file-menu");
    fireEvent.click(screen.getByText("File"));
    expect(screen.getByRole("menu", { name: "File" })).toBeTruthy();
    expect(screen.getByText("Ctrl+S")).toBeTruthy();
    fireEvent.click(screen.getByText("File"));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(screen.getByText("Main routine")).toBeTruthy();
  });

  it("switches menus on hover only while one is open", () => {
    setup();
    fireEvent.mouseEnter(screen.getByText("Edit"));
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.click(screen.getByText("File"));
    fireEvent.mouseEnter(screen.getByText("Edit"));
    expect(screen.getByRole("menu", { name: "Edit" })).toBeTruthy();
  });

  it("closes first, then runs the chosen item", () => {
    const { save, order } = setup();
    fireEvent.click(screen.getByText("File"));
    fireEvent.click(screen.getByText("Save project"));
    expect(save).toHaveBeenCalledOnce();
    expect(order).toEqual(["menu closed"]);
  });

  it("disables items that say so or have nothing to do", () => {
    setup();
    fireEvent.click(screen.getByText("File"));
    const items = screen.getAllByRole("menuitem") as HTMLButtonElement[];
    expect(items.map((item) => item.disabled)).toEqual([false, true, true]);
    expect(screen.getAllByRole("separator")).toHaveLength(1);
  });

  it("marks checkable items with a check mark only when checked", () => {
    render(
      <MenuBar
        menus={[
          {
            label: "View",
            items: [
              { label: "Tools", checked: true, onSelect: vi.fn() },
              { label: "Assist", checked: false, onSelect: vi.fn() },
              { label: "Fit", onSelect: vi.fn() },
            ],
          },
        ]}
      />,
    );
    fireEvent.click(screen.getByText("View"));
    const checkable = screen.getAllByRole("menuitemcheckbox");
    expect(checkable.map((item) => [item.textContent, item.getAttribute("aria-checked")])).toEqual([
      ["✓Tools", "true"],
      ["Assist", "false"],
    ]);
    expect(screen.getByRole("menuitem").textContent).toBe("Fit");
  });

  it.each([
    ["a press outside", () => fireEvent.mouseDown(screen.getByText("outside"))],
    ["Escape", () => fireEvent.keyDown(document, { key: "Escape" })],
  ])("closes on %s", (_name, act) => {
    setup();
    fireEvent.click(screen.getByText("File"));
    act();
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
