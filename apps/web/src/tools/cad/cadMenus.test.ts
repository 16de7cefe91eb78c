import { describe, expect, it, vi } from "vitest";
import type { Menu } from "../../workbench";
import { cadDock } from "./cadPanels";
import type { CadActionState, CadEditorCommands } from "./actions/context";
import { cadMenus } from "./cadMenus";

const state: CadActionState = {
  tool: "select",
  saving: false,
  canUndo: false,
  canRedo: false,
  hasSelection: false,
  hasClipboard: false,
  gridSnap: true,
  objectSnap: true,
  ortho: false,
  angleStep: 90,
  offsetDistance: 10,
  hatchPattern: "lines",
  hatchSpacing: 4,
  filletRadius: 0,
  themeId: "black",
  layout: cadDock.defaults,
  hasProject: false,
  viewModeLabel: "Focus mode",
};

const actions = () =>
  new Proxy(
    {},
    { get: (cache: Record<string, unknown>, key: string) => (cache[key] ??= vi.fn()) },
  ) as unknown as CadEditorCommands;
const item = (menus: Menu[], menu: string, label: string) => {
  const found = menus.find((m) => m.label === menu)?.items.find((i) => i.label === label);
  if (!found) throw new Error(`${menu} > ${label} missing`);
  return found;
};
const enabled = (menus: Menu[], menu: string, label: string) => !item(menus, menu, label).disabled;

// Every item as the bar shows it: "| " for a separator above, the shortcut in brackets, and
// "(when it applies)" for an item disabled until there is something for it to act on.
const EVERY_ITEM: Record<string, string[]> = {
  File: ["New sheet", "Save [Cmd S]", "| Import DXF…", "Export DXF", "Export PDF", "| Print [Cmd P]", "| Close"],
  Edit: [
    "Undo [Cmd Z] (when it applies)",
    "Redo [Shift Cmd Z] (when it applies)",
    "| Cut [Cmd X] (when it applies)",
    "Copy [Cmd C] (when it applies)",
    "Paste [Cmd V] (when it applies)",
    "Duplicate [Cmd D] (when it applies)",
    "Delete [Del] (when it applies)",
    "| Select all [Cmd A]",
    "Select none [Esc]",
  ],
  Draw: [
    "Line [L]",
    "Polyline [PL]",
    "Rectangle [REC]",
    "Circle [C]",
    "Arc [A]",
    "Ellipse [EL]",
    "Point [PO]",
    "Hatch [H]",
  ],
  Annotate: ["Text [T]", "Dimension [D]", "Leader [LE]", "Measure [DI]"],
  Modify: [
    "Trim [TR]",
    "Extend [EX]",
    "Offset [O]",
    "Fillet [F]",
    "| Rotate 90 clockwise (when it applies)",
    "Rotate 90 anticlockwise (when it applies)",
    "Mirror horizontally (when it applies)",
    "Mirror vertically (when it applies)",
    "Scale by 2 (when it applies)",
    "Scale by a half (when it applies)",
    "| Rectangular array… (when it applies)",
    "Polar array… (when it applies)",
    "| Offset distance: 10 mm…",
    "Hatch: lines at 4 mm…",
    "Fillet radius: 0 mm…",
    "| Move to active layer (when it applies)",
  ],
  View: [
    "Zoom to fit [Cmd 0]",
    "Zoom to selection (when it applies)",
    "Zoom in",
    "Zoom out",
    "| Grid snap off",
    "Object snap off",
    "Ortho on",
    "Angle step: 90 deg",
    "| Focus mode [Esc]",
    "| Hide sheets",
    "Hide properties",
    "Hide library",
    "Hide command",
    "| Reset layout (when it applies)",
  ],
  Background: ["Black  ·  in use", "Slate", "Grey", "Paper", "Cream", "| Custom colour…"],
  Project: ["Open the project (when it applies)", "Unfile this sheet (when it applies)"],
};

describe("the CAD menu bar", () => {
  it("has the menus in order", () => {
    expect(cadMenus(state, actions()).map((m) => m.label)).toEqual([
      "File",
      "Edit",
      "Draw",
      "Annotate",
      "Modify",
      "View",
      "Background",
      "Project",
    ]);
  });

  it.each([
    ["Edit", "Undo", { canUndo: true }],
    ["Edit", "Redo", { canRedo: true }],
    ["Edit", "Paste", { hasClipboard: true }],
    ["Edit", "Cut", { hasSelection: true }],
    ["Edit", "Delete", { hasSelection: true }],
    ["Modify", "Mirror vertically", { hasSelection: true }],
    ["Modify", "Polar array…", { hasSelection: true }],
    ["Modify", "Move to active layer", { hasSelection: true }],
    ["View", "Zoom to selection", { hasSelection: true }],
    ["Project", "Open the project", { hasProject: true }],
    ["Project", "Unfile this sheet", { hasProject: true }],
  ] as const)("%s > %s is enabled only when it can act", (menu, label, patch) => {
    expect(enabled(cadMenus(state, actions()), menu, label)).toBe(false);
    expect(enabled(cadMenus({ ...state, ...patch }, actions()), menu, label)).toBe(true);
  });

  it("shows every item with its separator, shortcut and rule for when it applies", () => {
    const idle = cadMenus(state, actions());
    const applies = cadMenus(
      {
        ...state,
        canUndo: true,
        canRedo: true,
        hasSelection: true,
        hasClipboard: true,
        hasProject: true,
        layout: { ...cadDock.defaults, library: { open: false, size: 240 } },
      },
      actions(),
    );
    const shown = idle.map((menu, m) => [
      menu.label,
      menu.items.map((i, n) => {
        const waits = i.disabled && !applies[m]!.items[n]!.disabled;
        return `${i.separator ? "| " : ""}${i.label}${i.shortcut ? ` [${i.shortcut}]` : ""}${waits ? " (when it applies)" : ""}`;
      }),
    ]);
    expect(Object.fromEntries(shown)).toEqual(EVERY_ITEM);
    expect(applies.flatMap((menu) => menu.items).filter((i) => i.disabled)).toEqual([]);
  });

  it("disables Save while saving", () => {
    expect(enabled(cadMenus({ ...state, saving: true }, actions()), "File", "Save")).toBe(false);
  });

  it("labels the settings with their values and the toggles with what they do next", () => {
    const menus = cadMenus({ ...state, gridSnap: false, ortho: true, angleStep: 45, filletRadius: 2.5 }, actions());
    const labels = (menu: string) => menus.find((m) => m.label === menu)!.items.map((i) => i.label);
    expect(labels("Modify")).toEqual(
      expect.arrayContaining(["Offset distance: 10 mm…", "Hatch: lines at 4 mm…", "Fillet radius: 2.5 mm…"]),
    );
    expect(labels("View")).toEqual(
      expect.arrayContaining(["Grid snap on", "Object snap off", "Ortho off", "Angle step: 45 deg", "Focus mode"]),
    );
    expect(labels("View")).toEqual(
      expect.arrayContaining(["Hide sheets", "Hide properties", "Hide library", "Hide command"]),
    );
  });

  it("marks the theme in use and runs the chosen one", () => {
    const a = actions();
    const menus = cadMenus({ ...state, themeId: "paper" }, a);
    const background = menus.find((m) => m.label === "Background")!.items.map((i) => i.label);
    expect(background).toEqual(["Black", "Slate", "Grey", "Paper  ·  in use", "Cream", "Custom colour…"]);
    item(menus, "Background", "Cream").onSelect?.();
    expect(a.theme).toHaveBeenCalledWith("cream");
  });

  it("shows a closed panel and offers Reset layout only once the layout differs", () => {
    const a = actions();
    expect(enabled(cadMenus(state, a), "View", "Reset layout")).toBe(false);
    const layout = { ...cadDock.defaults, library: { open: false, size: 240 } };
    const menus = cadMenus({ ...state, layout }, a);
    expect(enabled(menus, "View", "Reset layout")).toBe(true);
    item(menus, "View", "Show library").onSelect?.();
    expect(a.togglePanel).toHaveBeenCalledWith("library", true);
  });

  it("puts the tools in Draw, Annotate and Modify with their keys", () => {
    const menus = cadMenus(state, actions());
    expect(menus.find((m) => m.label === "Draw")!.items.map((i) => `${i.label} ${i.shortcut}`)).toEqual([
      "Line L",
      "Polyline PL",
      "Rectangle REC",
      "Circle C",
      "Arc A",
      "Ellipse EL",
      "Point PO",
      "Hatch H",
    ]);
    expect(menus.find((m) => m.label === "Annotate")!.items.map((i) => i.label)).toEqual([
      "Text",
      "Dimension",
      "Leader",
      "Measure",
    ]);
  });
});
