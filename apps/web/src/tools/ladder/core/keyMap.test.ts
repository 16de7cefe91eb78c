import { describe, expect, it } from "vitest";
import { ladderActions } from "../actions/ladderActions";
import { isCanvasEscape, keyAction, type KeyPress } from "./keyMap";

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

const idOf = (key: KeyPress, inForm = false, editorOpen = false) =>
  keyAction(ladderActions, key, inForm, editorOpen)?.id ?? null;

describe("editor key map", () => {
  it.each([
    ["a", press("a"), "place-xic"],
    ["S", press("S"), "place-xio"],
    ["d", press("d"), "place-ote"],
    ["b", press("b"), "branch"],
    ["n", press("n"), "add-network"],
    ["Shift+A", press("A", { shiftKey: true }), "place-xic"],
    ["Delete", press("Delete"), "delete"],
    ["Backspace", press("Backspace"), "delete"],
    ["Enter", press("Enter"), "open"],
    ["Ctrl+Z", press("z", { ctrlKey: true }), "undo"],
    ["Shift+Ctrl+Z", press("Z", { ctrlKey: true, shiftKey: true }), "redo"],
    ["Ctrl+Alt+Shift+Z", press("Z", { ctrlKey: true, altKey: true, shiftKey: true }), "redo"],
    ["Cmd+S", press("s", { metaKey: true }), "save"],
    ["Ctrl+Alt+S", press("s", { ctrlKey: true, altKey: true }), "save"],
    ["Ctrl+C", press("c", { ctrlKey: true }), "copy"],
    ["Ctrl+Shift+C", press("C", { ctrlKey: true, shiftKey: true }), "copy"],
    ["Ctrl+X", press("x", { ctrlKey: true }), "cut"],
    ["Ctrl+V", press("v", { ctrlKey: true }), "paste"],
    ["Ctrl+D", press("d", { ctrlKey: true }), "duplicate"],
    ["Ctrl+=", press("=", { ctrlKey: true }), "zoom-in"],
    ["Ctrl++", press("+", { ctrlKey: true, shiftKey: true }), "zoom-in"],
    ["Ctrl+-", press("-", { ctrlKey: true }), "zoom-out"],
    ["Ctrl+_", press("_", { ctrlKey: true }), "zoom-out"],
    ["Ctrl+0", press("0", { ctrlKey: true }), "zoom-reset"],
    ["Ctrl+Q", press("q", { ctrlKey: true }), null],
    ["Ctrl+A", press("a", { ctrlKey: true }), null],
    ["Alt+a", press("a", { altKey: true }), null],
    ["x", press("x"), null],
    ["Escape", press("Escape"), null],
  ])("%s", (_name, key, id) => {
    expect(idOf(key)).toBe(id);
  });

  it("asks for nothing while the focus is in a form control, not even Ctrl+Z", () => {
    for (const key of [press("a"), press("Delete"), press("z", { ctrlKey: true }), press("s", { ctrlKey: true })]) {
      expect(idOf(key, true)).toBeNull();
    }
  });

  it("places nothing while the instruction editor is open, but Ctrl+S still saves", () => {
    expect(idOf(press("a"), false, true)).toBeNull();
    expect(idOf(press("Delete"), false, true)).toBeNull();
    expect(idOf(press("s", { ctrlKey: true }), false, true)).toBe("save");
  });

  it("steps back on Escape only on the canvas itself", () => {
    expect(isCanvasEscape(press("Escape"), false, false)).toBe(true);
    expect(isCanvasEscape(press("Escape"), true, false)).toBe(false);
    expect(isCanvasEscape(press("Escape"), false, true)).toBe(false);
    expect(isCanvasEscape(press("Escape", { ctrlKey: true }), false, false)).toBe(false);
  });
});

describe("editor key map on a page's key events", () => {
  it("reads the keys of a keyboard event, whose keys sit on its prototype", () => {
    const event = new KeyboardEvent("keydown", { key: "z", ctrlKey: true, altKey: true });
    expect(keyAction(ladderActions, event, false, false)?.id).toBe("undo");
  });
});
