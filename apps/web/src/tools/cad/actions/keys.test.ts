import { describe, expect, it } from "vitest";
import { cadCommands } from "@kirv/cad";
import { actionForKey, type KeyPress } from "../../../workbench";
import { cadActions } from "./cadActions";
import { commandAction } from "./commandActions";
import { commandPress, KEEPS_KEY_FROM_BROWSER } from "./keys";

type Held = "ctrl" | "meta" | "alt" | "shift";
const press = (key: string, ...held: Held[]): KeyPress => ({
  key,
  ctrlKey: held.includes("ctrl"),
  metaKey: held.includes("meta"),
  altKey: held.includes("alt"),
  shiftKey: held.includes("shift"),
});
const actionOf = (p: KeyPress) => actionForKey(cadActions, commandPress(p))?.id ?? null;

describe("the CAD editor's keys", () => {
  it.each([
    [press("z", "ctrl"), "undo"],
    [press("z", "meta"), "undo"],
    [press("Z", "ctrl", "shift"), "redo"],
    [press("Z", "meta", "shift"), "redo"],
    [press("z", "ctrl", "alt"), "undo"],
    [press("s", "ctrl"), "save"],
    [press("S", "ctrl", "shift"), "save"],
    [press("d", "meta"), "duplicate"],
    [press("a", "ctrl"), "selectAll"],
    [press("c", "ctrl"), "copy"],
    [press("x", "ctrl"), "cut"],
    [press("v", "meta"), "paste"],
    [press("Escape"), "selectNone"],
    [press("Escape", "shift"), "selectNone"],
    [press("Enter"), "finish"],
    [press("Delete"), "erase"],
    [press("Backspace"), "erase"],
    [press("Delete", "shift"), "erase"],
  ])("%o runs %s", (p, id) => {
    expect(actionOf(p)).toBe(id);
  });

  // A tool's letters start a typed command; F, digits and the browser's own chords are left alone.
  it.each([
    press("l"),
    press("c"),
    press("a"),
    press("f"),
    press("p", "ctrl"),
    press("0", "ctrl"),
    press("ArrowLeft"),
    press("ArrowUp", "shift"),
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
