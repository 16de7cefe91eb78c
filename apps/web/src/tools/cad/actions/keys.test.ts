import { describe, expect, it } from "vitest";
import { cadCommands } from "@kirv/cad";
import { actionForKey, type KeyPress } from "../../../workbench";
import { cadActions } from "./cadActions";
import { commandAction } from "./commandActions";
import { commandPress, KEEPS_KEY_FROM_BROWSER } from "./keys";

const press = (key: string, mods: Partial<Omit<KeyPress, "key">> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});
const actionOf = (p: KeyPress) => actionForKey(cadActions, commandPress(p))?.id ?? null;

describe("the CAD editor's keys", () => {
  it.each([
    [press("z", { ctrlKey: true }), "undo"],
    [press("z", { metaKey: true }), "undo"],
    [press("Z", { ctrlKey: true, shiftKey: true }), "redo"],
    [press("Z", { metaKey: true, shiftKey: true }), "redo"],
    [press("z", { ctrlKey: true, altKey: true }), "undo"],
    [press("s", { ctrlKey: true }), "save"],
    [press("S", { ctrlKey: true, shiftKey: true }), "save"],
    [press("d", { metaKey: true }), "duplicate"],
    [press("a", { ctrlKey: true }), "selectAll"],
    [press("c", { ctrlKey: true }), "copy"],
    [press("x", { ctrlKey: true }), "cut"],
    [press("v", { metaKey: true }), "paste"],
    [press("Escape"), "selectNone"],
    [press("Escape", { shiftKey: true }), "selectNone"],
    [press("Enter"), "finish"],
    [press("Delete"), "erase"],
    [press("Backspace"), "erase"],
    [press("Delete", { shiftKey: true }), "erase"],
  ])("%o runs %s", (p, id) => {
    expect(actionOf(p)).toBe(id);
  });

  // A tool's letters start a typed command; F, digits and the browser's own chords are left alone.
  it.each([
    press("l"),
    press("c"),
    press("a"),
    press("f"),
    press("p", { ctrlKey: true }),
    press("0", { ctrlKey: true }),
    press("ArrowLeft"),
    press("ArrowUp", { shiftKey: true }),
    press("F5"),
  ])("%o is no command", (p) => {
    expect(actionOf(p)).toBeNull();
  });

  it("keeps the browser from acting only on the keys it would otherwise take over", () => {
    const withKeys = [...cadActions.values()].filter((a) => a.keys).map((a) => a.id);
    expect(withKeys.filter((id) => KEEPS_KEY_FROM_BROWSER.has(id)).sort()).toEqual(
      ["duplicate", "redo", "save", "selectAll", "undo"].sort(),
    );
  });
});

describe("the typed commands", () => {
  it("each run an action of the table, all but help", () => {
    const missing = cadCommands.filter((c) => c.id !== "help" && !cadActions.has(commandAction(c.id) ?? ""));
    expect(missing.map((c) => c.id)).toEqual([]);
    expect(commandAction("help")).toBeUndefined();
  });

  it.each([
    ["copy", "duplicate"],
    ["erase", "erase"],
    ["array", "rectangularArray"],
    ["polararray", "polarArray"],
    ["rotate", "transform.rotate-cw"],
    ["mirror", "transform.mirror-h"],
    ["scale", "transform.scale-2"],
    ["osnap", "toggleObjectSnap"],
    ["grid", "toggleGrid"],
    ["line", "tool.line"],
    ["select", "tool.select"],
  ])("%s runs %s", (command, id) => {
    expect(commandAction(command)).toBe(id);
  });
});
