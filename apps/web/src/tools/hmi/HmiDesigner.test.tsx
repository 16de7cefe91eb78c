import { addWidget, newApplication, type HmiApplication } from "@kirv/hmi";
import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { HmiDesigner } from "./HmiDesigner";

beforeAll(() => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    disconnect() {}
    unobserve() {}
  } as unknown as typeof ResizeObserver;
});

function docWithLamp(): HmiApplication {
  const app = newApplication("Line 1");
  return addWidget(app, "s1", { id: "wlamp001", kind: "lamp", name: "Motor", rect: { x: 40, y: 40, w: 32, h: 32 } });
}

function open(save = vi.fn(async () => true)) {
  render(
    <HmiDesigner
      id="h1"
      initialDoc={docWithLamp()}
      initialName="Line 1"
      program={null}
      save={save}
      onClose={() => {}}
    />,
  );
  const layer = () => document.querySelector('[data-widget="wlamp001"]');
  return { save, layer };
}

describe("HmiDesigner keys", () => {
  it("leaves Delete to a text field of the Properties panel, and deletes the selection otherwise; undo brings it back", () => {
    const { layer } = open();
    fireEvent.pointerDown(layer()!, { button: 0 });
    const name = screen.getByRole("textbox", { name: "Name" });
    fireEvent.keyDown(name, { key: "Delete" });
    expect(layer()).not.toBeNull();
    fireEvent.keyDown(document.body, { key: "Delete" });
    expect(layer()).toBeNull();
    expect(screen.getByText("Nothing selected. Pick an object on the panel, or add one from Tools.")).toBeTruthy();
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(layer()).not.toBeNull();
  });

  it("saves with Ctrl S even from a text field, the current name and document, and then reads Saved", async () => {
    const { save } = open();
    const name = screen.getByRole("textbox", { name: "Application name" });
    fireEvent.change(name, { target: { value: "Line 2" } });
    fireEvent.keyDown(name, { key: "s", ctrlKey: true });
    await screen.findByRole("button", { name: "Saved" });
    expect(save).toHaveBeenCalledTimes(1);
    const call = save.mock.calls[0] as unknown as [{ id: string; name: string; doc: HmiApplication }];
    expect(call[0].name).toBe("Line 2");
    expect(call[0].doc.screens[0]?.widgets[0]?.id).toBe("wlamp001");
  });

  it("stays unsaved when the save is refused", async () => {
    const save = vi.fn(async () => false);
    open(save);
    fireEvent.change(screen.getByRole("textbox", { name: "Application name" }), { target: { value: "Line 2" } });
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await vi.waitFor(() => expect(save).toHaveBeenCalled());
    expect(screen.getByRole("button", { name: "Save" })).toBeTruthy();
  });
});
