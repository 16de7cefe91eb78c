import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { act, fireEvent, screen, within } from "@testing-library/react";
import { renderApp } from "../../../test/renderApp";

const stored = () =>
  JSON.parse(localStorage.getItem("kirv-layout-v1") ?? "null") as Record<string, { open: boolean; size: number }>;
const seam = (title: string) => screen.getByRole("separator", { name: `Resize ${title}` });
const dock = () => screen.getByLabelText("Dock");
const helpDialog = () => screen.queryByRole("dialog", { name: "KIRV Mini help" });
const helpHeading = () => within(helpDialog()!).getByRole("heading", { level: 3 }).textContent;
const resetButton = () => within(dock()).queryByRole("button", { name: "Reset layout" });

async function openEditor() {
  renderApp("/ladder", { list_projects: () => [], ladder_load: () => null, ladder_save: () => null });
  await screen.findByRole("button", { name: "Take the guided tour" });
}

beforeEach(() => localStorage.clear());
afterEach(() => localStorage.clear());

describe("editor layout", () => {
  it("opens a stored layout holding only the tree, closed at 999, with the tree closed at 380 and the rest at defaults", async () => {
    localStorage.setItem("kirv-layout-v1", JSON.stringify({ tree: { open: false, size: 999 } }));
    await openEditor();
    expect(screen.queryByRole("region", { name: "Project" })).toBeNull();
    expect(seam("I/O and tags").getAttribute("aria-valuenow")).toBe("272");
    expect(seam("Messages").getAttribute("aria-valuenow")).toBe("150");
    expect(screen.queryByRole("separator", { name: "Resize Simulator" })).toBeNull();
    fireEvent.click(within(dock()).getByRole("button", { name: "Project" }));
    expect(seam("Project").getAttribute("aria-valuenow")).toBe("380");
    expect(stored().tree).toEqual({ open: true, size: 380 });
  });

  it("falls back to the defaults for text that is not a layout", async () => {
    localStorage.setItem("kirv-layout-v1", "{not json");
    await openEditor();
    expect(seam("Project").getAttribute("aria-valuenow")).toBe("200");
    // The simulator starts closed.
    expect(
      within(dock())
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["Simulator"]);
    expect(resetButton()).toBeNull();
    fireEvent.click(within(dock()).getByRole("button", { name: "Simulator" }));
    expect(within(dock()).getByText("Closed panels appear here, click one to bring it back.")).toBeTruthy();
    expect(resetButton()).not.toBeNull();
  });

  it("moves seams by key within bounds, stores each change, and Reset layout shows only off the defaults", async () => {
    await openEditor();
    expect(resetButton()).toBeNull();
    const tree = seam("Project");
    expect([tree.getAttribute("aria-valuemin"), tree.getAttribute("aria-valuemax")]).toEqual(["150", "380"]);
    fireEvent.keyDown(tree, { key: "ArrowLeft", shiftKey: true });
    expect(tree.getAttribute("aria-valuenow")).toBe("160");
    fireEvent.keyDown(tree, { key: "ArrowLeft", shiftKey: true });
    expect(tree.getAttribute("aria-valuenow")).toBe("150");
    // The I/O panel sits right of its seam: Left widens it.
    fireEvent.keyDown(seam("I/O and tags"), { key: "ArrowLeft" });
    expect(seam("I/O and tags").getAttribute("aria-valuenow")).toBe("284");
    fireEvent.keyDown(seam("Messages"), { key: "ArrowUp" });
    expect(stored()).toMatchObject({ tree: { size: 150 }, io: { size: 284 }, messages: { size: 162 } });
    expect(resetButton()).not.toBeNull();

    fireEvent.keyDown(seam("I/O and tags"), { key: "Home" });
    fireEvent.doubleClick(seam("Messages"));
    expect(seam("I/O and tags").getAttribute("aria-valuenow")).toBe("272");
    expect(seam("Messages").getAttribute("aria-valuenow")).toBe("150");

    fireEvent.click(resetButton()!);
    expect(seam("Project").getAttribute("aria-valuenow")).toBe("200");
    expect(resetButton()).toBeNull();
  });

  it("closes a panel to the dock, where its chip brings it back; the View menu toggles it too", async () => {
    await openEditor();
    fireEvent.click(screen.getByRole("button", { name: "Close Messages" }));
    expect(screen.queryByRole("region", { name: "Messages" })).toBeNull();
    expect(stored().messages?.open).toBe(false);
    expect(within(dock()).getByRole("button", { name: "Messages" })).toBeTruthy();
    fireEvent.click(within(dock()).getByRole("button", { name: "Messages" }));
    expect(screen.getByRole("region", { name: "Messages" })).toBeTruthy();
    expect(within(dock()).queryByRole("button", { name: "Messages" })).toBeNull();
  });
});

describe("panel help buttons", () => {
  it.each([
    ["Project", "The project tree"],
    ["Instructions", "Instruction reference"],
    ["I/O and tags", "Addresses"],
    ["Messages", "The Messages panel"],
    ["Simulator", "The simulator"],
  ])("%s opens the manual at %s", async (panel, topic) => {
    await openEditor();
    if (panel === "Simulator") fireEvent.click(within(dock()).getByRole("button", { name: "Simulator" }));
    const button = screen.getByRole("button", { name: `Help for ${panel}` });
    fireEvent.focus(button);
    expect((await screen.findByRole("tooltip")).textContent).toBe(`Help: ${panel}Open the manual at this panel.`);
    fireEvent.click(button);
    expect(helpHeading()).toBe(topic);
  });
});

describe("guided tour", () => {
  const card = () => screen.getByRole("dialog", { name: "KIRV Mini tour" });
  const heading = () => within(card()).getByRole("heading").textContent;

  it("walks the steps by key, opens Messages for its step and puts the layout back when Escape ends it", async () => {
    localStorage.setItem("kirv-layout-v1", JSON.stringify({ messages: { open: false, size: 150 } }));
    await openEditor();
    const button = screen.getByRole("button", { name: "Take the guided tour" });
    expect(button.getAttribute("data-flagged")).toBe("true");
    fireEvent.click(button);
    expect(button.getAttribute("data-flagged")).toBeNull();
    expect(heading()).toBe("Welcome to KIRV Mini");
    expect(within(card()).queryByRole("button", { name: "Back" })).toBeNull();

    fireEvent.keyDown(window, { key: "ArrowLeft" });
    expect(heading()).toBe("Welcome to KIRV Mini");
    for (let i = 0; i < 6; i++) fireEvent.keyDown(window, { key: i % 2 ? "Enter" : "ArrowRight" });
    expect(heading()).toBe("Messages");
    expect(seam("Messages")).toBeTruthy();
    fireEvent.keyDown(window, { key: "ArrowLeft" });
    expect(heading()).toBe("Compile, download, run");

    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog", { name: "KIRV Mini tour" })).toBeNull();
    expect(screen.queryByRole("separator", { name: "Resize Messages" })).toBeNull();
    expect(stored().messages?.open).toBe(false);
    expect(localStorage.getItem("kirv-tour-seen-v1")).toBe("1");
  });

  it("ends with Done on the last step and starts again at the first from the Help menu", async () => {
    await openEditor();
    fireEvent.click(screen.getByRole("button", { name: "Take the guided tour" }));
    for (let i = 0; i < 9; i++) fireEvent.click(within(card()).getByRole("button", { name: "Next" }));
    expect(heading()).toBe("The manual");
    fireEvent.click(within(card()).getByRole("button", { name: "Done" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini tour" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Help" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Take the guided tour" }));
    expect(heading()).toBe("Welcome to KIRV Mini");
    fireEvent.click(within(card()).getByRole("button", { name: "Skip the tour" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini tour" })).toBeNull();
  });

  it("Read more ends the tour, puts the layout back and opens the manual at the step's topic", async () => {
    localStorage.setItem("kirv-layout-v1", JSON.stringify({ messages: { open: false, size: 150 } }));
    await openEditor();
    fireEvent.click(screen.getByRole("button", { name: "Take the guided tour" }));
    expect(within(card()).getByRole("button", { name: "Read more: Getting started →" })).toBeTruthy();
    for (let i = 0; i < 6; i++) fireEvent.keyDown(window, { key: "ArrowRight" });
    expect(heading()).toBe("Messages");
    expect(helpDialog()).toBeNull();
    fireEvent.click(within(card()).getByRole("button", { name: "Read more: The Messages panel →" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini tour" })).toBeNull();
    expect(helpHeading()).toBe("The Messages panel");
    expect(stored().messages?.open).toBe(false);
    expect(localStorage.getItem("kirv-tour-seen-v1")).toBe("1");
  });
});

describe("floating windows", () => {
  it("float the simulator from its panel and the View menu, dock it back, and close it with Escape", async () => {
    localStorage.setItem("edw-win-kirv-sim", JSON.stringify({ x: 5000, y: 20, w: 360, h: 560 }));
    await openEditor();
    fireEvent.click(screen.getByRole("button", { name: "View" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Simulator in its own window" }));
    const win = screen.getByRole("dialog", { name: "KIRV Mini, Simulator" });
    // Stored off to the right of this window: pulled back to W − 120.
    expect(win.style.left).toBe(`${window.innerWidth - 120}px`);
    expect(screen.queryByRole("region", { name: "Simulator" })).toBeNull();

    fireEvent.click(within(win).getByRole("button", { name: "Dock back into the editor" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini, Simulator" })).toBeNull();
    expect(screen.getByRole("region", { name: "Simulator" })).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Pop the simulator out into its own window" }));
    const again = screen.getByRole("dialog", { name: "KIRV Mini, Simulator" });
    fireEvent.click(within(again).getByRole("button", { name: "Minimise" }));
    expect(again.style.height).toBe("36px");
    fireEvent.click(within(again).getByRole("button", { name: "Expand" }));
    expect(again.style.height).toBe("560px");
    act(() => within(again).getByRole("button", { name: "Maximise" }).focus());
    fireEvent.keyDown(document.activeElement!, { key: "Escape" });
    // Closing the floating simulator docks it and closes its panel.
    expect(screen.queryByRole("dialog", { name: "KIRV Mini, Simulator" })).toBeNull();
    expect(screen.queryByRole("region", { name: "Simulator" })).toBeNull();
  });

  it("pop out the tag table and a routine, each docked back by its close button", async () => {
    await openEditor();
    fireEvent.click(screen.getByRole("button", { name: "Pop out the tag table" }));
    const tags = screen.getByRole("dialog", { name: "KIRV Mini, Tag table" });
    expect(within(tags).getByTitle("Add a tag")).toBeTruthy();
    fireEvent.click(within(tags).getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini, Tag table" })).toBeNull();

    // A routine pops out from its tab; tabs show once there are two routines.
    fireEvent.click(screen.getByRole("button", { name: "Add a routine" }));
    fireEvent.click(await screen.findByRole("button", { name: "Pop out Main" }));
    const routine = screen.getByRole("dialog", { name: "KIRV Mini, Main" });
    expect(within(routine).getByRole("button", { name: /Add network/ })).toBeTruthy();
    fireEvent.click(within(routine).getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog", { name: "KIRV Mini, Main" })).toBeNull();
  });
});
