import { describe, expect, it, vi } from "vitest";
import type { Menu } from "../../../workbench";
import { hmiMenus, type HmiMenuActions, type HmiMenuState } from "./hmiMenus";
import { hmiDock } from "./hmiPanels";

const base: HmiMenuState = {
  unsaved: true,
  saving: false,
  exporting: false,
  canUndo: true,
  canRedo: false,
  canPaste: false,
  hasSelection: false,
  running: false,
  hasProgram: true,
  hasControllerTags: true,
  hasAssist: false,
  layout: hmiDock.defaults,
  viewMode: "docked",
  canFullscreen: true,
  symbolStyle: "schematic",
  screens: [
    { id: "s1", name: "Main" },
    { id: "s2", name: "Pumps" },
  ],
  screenId: "s2",
};

function actions(): HmiMenuActions {
  const names = [
    "save", "close", "undo", "redo", "duplicate", "remove", "front", "back", "togglePanel", "fit",
    "actualSize", "cycleView", "leaveFocus", "symbols", "resetLayout", "insert", "newScreen",
    "goToScreen", "setup", "run", "ackAll", "recordedRun",
  ] as const; // prettier-ignore
  return Object.fromEntries(names.map((n) => [n, vi.fn()])) as unknown as HmiMenuActions;
}

const menu = (menus: Menu[], label: string) => menus.find((m) => m.label === label)!;
const item = (menus: Menu[], path: string) => {
  const [m, i] = path.split(" > ") as [string, string];
  const found = menu(menus, m).items.find((x) => x.label === i);
  if (!found) throw new Error(`no ${path}`);
  return found;
};
const enabled = (menus: Menu[], path: string) =>
  item(menus, path).onSelect !== undefined && !item(menus, path).disabled;

describe("hmiMenus", () => {
  it("has the seven menus, and Insert lists every object in its order before the two screen drawers", () => {
    const menus = hmiMenus(base, actions());
    expect(menus.map((m) => m.label)).toEqual(["File", "Edit", "View", "Insert", "Screen", "Configure", "Run"]);
    expect(menu(menus, "Insert").items.map((i) => i.label)).toEqual([
      "Rectangle", "Ellipse", "Line", "Pipe", "Text", "Numeric", "Lamp", "Bar", "Tank level", "Thermometer",
      "Gauge", "Tower light", "Multi-state", "Step sequence", "Button", "Toggle", "Checkbox", "Radio group",
      "Numeric entry", "Text entry", "Slider", "Trend", "XY chart", "Value table", "Clock", "Faceplate",
      "Alarm list", "Alarm banner", "Alarm count", "Alarm ticker",
      "Draw a screen from a description…", "Lay out this screen from the tag table",
    ]); // prettier-ignore
  });

  it.each<[string, Partial<HmiMenuState>, string, boolean]>([
    ["Save needs something unsaved", { unsaved: false }, "File > Save", false],
    ["Save waits while saving", { saving: true }, "File > Save", false],
    ["Save while unsaved", {}, "File > Save", true],
    ["Undo follows the history", { canUndo: false }, "Edit > Undo", false],
    ["Redo follows the history", {}, "Edit > Redo", false],
    ["Duplicate needs a selection", {}, "Edit > Duplicate", false],
    ["Delete with a selection", { hasSelection: true }, "Edit > Delete", true],
    ["Send to back needs a selection", {}, "Edit > Send to back", false],
    ["Start needs a program", { hasProgram: false }, "Run > Start", false],
    ["Stop while running", { running: true }, "Run > Stop", true],
    ["Acknowledge only while running", {}, "Run > Acknowledge all alarms", false],
    ["Acknowledge while running", { running: true }, "Run > Acknowledge all alarms", true],
    ["Leave focus mode only out of the dock", {}, "View > Leave focus mode", false],
    ["Leave focus mode in focus", { viewMode: "focus" }, "View > Leave focus mode", true],
    ["Tag-table layout needs controller tags", { hasControllerTags: false }, "Insert > Lay out this screen from the tag table", false],
    ["Export panel while exporting reads so and waits", { exporting: true }, "File > Exporting panel…", false],
    ["Open the ladder program needs a route", {}, "File > Open the ladder program", false],
  ])("%s", (_name, state, path, on) => {
    const a = { ...actions(), exportPanel: vi.fn(), layoutFromTags: vi.fn() };
    expect(enabled(hmiMenus({ ...base, ...state }, a), path)).toBe(on);
  }); // prettier-ignore

  it("checks the open panels, the current screen and the symbol style, and each item does what it names", () => {
    const a = actions();
    const layout = { ...hmiDock.defaults, tools: { open: false, size: 250 } };
    const menus = hmiMenus({ ...base, layout, symbolStyle: "realistic" }, a);
    const checks = (m: string) =>
      menu(menus, m)
        .items.filter((i) => i.checked !== undefined)
        .map((i) => [i.label, i.checked]);
    expect(checks("View")).toEqual([
      ["Project", true], ["Tools", false], ["Properties", true], ["Assist", false],
      ["Schematic symbols", false], ["Realistic symbols", true],
    ]); // prettier-ignore
    expect(checks("Screen")).toEqual([
      ["Main", false],
      ["Pumps", true],
    ]);
    expect(item(menus, "View > Focus mode").label).toBe("Focus mode");

    item(menus, "View > Tools").onSelect!();
    item(menus, "View > Schematic symbols").onSelect!();
    item(menus, "Screen > Main").onSelect!();
    item(menus, "Configure > Connection…").onSelect!();
    item(menus, "Screen > Screen settings…").onSelect!();
    item(menus, "Insert > Tank level").onSelect!();
    expect(a.togglePanel).toHaveBeenCalledWith("tools");
    expect(a.symbols).toHaveBeenCalledWith("schematic");
    expect(a.goToScreen).toHaveBeenCalledWith("s1");
    expect(vi.mocked(a.setup).mock.calls).toEqual([["connection"], ["screen"]]);
    expect(a.insert).toHaveBeenCalledWith("tank");
  });
});
