import { describe, expect, it } from "vitest";
import { editorCommand, type KeyPress } from "./keyMap";

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

describe("editor key map", () => {
  it.each([
    ["a", press("a"), { kind: "palette", action: { kind: "instruction", type: "XIC" } }],
    ["S", press("S"), { kind: "palette", action: { kind: "instruction", type: "XIO" } }],
    ["d", press("d"), { kind: "palette", action: { kind: "instruction", type: "OTE" } }],
    ["b", press("b"), { kind: "palette", action: { kind: "branch" } }],
    ["n", press("n"), { kind: "palette", action: { kind: "rung" } }],
    ["Delete", press("Delete"), { kind: "delete" }],
    ["Backspace", press("Backspace"), { kind: "delete" }],
    ["Escape", press("Escape"), { kind: "escape" }],
    ["Enter", press("Enter"), { kind: "open" }],
    ["Ctrl+Z", press("z", { ctrlKey: true }), { kind: "undo" }],
    ["Shift+Ctrl+Z", press("Z", { ctrlKey: true, shiftKey: true }), { kind: "redo" }],
    ["Cmd+S", press("s", { metaKey: true }), { kind: "save" }],
    ["Ctrl+D", press("d", { ctrlKey: true }), { kind: "duplicate" }],
    ["Ctrl+=", press("=", { ctrlKey: true }), { kind: "zoom", step: "in" }],
    ["Ctrl+_", press("_", { ctrlKey: true }), { kind: "zoom", step: "out" }],
    ["Ctrl+0", press("0", { ctrlKey: true }), { kind: "zoom", step: "reset" }],
    ["Ctrl+Q", press("q", { ctrlKey: true }), null],
    ["Alt+a", press("a", { altKey: true }), null],
    ["x", press("x"), null],
  ])("%s", (_name, key, command) => {
    expect(editorCommand(key, false, false)).toEqual(command);
  });

  it("asks for nothing while the focus is in a form control, not even Ctrl+Z", () => {
    for (const key of [press("a"), press("Delete"), press("z", { ctrlKey: true }), press("s", { ctrlKey: true })]) {
      expect(editorCommand(key, true, false)).toBeNull();
    }
  });

  it("places nothing while the instruction editor is open, but Ctrl+S still saves", () => {
    expect(editorCommand(press("a"), false, true)).toBeNull();
    expect(editorCommand(press("Delete"), false, true)).toBeNull();
    expect(editorCommand(press("s", { ctrlKey: true }), false, true)).toEqual({ kind: "save" });
  });
});
