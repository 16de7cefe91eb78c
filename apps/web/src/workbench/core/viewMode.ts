// The view mode steps of a tool: docked in the frame, focus over the whole window,
// or full (focus plus the screen's fullscreen).
//
//   docked --cycle--> focus --cycle--> full (when fullscreen is available)
//                     focus --cycle--> docked (when it is not)
//   full --cycle/collapse--> focus --collapse--> docked --collapse--> docked

export type ViewMode = "docked" | "focus" | "full";

/** The mode that cycle asks for next. */
export function nextMode(mode: ViewMode, canFullscreen: boolean): ViewMode {
  if (mode === "docked") return "focus";
  if (mode === "focus") return canFullscreen ? "full" : "docked";
  return "focus";
}

/** One step back. */
export function previousMode(mode: ViewMode): ViewMode {
  return mode === "full" ? "focus" : "docked";
}

/** The label of the button that moves to the next mode. */
export function viewModeLabel(mode: ViewMode, canFullscreen: boolean): string {
  if (mode === "docked") return "Focus mode";
  if (mode === "focus") return canFullscreen ? "Full screen" : "Leave focus mode";
  return "Leave full screen";
}

/** The tooltip of that button. */
export function viewModeTitle(mode: ViewMode, canFullscreen: boolean): string {
  return `${viewModeLabel(mode, canFullscreen)}. Press F, or Escape to step back.`;
}

export interface KeyLike {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  target: EventTarget | null;
}

/** Whether a key press goes to a place where the user types. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (!target || typeof (target as Element).tagName !== "string") return false;
  const element = target as HTMLElement;
  const tag = element.tagName.toLowerCase();
  if (tag === "input" || tag === "textarea" || tag === "select") return true;
  if (element.isContentEditable === true) return true;
  // Engines without isContentEditable (and test DOMs) still carry the attribute.
  return (
    typeof element.closest === "function" &&
    element.closest('[contenteditable]:not([contenteditable="false"])') !== null
  );
}

/** What a key press does to the view mode: step back, move on, or nothing. */
export function viewModeKey(event: KeyLike, mode: ViewMode): "collapse" | "cycle" | null {
  if (event.metaKey || event.ctrlKey || event.altKey || isTypingTarget(event.target)) return null;
  if (event.key === "Escape") return mode === "docked" ? null : "collapse";
  if (event.key === "f" || event.key === "F") return "cycle";
  return null;
}
