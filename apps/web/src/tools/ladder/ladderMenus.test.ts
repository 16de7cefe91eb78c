// The menu bar read from the table of actions: every line the editor showed, with its
// label, shortcut, separator and when it is off, and the command each line runs.
import { describe, expect, it } from "vitest";
import type { MenuItem } from "../../workbench";
import { ladderActionContext } from "../../test/ladderActionContext";
import { ladderMenus } from "./ladderMenus";

const context = ladderActionContext;

const line = ({ label, shortcut, separator, disabled }: MenuItem) =>
  [label, shortcut ?? "", separator ? "|" : "", disabled ? "off" : "on"].join(" · ");

const links = [{ label: "Monitor", href: "/monitor" }];

describe("ladder menu bar", () => {
  it("shows every line of a new program, with its shortcut, separator and whether it is off", () => {
    const { ctx } = context({ close: false });
    const menus = ladderMenus(ctx, links, () => undefined);
    expect(Object.fromEntries(menus.map((menu) => [menu.label, menu.items.map(line)]))).toEqual({
      File: [
        "Save project · Ctrl+S ·  · on",
        "Download to controller ·  · | · on",
        "Upload from controller ·  ·  · off",
        "Add routine ·  · | · on",
        "Export as PDF ·  · | · on",
        "Export project… ·  · | · on",
        "Import project… ·  ·  · on",
        "Close project ·  · | · off",
      ],
      Edit: [
        "Undo · Ctrl+Z ·  · off",
        "Redo · Shift+Ctrl+Z ·  · off",
        "Delete selection · Del · | · off",
        "Add network · N · | · on",
        "Branch around selection · B ·  · on",
      ],
      View: [
        "✓ Project ·  ·  · on",
        "✓ Instructions ·  ·  · on",
        "   I/O and tags ·  ·  · on",
        "✓ Messages ·  ·  · on",
        "   Simulator ·  ·  · on",
        "Tag table ·  · | · on",
        "Program ·  ·  · on",
        "Show every panel ·  · | · on",
        "Simulator in its own window ·  · | · on",
        "Reset layout ·  · | · on",
      ],
      History: ["0 steps to undo ·  ·  · off", "0 to redo ·  ·  · off", "Clear history ·  · | · off"],
      Tools: ["Monitor ·  ·  · on"],
      Help: [
        "Open the manual · F1 ·  · on",
        "Take the guided tour ·  ·  · on",
        "Getting started ·  · | · on",
        "Instruction reference ·  ·  · on",
        "Addresses, I0.0, Q0.1, T0 ·  ·  · on",
        "Timer and counter members ·  ·  · on",
        "Branches ·  ·  · on",
        "Keyboard shortcuts ·  ·  · on",
        "Panels and layout ·  ·  · on",
        "Saving, export and import ·  ·  · on",
        "When something does not work ·  · | · on",
      ],
    });
  });

  it.each([
    ["a step to undo", { history: { undo: 1, redo: 0 } }, ["Undo", "Clear history"]],
    ["steps to redo", { history: { undo: 0, redo: 2 } }, ["Redo", "Clear history"]],
    ["a selected instruction", { editing: { selection: ["e1"] } }, ["Delete selection"]],
    ["a selected network", { editing: { selectedRung: "r1" } }, ["Delete selection"]],
    ["a loaded controller", { controllerLoaded: true }, ["Upload from controller"]],
    ["a way back", { close: true }, ["Close project"]],
  ])("turns lines on with %s", (_name, over, on) => {
    const off = (o: Parameters<typeof context>[0]) =>
      ladderMenus(context(o).ctx, [], () => undefined)
        .flatMap((menu) => menu.items)
        .filter((item) => item.disabled && !/to (undo|redo)$/.test(item.label))
        .map((item) => item.label);
    const before = off({ close: false });
    const after = off({ close: false, ...over });
    expect(before.filter((label) => !after.includes(label))).toEqual(on);
    expect(after.filter((label) => !before.includes(label))).toEqual([]);
  });

  it.each([
    [1, 0, "1 step to undo", "0 to redo"],
    [3, 2, "3 steps to undo", "2 to redo"],
  ])("counts %i steps to undo and %i to redo", (undo, redo, undoLine, redoLine) => {
    const history = ladderMenus(context({ history: { undo, redo } }).ctx, [], () => undefined).find(
      (menu) => menu.label === "History",
    )!;
    expect(history.items.map((item) => item.label).slice(0, 2)).toEqual([undoLine, redoLine]);
  });

  it("names the simulator line by where the simulator is", () => {
    const view = (floating: boolean) =>
      ladderMenus(context({ simulatorFloating: floating }).ctx, [], () => undefined)
        .find((menu) => menu.label === "View")!
        .items.map((item) => item.label);
    expect(view(true)).toContain("Dock the simulator back");
    expect(view(false)).toContain("Simulator in its own window");
  });

  it("runs the command of each line, and nothing for a line that is off", () => {
    const { ctx, calls } = context({
      history: { undo: 1, redo: 1 },
      editing: { selection: ["e1"] },
      controllerLoaded: true,
      close: true,
    });
    const followed: string[] = [];
    const menus = ladderMenus(ctx, links, (link) => followed.push(link.href));
    const run = (menu: string, label: string) => {
      calls.length = 0;
      menus.find((m) => m.label === menu)!.items.find((item) => item.label === label)!.onSelect!();
      return calls;
    };
    expect(run("File", "Save project")).toEqual([["save"]]);
    expect(run("File", "Download to controller")).toEqual([["download"]]);
    expect(run("File", "Upload from controller")).toEqual([["upload"]]);
    expect(run("File", "Add routine")).toEqual([["addRoutine"]]);
    expect(run("File", "Export as PDF")).toEqual([["exportPdf"]]);
    expect(run("File", "Export project…")).toEqual([["exportProject"]]);
    expect(run("File", "Import project…")).toEqual([["importProject"]]);
    expect(run("File", "Close project")).toEqual([["close"]]);
    expect(run("Edit", "Undo")).toEqual([["undo"]]);
    expect(run("Edit", "Redo")).toEqual([["redo"]]);
    expect(run("Edit", "Delete selection")).toEqual([["deleteSubject", { kind: "element", elementId: "e1" }]]);
    expect(run("Edit", "Add network")).toEqual([["place", { kind: "rung" }]]);
    expect(run("Edit", "Branch around selection")).toEqual([["place", { kind: "branch" }]]);
    expect(run("View", "✓ Project")).toEqual([["togglePanel", "tree", false]]);
    expect(run("View", "   I/O and tags")).toEqual([["togglePanel", "io", true]]);
    expect(run("View", "Tag table")).toEqual([["showTagTable"]]);
    expect(run("View", "Program")).toEqual([["showProgram"]]);
    expect(run("View", "Show every panel")).toEqual([["showEveryPanel"]]);
    expect(run("View", "Simulator in its own window")).toEqual([["simulatorWindow"]]);
    expect(run("View", "Reset layout")).toEqual([["resetLayout"]]);
    expect(run("History", "1 step to undo")).toEqual([]);
    expect(run("History", "Clear history")).toEqual([["clearHistory"]]);
    expect(run("Help", "Open the manual")).toEqual([["help", "start"]]);
    expect(run("Help", "Take the guided tour")).toEqual([["tour"]]);
    expect(run("Help", "Branches")).toEqual([["help", "branches"]]);
    expect(run("Help", "When something does not work")).toEqual([["help", "troubleshooting"]]);
    run("Tools", "Monitor");
    expect(followed).toEqual(["/monitor"]);
  });
});
