// The page's stack of key layers. One capture listener on the window hands each
// key press to the topmost layer first (dialog, popover, context menu, floating
// window, menu), then down the stack until a layer takes it. A modal layer ends
// the walk: nothing below it sees the key, and neither do the page's other
// window listeners unless the key goes to a field the user is typing in.

import { isTypingTarget } from "../workbench/core/viewMode";

export interface KeyLayer {
  /** Takes the key when it returns true: its default is suppressed and nobody else sees it. */
  onKey: (event: KeyboardEvent) => boolean;
  /** A modal layer hides every key from the layers below it. */
  modal: boolean;
}

const layers: KeyLayer[] = [];

function onKeyDown(event: KeyboardEvent): void {
  for (let i = layers.length - 1; i >= 0; i--) {
    const layer = layers[i] as KeyLayer;
    if (layer.onKey(event)) {
      event.preventDefault();
      event.stopImmediatePropagation();
      return;
    }
    if (layer.modal) {
      if (!isTypingTarget(event.target)) event.stopImmediatePropagation();
      return;
    }
  }
}

/** Puts a layer on top of the stack; the returned function takes it off again. */
export function pushKeyLayer(layer: KeyLayer): () => void {
  if (layers.length === 0) window.addEventListener("keydown", onKeyDown, true);
  layers.push(layer);
  return () => {
    const at = layers.indexOf(layer);
    if (at >= 0) layers.splice(at, 1);
    if (layers.length === 0) window.removeEventListener("keydown", onKeyDown, true);
  };
}

/** Whether a key press goes to a text field, a select or another form control. */
export function isFormControl(target: EventTarget | null): boolean {
  if (isTypingTarget(target)) return true;
  const element = target as HTMLElement | null;
  return typeof element?.closest === "function" && element.closest('[role="textbox"],[role="combobox"]') !== null;
}
