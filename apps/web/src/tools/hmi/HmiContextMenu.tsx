// The canvas's context menus: on a widget, or on the empty screen.
import { useEffect } from "react";
import type { MenuItem } from "../../workbench";

export interface MenuState {
  /** Screen coordinates (for pasting) and window coordinates (for placing the menu). */
  readonly at: { x: number; y: number; screenX: number; screenY: number };
  readonly widget: string | null;
}

export interface ContextMenuProps {
  readonly menu: MenuState;
  /** The items, from the designer's action table. */
  readonly items: readonly MenuItem[];
  readonly onClose: () => void;
}

const WIDTH = 200;

export function HmiContextMenu(p: ContextMenuProps) {
  useEffect(() => {
    const close = (e: KeyboardEvent) => e.key === "Escape" && p.onClose();
    window.addEventListener("keydown", close);
    return () => window.removeEventListener("keydown", close);
  }, [p]);
  const items = p.items;
  // Kept inside the window with an 8 px margin.
  const left = Math.max(8, Math.min(p.menu.at.screenX, window.innerWidth - WIDTH - 8));
  const top = Math.max(8, Math.min(p.menu.at.screenY, window.innerHeight - items.length * 28 - 16));
  return (
    <div className="fixed inset-0 z-50" onPointerDown={p.onClose} onContextMenu={(e) => e.preventDefault()}>
      <div
        role="menu"
        className="absolute rounded border border-ink-200 bg-white py-1 text-xs shadow-lg"
        style={{ left, top, width: WIDTH }}
        onPointerDown={(e) => e.stopPropagation()}
      >
        {items.map((item) => (
          <button
            key={item.label}
            role="menuitem"
            disabled={item.disabled}
            className="flex w-full justify-between px-3 py-1 text-left hover:bg-ink-50 disabled:opacity-40"
            onClick={() => {
              item.onSelect?.();
              p.onClose();
            }}
          >
            <span>{item.label}</span>
            <span className="text-ink-400">{item.shortcut}</span>
          </button>
        ))}
      </div>
    </div>
  );
}
