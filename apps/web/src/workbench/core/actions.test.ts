import { describe, expect, it, vi } from "vitest";
import { actionForKey, chordOf, defineActions, menuItems, perform, performKey, type KeyPress } from "./actions";

interface Ctx {
  canUndo: boolean;
  grid: boolean;
  run: (what: string) => void;
}

const table = defineActions<Ctx>([
  { id: "undo", label: "Undo", keys: ["Ctrl+Z"], enabled: (c) => c.canUndo, perform: (c) => c.run("undo") },
  { id: "redo", label: "Redo", keys: ["Ctrl+Shift+Z", "Ctrl+Y"], perform: (c) => c.run("redo") },
  { id: "zoomIn", label: "Zoom in", keys: ["Ctrl+=", "Ctrl++"], perform: (c) => c.run("zoomIn") },
  { id: "contact", label: "Contact", keys: ["A"], perform: (c) => c.run("contact") },
  { id: "delete", label: "Delete", keys: ["Delete", "Backspace"], perform: (c) => c.run("delete") },
  {
    id: "grid",
    label: (c) => `Grid ${c.grid ? "off" : "on"}`,
    shortcut: "F7",
    checked: (c) => c.grid,
    perform: (c) => c.run("grid"),
  },
]);

const press = (key: string, mods: Partial<Omit<KeyPress, "key">> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

const ctx = (over: Partial<Ctx> = {}): Ctx => ({ canUndo: true, grid: false, run: vi.fn(), ...over });

describe("an action table", () => {
  it("refuses an id written twice", () => {
    const twice = { id: "a", label: "A", perform: () => {} };
    expect(() => defineActions([twice, twice])).toThrow('The action "a" is written twice.');
  });

  it.each<[string, KeyPress, string | null]>([
    ["Ctrl and a lower-case letter", press("z", { ctrlKey: true }), "undo"],
    ["Cmd counts as Ctrl", press("z", { metaKey: true }), "undo"],
    ["Shift changes a letter's chord", press("Z", { ctrlKey: true, shiftKey: true }), "redo"],
    ["a second key of the same action", press("y", { ctrlKey: true }), "redo"],
    ["a sign typed with Shift", press("+", { ctrlKey: true, shiftKey: true }), "zoomIn"],
    ["a sign without Shift", press("=", { ctrlKey: true }), "zoomIn"],
    ["a bare letter", press("a"), "contact"],
    ["a letter with Ctrl is another chord", press("a", { ctrlKey: true }), null],
    ["an unheld chord tried without Alt", press("a", { altKey: true }), "contact"],
    ["an unheld chord tried without Shift", press("Delete", { shiftKey: true }), "delete"],
    [
      "an unheld chord tried without Alt and Shift",
      press("Z", { ctrlKey: true, altKey: true, shiftKey: true }),
      "redo",
    ],
    ["a named key", press("Backspace"), "delete"],
  ])("finds the action of %s", (_, key, id) => {
    expect(actionForKey(table, key)?.id ?? null).toBe(id);
  });

  it("runs a key's action only when it applies", () => {
    const on = ctx();
    expect(performKey(table, press("z", { ctrlKey: true }), on)).toBe(true);
    expect(on.run).toHaveBeenCalledWith("undo");
    const off = ctx({ canUndo: false });
    expect(performKey(table, press("z", { ctrlKey: true }), off)).toBe(false);
    expect(perform(table, "undo", off)).toBe(false);
    expect(off.run).not.toHaveBeenCalled();
    expect(performKey(table, press("q"), off)).toBe(false);
  });

  it("makes menu items with labels, shortcuts, checks, separators and the enabled rule", () => {
    const c = ctx({ canUndo: false, grid: true });
    const items = menuItems(table, ["|", "undo", "redo", "|", "grid"], c);
    expect(
      items.map(({ label, shortcut, separator, disabled, checked }) => ({
        label,
        shortcut,
        separator,
        disabled,
        checked,
      })),
    ).toEqual([
      { label: "Undo", shortcut: "Ctrl+Z", separator: undefined, disabled: true, checked: undefined },
      { label: "Redo", shortcut: "Ctrl+Shift+Z", separator: undefined, disabled: false, checked: undefined },
      { label: "Grid off", shortcut: "F7", separator: true, disabled: false, checked: true },
    ]);
    items[0]?.onSelect?.();
    items[2]?.onSelect?.();
    expect(c.run).toHaveBeenCalledTimes(1);
    expect(c.run).toHaveBeenCalledWith("grid");
  });

  it("names the id it does not hold", () => {
    expect(() => menuItems(table, ["nothing"], ctx())).toThrow('There is no action "nothing".');
  });

  it("writes a press's chord as the tables do", () => {
    expect(chordOf(press("s", { ctrlKey: true, altKey: true, shiftKey: true }))).toBe("Ctrl+Alt+Shift+S");
  });
});
