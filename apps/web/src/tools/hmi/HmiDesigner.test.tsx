import { addWidget, newApplication, type HmiApplication } from "@kirv/hmi";
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { HmiDesigner, type HmiDesignerProps } from "./HmiDesigner";
import { letFilesReadText } from "./testFiles";

beforeAll(() => {
  letFilesReadText();
  globalThis.ResizeObserver ??= class {
    observe() {}
    disconnect() {}
    unobserve() {}
  } as unknown as typeof ResizeObserver;
});

afterEach(() => localStorage.clear());

function docWithLamp(): HmiApplication {
  const app = newApplication("Line 1");
  return addWidget(app, "s1", { id: "wlamp001", kind: "lamp", name: "Motor", rect: { x: 40, y: 40, w: 32, h: 32 } });
}

function open(save = vi.fn(async () => true), extra: Partial<HmiDesignerProps> = {}) {
  render(
    <HmiDesigner
      id="h1"
      initialDoc={docWithLamp()}
      initialName="Line 1"
      program={null}
      save={save}
      onClose={() => {}}
      {...extra}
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

describe("HmiDesigner frame", () => {
  const openMenu = (menu: string) =>
    fireEvent.click(within(screen.getByRole("menubar")).getByRole("button", { name: menu }));
  const choose = (menu: string, item: string) => {
    openMenu(menu);
    fireEvent.click(within(screen.getByRole("menu", { name: menu })).getByText(item));
  };

  it("closes a panel from the View menu, keeps it closed when opened again, and Reset layout brings it back", () => {
    open();
    expect(screen.getByRole("region", { name: "Tools" })).toBeTruthy();
    choose("View", "Tools");
    expect(screen.queryByRole("region", { name: "Tools" })).toBeNull();
    expect(JSON.parse(localStorage.getItem("kirv.hmi.layout.v1")!).tools.open).toBe(false);

    cleanup();
    open();
    expect(screen.queryByRole("region", { name: "Tools" })).toBeNull();
    openMenu("View");
    expect(screen.getByRole("menuitemcheckbox", { name: "Tools" }).getAttribute("aria-checked")).toBe("false");
    expect(screen.getByRole("menuitemcheckbox", { name: "Project" }).getAttribute("aria-checked")).toBe("true");
    fireEvent.click(screen.getByRole("menuitem", { name: "Reset layout" }));
    expect(screen.getByRole("region", { name: "Tools" })).toBeTruthy();
  });

  it("inserts from the Insert menu as one undoable step, and sets the symbol style undoably", () => {
    open();
    const layers = () => document.querySelectorAll("[data-widget]").length;
    choose("Insert", "Tank level");
    expect(layers()).toBe(2);
    expect(screen.getByRole("region", { name: "Properties" }).textContent).toContain("tank");
    choose("View", "Realistic symbols");
    openMenu("View");
    expect(screen.getByRole("menuitemcheckbox", { name: "Realistic symbols" }).getAttribute("aria-checked")).toBe(
      "true",
    );
    openMenu("View");
    choose("Edit", "Undo");
    openMenu("View");
    expect(screen.getByRole("menuitemcheckbox", { name: "Schematic symbols" }).getAttribute("aria-checked")).toBe(
      "true",
    );
    openMenu("View");
    choose("Edit", "Undo");
    expect(layers()).toBe(1);
  });

  it("offers Assist only with an assistant, whose window applies its change as one undo step", () => {
    open();
    expect(screen.getByRole("button", { name: "Assist" }).hasAttribute("disabled")).toBe(true);
    // The strip of closed panels does not offer it either.
    expect(screen.queryAllByTitle(/Draw a screen from a description/)).toHaveLength(0);
    cleanup();

    open(undefined, {
      renderAssist: ({ change, close }) => (
        <div role="dialog" aria-label="Assistant">
          <button onClick={() => change((a) => ({ ...a, screens: a.screens.map((s) => ({ ...s, widgets: [] })) }))}>
            Empty the screen
          </button>
          <button onClick={close}>Done</button>
        </div>
      ),
    });
    expect(screen.getAllByTitle(/Draw a screen from a description/)).toHaveLength(1);
    choose("Insert", "Draw a screen from a description…");
    const assistant = screen.getByRole("dialog", { name: "Assistant" });
    fireEvent.click(within(assistant).getByText("Empty the screen"));
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(0);
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(1);
    fireEvent.click(within(assistant).getByText("Done"));
    expect(screen.queryByRole("dialog", { name: "Assistant" })).toBeNull();
  });

  it("imports an SVG symbol as one undoable step and tells in the message bar; a refused file adds nothing", async () => {
    open();
    const input = screen.getByLabelText("Import symbol (SVG)");
    const pick = (name: string, text: string) =>
      fireEvent.change(input, { target: { files: [new File([text], name, { type: "image/svg+xml" })] } });
    pick("pump.svg", '<svg xmlns="http://www.w3.org/2000/svg"><circle r="3" onload="x()"/></svg>');
    const bar = await screen.findByRole("status");
    expect(bar.textContent).toContain("Imported pump.svg, with 1 thing stripped: circle[onload].");
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(2);
    expect(screen.getByRole("region", { name: "Properties" }).textContent).toContain("pump");

    pick("broken.svg", "<svg");
    await vi.waitFor(() => expect(screen.getByRole("status").textContent).toContain("That file is not valid SVG."));
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(2);
    fireEvent.click(within(screen.getByRole("status")).getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByRole("status")).toBeNull();
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(1);
  });

  it("keeps the file actions off the toolbar; an imported application file tells in the message bar", async () => {
    open();
    const toolbar = screen.getByRole("toolbar", { name: "Designer tools" });
    expect(
      within(toolbar)
        .getAllByRole("button")
        .map((b) => b.getAttribute("aria-label") ?? b.textContent),
    ).toEqual(["Run", "Assist", "Setup", "Zoom out", "Zoom in", "Focus mode", "Saved"]);
    const two = {
      ...newApplication("Line 9"),
      screens: [...newApplication("x").screens, ...newApplication("y").screens],
    };
    two.screens[1] = { ...two.screens[1]!, id: "s2", name: "Pumps", slug: "pumps" };
    fireEvent.change(screen.getByLabelText("Import JSON"), {
      target: { files: [new File([JSON.stringify({ name: "Line 9", doc: two })], "line.hmi.json")] },
    });
    const bar = await screen.findByRole("status");
    expect(bar.textContent).toContain("Imported line.hmi.json: 2 screens. Cmd Z puts it back.");
    expect(screen.getByRole("textbox", { name: "Application name" })).toHaveProperty("value", "Line 9");
    expect(within(toolbar).getByRole("button", { name: "Save" })).toBeTruthy();
    expect(document.querySelector('[data-widget="wlamp001"]')).toBeNull();
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(document.querySelector('[data-widget="wlamp001"]')).not.toBeNull();
    expect(screen.getByRole("textbox", { name: "Application name" })).toHaveProperty("value", "Line 1");
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true, shiftKey: true });
    expect(screen.getByRole("textbox", { name: "Application name" })).toHaveProperty("value", "Line 9");
    fireEvent.click(within(bar).getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByRole("status")).toBeNull();
  });

  it.each([
    [
      "alarms, trends and recipes of null",
      { alarms: [null], trends: [{ pens: "x" }], recipes: [{}], faceplates: [{}] },
    ],
    [
      "widgets that cannot be read",
      { widgets: [null, 5, "x", { id: "bad", kind: "numeric", value: null, animations: [{}], onPress: "x" }] },
    ],
    ["a connection and tags of the wrong shape", { connection: { protocol: {} }, tags: [null, {}] }],
  ])("imports a file with %s repaired, says so, and its object and Setup still open", async (_, damage) => {
    open();
    const { widgets, ...rest } = damage as { widgets?: unknown[] };
    const lamp = { id: "lamp", kind: "lamp", fill: "url(http://e/x)", rect: { x: 8, y: 8, w: 32, h: 32 } };
    const doc = { screens: [{ id: "s1", name: "Main", widgets: [...(widgets ?? []), lamp] }], ...rest };
    fireEvent.change(screen.getByLabelText("Import JSON"), {
      target: { files: [new File([JSON.stringify({ name: "Damaged", doc })], "bad.hmi.json")] },
    });
    const bar = await screen.findByRole("status");
    expect(bar.textContent).toMatch(
      /^Imported bad\.hmi\.json: 1 screen\. Cmd Z puts it back\. Parts of this application/,
    );
    for (const id of [...(widgets === undefined ? [] : ["bad"]), "lamp"]) {
      fireEvent.pointerDown(document.querySelector(`[data-widget="${id}"]`)!, { button: 0 });
      expect(
        within(screen.getByRole("region", { name: "Properties" })).getByRole("textbox", { name: "Name" }),
      ).toBeTruthy();
    }
    fireEvent.click(screen.getByRole("button", { name: "Setup" }));
    for (const tab of within(screen.getByRole("complementary", { name: "Setup" })).getAllByRole("tab"))
      fireEvent.click(tab);
    expect(document.body.innerHTML).not.toContain("http://e/x");
  });

  it.each([
    ["a project without a program", "Mixer", "0 PLC tags · Mixer"],
    ["no project", null, "0 PLC tags"],
  ])("reads the tag count with %s", (_, projectName, text) => {
    open(undefined, { projectName });
    const toolbar = screen.getByRole("toolbar", { name: "Designer tools" });
    expect(within(toolbar).getByText(text)).toBeTruthy();
  });

  it("makes a new screen current, and undo goes back to the screen before", () => {
    const { layer } = open();
    choose("Screen", "New screen");
    const chooser = screen.getByRole("combobox", { name: "Screen" }) as HTMLSelectElement;
    expect(chooser.selectedOptions[0]?.textContent).toBe("Screen 2");
    expect(layer()).toBeNull();
    choose("Insert", "Lamp");
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(1);
    fireEvent.change(chooser, { target: { value: "s1" } });
    expect(layer()).not.toBeNull();
    expect(document.querySelectorAll("[data-widget]")).toHaveLength(1);
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    fireEvent.keyDown(document.body, { key: "z", ctrlKey: true });
    expect(chooser.selectedOptions[0]?.textContent).toBe("Overview");
    expect(layer()).not.toBeNull();
  });

  it("opens the recorded run drawer, which says when there are no trends", () => {
    open();
    choose("Run", "Recorded run…");
    const drawer = screen.getByRole("complementary", { name: "Recorded run" });
    expect(drawer.textContent).toContain(
      "No trends are defined yet. Add one under Setup, Trends, and it will record while the panel runs.",
    );
    fireEvent.click(within(drawer).getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("complementary", { name: "Recorded run" })).toBeNull();
  });
});
