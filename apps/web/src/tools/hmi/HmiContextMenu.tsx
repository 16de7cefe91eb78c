// The canvas's context menus: on a widget, or on the empty screen.
import { useEffect } from "react";

export interface MenuState {
  /** Screen coordinates (for pasting) and window coordinates (for placing the menu). */
  readonly at: { x: number; y: number; screenX: number; screenY: number };
  readonly widget: string | null;
}

export interface ContextMenuProps {
  readonly menu: MenuState;
  readonly canPaste: boolean;
  readonly onClose: () => void;
  readonly onCut: () => void;
  readonly onCopy: () => void;
  readonly onDuplicate: () => void;
  readonly onDelete: () => void;
  readonly onFront: () => void;
  readonly onBack: () => void;
  readonly onPaste: () => void;
  readonly onScreenSettings: () => void;
  readonly onFit: () => void;
  /** Whether the Properties panel is open; choosing Properties opens it. */
  readonly propertiesOpen: boolean;
  readonly onProperties: () => void;
}

const WIDTH = 200;

export function HmiContextMenu(p: ContextMenuProps) {
  useEffect(() => {
    const close = (e: KeyboardEvent) => e.key === "Escape" && p.onClose();
    window.addEventListener("keydown", close);
    return () => window.removeEventListener("keydown", close);
  }, [p]);
  const items: Array<[string, string, () => void, boolean?]> =
    p.menu.widget === null
      ? [
          ["Paste", "Ctrl V", p.onPaste, !p.canPaste],
          ["Screen settings…", "", p.onScreenSettings],
          ["Fit to window", "", p.onFit],
        ]
      : [
          ["Cut", "Ctrl X", p.onCut],
          ["Copy", "Ctrl C", p.onCopy],
          ["Duplicate", "Ctrl D", p.onDuplicate],
          ["Delete", "Del", p.onDelete],
          ["Bring to front", "", p.onFront],
          ["Send to back", "", p.onBack],
          [p.propertiesOpen ? "Properties" : "Show properties", "", p.onProperties],
        ];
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
        {items.map(([label, key, act, disabled]) => (
          <button
            key={label}
            role="menuitem"
            disabled={disabled}
            className="flex w-full justify-between px-3 py-1 text-left hover:bg-ink-50 disabled:opacity-40"
            onClick={() => {
              act();
              p.onClose();
            }}
          >
            <span>{label}</span>
            <span className="text-ink-400">{key}</span>
          </button>
        ))}
      </div>
    </div>
  );
}
