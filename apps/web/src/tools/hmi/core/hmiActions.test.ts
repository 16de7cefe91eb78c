import { describe, expect, it, vi } from "vitest";
import { menuItem, type MenuItem } from "../../../workbench";
import { handleHmiKey } from "../designer/useHmiKeys";
import { hmiActions, type HmiActionContext, type HmiMenuActions, type HmiMenuState } from "./hmiActions";
import { hmiContextItems } from "./hmiContextItems";
import { hmiDock } from "./hmiPanels";

const base: HmiMenuState = {
  unsaved: true,
  saving: false,
  exporting: false,
  canUndo: true,
  canRedo: true,
  canPaste: true,
  hasSelection: true,
  running: false,
  hasProgram: true,
  hasControllerTags: true,
  hasAssist: true,
  layout: hmiDock.defaults,
  viewMode: "docked",
  canFullscreen: true,
  symbolStyle: "schematic",
  screens: [{ id: "s1", name: "Main" }],
  screenId: "s1",
};

// Every command a spy, so a case can say which one a key or an item ran.
function commands(): HmiMenuActions {
  return new Proxy({} as Record<string, unknown>, {
    get: (target, name: string) => (target[name] ??= vi.fn()),
  }) as unknown as HmiMenuActions;
}

const ctx = (state: Partial<HmiMenuState> = {}, place: HmiActionContext["place"] = "menu"): HmiActionContext => ({
  s: { ...base, ...state },
  a: commands(),
  place,
});

const shown = (items: readonly MenuItem[]) => items.map((i) => [i.label, i.shortcut, !i.disabled]);

describe("the designer's context menus", () => {
  it.each<[string, Partial<HmiMenuState>, boolean, (string | boolean | undefined)[][]]>([
    ["on a widget", {}, true, [
      ["Cut", "Ctrl X", true], ["Copy", "Ctrl C", true], ["Duplicate", "Ctrl D", true], ["Delete", "Del", true],
      ["Bring to front", "", true], ["Send to back", "", true], ["Properties", "", true],
    ]],
    ["on a widget with Properties closed", { layout: { ...hmiDock.defaults, properties: { open: false, size: 250 } } }, true, [
      ["Cut", "Ctrl X", true], ["Copy", "Ctrl C", true], ["Duplicate", "Ctrl D", true], ["Delete", "Del", true],
      ["Bring to front", "", true], ["Send to back", "", true], ["Show properties", "", true],
    ]],
    ["on the screen", {}, false, [["Paste", "Ctrl V", true], ["Screen settings…", "", true], ["Fit to window", "", true]]],
    ["on the screen with nothing copied", { canPaste: false }, false, [
      ["Paste", "Ctrl V", false], ["Screen settings…", "", true], ["Fit to window", "", true],
    ]],
    ["on a widget while running", { running: true }, true, [
      ["Cut", "Ctrl X", true], ["Copy", "Ctrl C", true], ["Duplicate", "Ctrl D", true], ["Delete", "Del", true],
      ["Bring to front", "", true], ["Send to back", "", true], ["Properties", "", true],
    ]],
  ])("%s", (_name, state, onWidget, expected) => {
    expect(shown(hmiContextItems(ctx(state), onWidget))).toEqual(expected);
  }); // prettier-ignore

  it("runs what each item names: Properties opens the panel, Fit fits, Screen settings opens its tab", () => {
    const c = ctx();
    for (const item of [...hmiContextItems(c, true), ...hmiContextItems(c, false)]) item.onSelect?.();
    expect(c.a.cut).toHaveBeenCalledTimes(1);
    expect(c.a.paste).toHaveBeenCalledTimes(1);
    expect(c.a.openPanel).toHaveBeenCalledWith("properties");
    expect(c.a.setup).toHaveBeenCalledWith("screen");
    expect(c.a.fit).toHaveBeenCalledTimes(1);
  });
});

describe("the designer's toolbar", () => {
  const button = (id: string, state: Partial<HmiMenuState> = {}) => {
    const item = menuItem(hmiActions, id, ctx(state, "toolbar"));
    return [item.label, !item.disabled, item.checked];
  };
  it.each<[string, string, Partial<HmiMenuState>, (string | boolean | undefined)[]]>([
    ["Run with a program", "run", {}, ["Run", true, undefined]],
    ["Run without a program", "run", { hasProgram: false }, ["Run", false, undefined]],
    ["Stop while running", "run", { running: true }, ["Stop", true, undefined]],
    ["Save while unsaved", "save", {}, ["Save", true, undefined]],
    ["Saved once saved", "save", { unsaved: false }, ["Saved", false, undefined]],
    ["Save waits while saving", "save", { saving: true }, ["Save", false, undefined]],
    ["Assist with an assistant, closed", "panel:assist", {}, ["Assist", true, false]],
    ["Assist open", "panel:assist", { layout: { ...hmiDock.defaults, assist: { open: true, size: 250 } } }, ["Assist", true, true]],
    ["Assist without an assistant", "panel:assist", { hasAssist: false, layout: { ...hmiDock.defaults, assist: { open: true, size: 250 } } }, ["Assist", false, false]],
    ["Setup", "setup", {}, ["Setup", true, undefined]],
    ["Zoom in", "zoomIn", {}, ["Zoom in", true, undefined]],
    ["Zoom out", "zoomOut", {}, ["Zoom out", true, undefined]],
  ])("%s", (_name, id, state, expected) => {
    expect(button(id, state)).toEqual(expected);
  }); // prettier-ignore

  it("the menu's Assist item stays offered without an assistant but does nothing", () => {
    const c = ctx({ hasAssist: false });
    const item = menuItem(hmiActions, "panel:assist", c);
    expect(item.disabled).toBe(false);
    item.onSelect?.();
    expect(c.a.togglePanel).not.toHaveBeenCalled();
  });
});

describe("the designer's keys", () => {
  const field = document.createElement("input");
  const press = (key: string, mods: { ctrl?: boolean; shift?: boolean } = {}, target: EventTarget = document.body) =>
    ({
      key,
      ctrlKey: mods.ctrl ?? false,
      metaKey: false,
      altKey: false,
      shiftKey: mods.shift ?? false,
      target,
      preventDefault: vi.fn(),
    }) as unknown as KeyboardEvent & { preventDefault: ReturnType<typeof vi.fn> };

  it.each<[string, KeyboardEvent & { preventDefault: ReturnType<typeof vi.fn> }, Partial<HmiMenuState>, string | null, boolean]>([
    ["Ctrl S saves", press("s", { ctrl: true }), {}, "save", true],
    ["Ctrl S saves from a text field", press("s", { ctrl: true }, field), {}, "save", true],
    ["Ctrl S with nothing to save is still taken from the browser", press("s", { ctrl: true }), { unsaved: false }, null, true],
    ["Ctrl Z undoes", press("z", { ctrl: true }), {}, "undo", true],
    ["Ctrl Z in a text field is the field's", press("z", { ctrl: true }, field), {}, null, false],
    ["Ctrl Shift Z redoes", press("Z", { ctrl: true, shift: true }), {}, "redo", true],
    ["Ctrl Y redoes", press("y", { ctrl: true }), {}, "redo", true],
    ["Ctrl C copies", press("c", { ctrl: true }), {}, "copy", true],
    ["Ctrl V pastes", press("v", { ctrl: true }), {}, "paste", true],
    ["Ctrl X cuts", press("x", { ctrl: true }), {}, "cut", true],
    ["Ctrl D duplicates", press("d", { ctrl: true }), {}, "duplicate", true],
    ["Ctrl D without a selection keeps the browser's bookmark away", press("d", { ctrl: true }), { hasSelection: false }, null, true],
    ["= zooms in", press("="), {}, "zoomStep", true],
    ["+ zooms in", press("+", { shift: true }), {}, "zoomStep", true],
    ["- zooms out", press("-"), {}, "zoomStep", true],
    ["0 fits", press("0"), {}, "fit", true],
    ["Ctrl 0 is not the designer's", press("0", { ctrl: true }), {}, null, false],
    ["Delete deletes", press("Delete"), {}, "remove", true],
    ["Delete leaves a running screen alone", press("Delete"), { running: true }, null, true],
    ["Delete in a text field is the field's", press("Delete", {}, field), {}, null, false],
    ["a letter is nobody's", press("a"), {}, null, false],
  ])("%s", (_name, e, state, ran, prevented) => {
    const c = ctx(state, "keys");
    const onEscape = vi.fn();
    handleHmiKey(e, c, onEscape);
    const called = Object.entries(c.a).filter(([, f]) => vi.mocked(f as () => void).mock.calls.length > 0);
    expect(called.map(([name]) => name)).toEqual(ran === null ? [] : [ran]);
    expect(e.preventDefault.mock.calls.length > 0).toBe(prevented);
    expect(onEscape).not.toHaveBeenCalled();
  }); // prettier-ignore

  it("zooms in with = and out with -, and Escape closes the context menu except from a field", () => {
    const c = ctx({}, "keys");
    handleHmiKey(press("="), c, () => {});
    handleHmiKey(press("-"), c, () => {});
    expect(vi.mocked(c.a.zoomStep).mock.calls).toEqual([[true], [false]]);
    const onEscape = vi.fn();
    handleHmiKey(press("Escape", {}, field), c, onEscape);
    expect(onEscape).not.toHaveBeenCalled();
    handleHmiKey(press("Escape"), c, onEscape);
    expect(onEscape).toHaveBeenCalledTimes(1);
  });
});
