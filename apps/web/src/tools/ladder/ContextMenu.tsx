// A right-click menu: opened at the pointer, measured while hidden, then moved
// to stay 8 px inside the window. Arrows, Home and End move between items, Enter
// runs one; Escape, a press outside, or the window losing focus closes it.

import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { type MenuEntry, placeMenu } from "@kirv/ladder";
import { joinClasses } from "../../ui/joinClasses";
import { useKeyLayer } from "../../ui/useKeyLayer";

export interface OpenMenu {
  readonly entries: readonly MenuEntry[];
  readonly x: number;
  readonly y: number;
}

const itemSelector = '[role="menuitem"]:not([aria-disabled="true"])';

export function ContextMenu({ menu, onClose }: { menu: OpenMenu; onClose: () => void }) {
  const box = useRef<HTMLDivElement>(null);
  const [spot, setSpot] = useState<{ left: number; top: number } | null>(null);

  // Measured hidden at the window's top left corner, where nothing squeezes it.
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const { width, height } = element.getBoundingClientRect();
    setSpot(placeMenu({ x: menu.x, y: menu.y }, { width, height }, { width: innerWidth, height: innerHeight }));
  }, [menu]);

  useEffect(() => {
    if (spot) box.current?.querySelector<HTMLElement>(itemSelector)?.focus();
  }, [spot]);

  // Closing gives the focus back to where it was when the menu opened.
  useEffect(() => {
    const opener = document.activeElement;
    const element = box.current;
    return () => {
      const lost = document.activeElement === document.body || element?.contains(document.activeElement);
      if (lost && opener instanceof HTMLElement) opener.focus();
    };
  }, []);

  useEffect(() => {
    // Caught before any other handler, so a press outside only closes the menu.
    const onPress = (event: PointerEvent) => {
      if (!box.current?.contains(event.target as Node)) onClose();
    };
    window.addEventListener("pointerdown", onPress, true);
    window.addEventListener("blur", onClose);
    return () => {
      window.removeEventListener("pointerdown", onPress, true);
      window.removeEventListener("blur", onClose);
    };
  }, [onClose]);

  useKeyLayer(
    (event) => {
      const items = [...(box.current?.querySelectorAll<HTMLElement>(itemSelector) ?? [])];
      const at = items.indexOf(document.activeElement as HTMLElement);
      const focus = (i: number) => items[(i + items.length) % items.length]?.focus();
      switch (event.key) {
        case "Escape":
          onClose();
          return true;
        case "ArrowDown":
          focus(at + 1);
          return true;
        case "ArrowUp":
          focus(at < 0 ? -1 : at - 1);
          return true;
        case "Home":
          focus(0);
          return true;
        case "End":
          focus(-1);
          return true;
        case "Tab":
          focus(event.shiftKey ? at - 1 : at + 1);
          return true;
        case "Enter":
        case " ":
          items[at]?.click();
          return true;
        default:
          return false;
      }
    },
    { modal: true },
  );

  return createPortal(
    <div
      ref={box}
      role="menu"
      aria-label={menu.entries[0]?.kind === "heading" ? menu.entries[0].label : "Menu"}
      onContextMenu={(event) => event.preventDefault()}
      style={{ left: spot?.left ?? 0, top: spot?.top ?? 0, visibility: spot ? "visible" : "hidden" }}
      className="fixed z-[8000] max-h-[calc(100vh-16px)] w-max max-w-[calc(100vw-16px)] min-w-[216px] overflow-y-auto rounded border border-[#C9D2DC] bg-white py-1 text-[12px] text-[#334155] shadow-[0_4px_14px_rgba(15,23,42,0.13),0_1px_3px_rgba(15,23,42,0.08)]"
    >
      {menu.entries.map((entry, i) => {
        if (entry.kind === "separator") return <div key={i} role="separator" className="my-1 h-px bg-[#E2E8F0]" />;
        if (entry.kind === "heading")
          return (
            <div key={i} className="px-3 pt-1 pb-1.5">
              <div className="font-semibold text-[#0F172A]">{entry.label}</div>
              {entry.detail && <div className="font-mono text-[10.5px] text-[#64748B]">{entry.detail}</div>}
            </div>
          );
        return (
          <div
            key={i}
            role="menuitem"
            tabIndex={-1}
            aria-disabled={entry.disabled || undefined}
            onClick={() => {
              if (entry.disabled) return;
              onClose();
              entry.onClick();
            }}
            className={joinClasses(
              "flex cursor-default items-center gap-4 px-3 py-1 outline-none",
              entry.disabled
                ? "text-[#94A3B8]"
                : entry.danger
                  ? "text-[#B3382C] hover:bg-[#FBEAE8] focus:bg-[#FBEAE8]"
                  : "hover:bg-[#EAF3FC] focus:bg-[#EAF3FC]",
            )}
          >
            <span className="flex-1">{entry.label}</span>
            {entry.hint && <span className="font-mono text-[10.5px] text-[#94A3B8]">{entry.hint}</span>}
          </div>
        );
      })}
    </div>,
    document.body,
  );
}

/** Shift+F10 or the Menu key opens the menu of the focused element, at its lower left corner. */
export function openMenuFromKey(event: KeyboardEvent): boolean {
  const isMenuKey = event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey);
  const target = document.activeElement;
  if (!isMenuKey || !(target instanceof HTMLElement) || target === document.body) return false;
  const rect = target.getBoundingClientRect();
  const at = { clientX: rect.left + Math.min(rect.width / 2, 12), clientY: rect.bottom };
  target.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, ...at }));
  return true;
}
