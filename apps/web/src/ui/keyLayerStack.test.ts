import { afterEach, describe, expect, it, vi } from "vitest";
import { isFormControl, pushKeyLayer } from "./keyLayerStack";

const pops: Array<() => void> = [];
afterEach(() => {
  pops.splice(0).forEach((pop) => pop());
  document.body.innerHTML = "";
});

function layer(name: string, seen: string[], takes: string[], modal = false) {
  pops.push(
    pushKeyLayer({
      modal,
      onKey: (event) => {
        seen.push(`${name}:${event.key}`);
        return takes.includes(event.key);
      },
    }),
  );
}

function press(key: string, target: EventTarget = document.body) {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

describe("key layers", () => {
  it("the topmost layer gets the key first; a taken key reaches nobody else and its default is suppressed", () => {
    const seen: string[] = [];
    const windowListener = vi.fn();
    window.addEventListener("keydown", windowListener);
    layer("editor", seen, ["Escape", "a"]);
    layer("menu", seen, ["Escape"]);
    const escape = press("Escape");
    expect(seen).toEqual(["menu:Escape"]);
    expect(escape.defaultPrevented).toBe(true);
    expect(windowListener).not.toHaveBeenCalled();
    press("a");
    expect(seen).toEqual(["menu:Escape", "menu:a", "editor:a"]);
    window.removeEventListener("keydown", windowListener);
  });

  it("a modal layer hides keys from the layers and window listeners below, except typing in its fields", () => {
    const seen: string[] = [];
    const windowListener = vi.fn();
    window.addEventListener("keydown", windowListener);
    layer("editor", seen, ["a"]);
    layer("dialog", seen, ["Escape"], true);
    expect(press("a").defaultPrevented).toBe(false);
    expect(seen).toEqual(["dialog:a"]);
    expect(windowListener).not.toHaveBeenCalled();
    const input = document.body.appendChild(document.createElement("input"));
    press("f", input);
    expect(windowListener).toHaveBeenCalledTimes(1);
    expect(seen).toEqual(["dialog:a", "dialog:f"]);
    window.removeEventListener("keydown", windowListener);
  });

  it("a removed layer no longer sees keys, and the layer below is on top again", () => {
    const seen: string[] = [];
    layer("editor", seen, []);
    const popDialog = pushKeyLayer({ modal: true, onKey: () => true });
    popDialog();
    press("a");
    expect(seen).toEqual(["editor:a"]);
  });

  it.each([
    ["input", true],
    ["textarea", true],
    ["select", true],
    ["button", false],
    ["div", false],
  ])("a %s counts as a form control: %s", (tag, expected) => {
    expect(isFormControl(document.createElement(tag))).toBe(expected);
  });
});
