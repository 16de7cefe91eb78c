import { describe, expect, it } from "vitest";
import { fireEvent, screen, within } from "@testing-library/react";
import type { DocRecord } from "../../api/types";
import { renderApp } from "../../test/renderApp";

const twoRoutines = {
  name: "Mixer",
  scanMs: 100,
  tags: [{ name: "Start", type: "BOOL", value: 0, isInput: true }],
  rungs: [],
  routines: [
    {
      id: "main",
      name: "Main",
      rungs: [{ id: "r1", branches: [[{ id: "e1", type: "XIC", tag: "Start" }]], outputs: [] }],
    },
    { id: "fill", name: "Fill", rungs: [] },
  ],
};

function openLadder() {
  const record = (doc: unknown): DocRecord => ({
    id: "rec-1",
    projectId: null,
    name: "Mixer",
    doc: JSON.stringify(doc),
    updatedAt: "2026-01-01T08:00:00+00:00",
  });
  return renderApp("/ladder", {
    list_projects: () => [],
    ladder_load: () => record(twoRoutines),
    ladder_save: (args) => record(JSON.parse(String(args.doc))),
  });
}

const panel = () => screen.getByRole("region", { name: "Project" });
const tree = () => within(panel()).getByRole("group", { name: "Program" });
const tabs = () => within(screen.getByRole("tablist", { name: "Routines" })).getAllByRole("tab");
const menuItems = () =>
  within(screen.getByRole("menu"))
    .getAllByRole("menuitem")
    .map((item) => `${item.firstChild?.textContent}${item.getAttribute("aria-disabled") ? " (off)" : ""}`);

describe("project tree and routine tabs", () => {
  it("rows open routines as tabs; the first routine can be neither deleted nor closed", async () => {
    openLadder();
    await screen.findByRole("region", { name: "Project" });
    expect(within(tree()).queryByRole("button", { name: "Delete Main" })).toBeNull();
    expect(within(tree()).getByRole("button", { name: "Delete Fill" })).toBeTruthy();
    expect(tabs().map((t) => t.textContent)).toEqual(["Main"]);

    fireEvent.click(within(tree()).getByRole("button", { name: "Fill" }));
    expect(tabs().map((t) => [t.textContent, t.getAttribute("aria-selected")])).toEqual([
      ["Main", "false"],
      ["Fill", "true"],
    ]);
    expect(screen.getByText("No networks yet.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Close Main" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Close Fill" }));
    expect(tabs().map((t) => [t.textContent, t.getAttribute("aria-selected")])).toEqual([["Main", "true"]]);

    fireEvent.contextMenu(within(tree()).getByRole("button", { name: /^Main/ }));
    expect(within(screen.getByRole("menu")).getByText("1 network · entry point")).toBeTruthy();
    expect(menuItems()).toEqual(["Open", "Add a network", "Rename…", "Delete this routine (off)"]);
    fireEvent.keyDown(document.activeElement!, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("the tree's menu adds a routine that gets its tab; the tag table and simulator rows do what they say", async () => {
    openLadder();
    await screen.findByRole("region", { name: "Project" });
    fireEvent.contextMenu(within(panel()).getByText("Mixer"));
    expect(within(screen.getByRole("menu")).getByText("2 routines · 1 networks")).toBeTruthy();
    expect(menuItems()).toEqual(["Add a routine", "Open the tag table", "Save now", "Export as PDF"]);
    fireEvent.click(within(screen.getByRole("menu")).getByRole("menuitem", { name: /Add a routine/ }));
    expect(tabs().map((t) => [t.textContent, t.getAttribute("aria-selected")])).toEqual([
      ["Main", "false"],
      ["Routine1", "true"],
    ]);

    expect(screen.queryAllByLabelText("Address of Start")).toHaveLength(0);
    fireEvent.click(within(panel()).getByRole("button", { name: /^Tag table/ }));
    expect(screen.getAllByLabelText("Address of Start")).toHaveLength(1);

    expect(within(panel()).getByRole("button", { name: /^Simulator/ }).textContent).toContain("closed");
    fireEvent.click(within(panel()).getByRole("button", { name: /^Simulator/ }));
    expect(within(panel()).getByRole("button", { name: /^Simulator/ }).textContent).toContain("open");
  });
});
