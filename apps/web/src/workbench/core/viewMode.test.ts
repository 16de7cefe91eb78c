import { describe, expect, it } from "vitest";
import { nextMode, previousMode, viewModeKey, viewModeLabel, viewModeTitle, type ViewMode } from "./viewMode";

describe("view mode steps", () => {
  it.each<[ViewMode, boolean, ViewMode, string]>([
    ["docked", true, "focus", "Focus mode"],
    ["docked", false, "focus", "Focus mode"],
    ["focus", true, "full", "Full screen"],
    ["focus", false, "docked", "Leave focus mode"],
    ["full", true, "focus", "Leave full screen"],
  ])("from %s (fullscreen %s) cycles to %s, labelled %s", (mode, can, next, label) => {
    expect(nextMode(mode, can)).toBe(next);
    expect(viewModeLabel(mode, can)).toBe(label);
  });

  it("steps back one mode at a time and stays docked", () => {
    expect(previousMode("full")).toBe("focus");
    expect(previousMode("focus")).toBe("docked");
    expect(previousMode("docked")).toBe("docked");
  });

  it("titles the button with the key hint", () => {
    expect(viewModeTitle("docked", true)).toBe("Focus mode. Press F, or Escape to step back.");
  });
});

describe("view mode keys", () => {
  const key = (k: string, target: EventTarget | null = document.body, mods: Partial<Record<string, boolean>> = {}) => ({
    key: k,
    target,
    metaKey: false,
    ctrlKey: false,
    altKey: false,
    ...mods,
  });
  const editable = document.createElement("div");
  editable.setAttribute("contenteditable", "true");
  const inside = document.createElement("span");
  editable.appendChild(inside);

  it.each<[string, ReturnType<typeof key>, ViewMode, ReturnType<typeof viewModeKey>]>([
    ["f", key("f"), "docked", "cycle"],
    ["F", key("F"), "focus", "cycle"],
    ["Escape in focus", key("Escape"), "focus", "collapse"],
    ["Escape when docked", key("Escape"), "docked", null],
    ["Ctrl+F", key("f", document.body, { ctrlKey: true }), "docked", null],
    ["Meta+F", key("f", document.body, { metaKey: true }), "docked", null],
    ["Alt+Escape", key("Escape", document.body, { altKey: true }), "full", null],
    ["f in an input", key("f", document.createElement("input")), "docked", null],
    ["Escape in a text area", key("Escape", document.createElement("textarea")), "focus", null],
    ["f in a selection list", key("f", document.createElement("select")), "docked", null],
    ["f in editable content", key("f", inside), "docked", null],
    ["another key", key("g"), "focus", null],
  ])("%s", (_name, event, mode, action) => expect(viewModeKey(event, mode)).toBe(action));
});
