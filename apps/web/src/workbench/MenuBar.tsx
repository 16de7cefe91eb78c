// A desktop-style menu bar. It remembers only which menu is open.
import { Fragment, useEffect, useRef, useState, type ReactNode } from "react";
import { flushSync } from "react-dom";
import { joinClasses } from "../ui/joinClasses";
import { useKeyLayer } from "../ui/useKeyLayer";

export interface MenuItem {
  label: string;
  shortcut?: string;
  separator?: boolean;
  disabled?: boolean;
  /** Set for items that show a check mark: true shows it, false leaves its place empty. */
  checked?: boolean;
  onSelect?: () => void;
}

export interface Menu {
  label: string;
  items: MenuItem[];
}

export interface MenuBarProps {
  menus: Menu[];
  title?: ReactNode;
}

export function MenuBar({ menus, title }: MenuBarProps) {
  const [open, setOpen] = useState<string | null>(null);
  const bar = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (open === null) return;
    const onMouseDown = (event: MouseEvent) => {
      if (!bar.current?.contains(event.target as Node)) setOpen(null);
    };
    document.addEventListener("mousedown", onMouseDown);
    return () => document.removeEventListener("mousedown", onMouseDown);
  }, [open]);

  // An open menu is the top key layer: Escape closes it and nothing behind it sees the key.
  useKeyLayer(
    (event) => {
      if (event.key !== "Escape") return false;
      setOpen(null);
      return true;
    },
    { active: open !== null, modal: true },
  );

  // The menu is gone from the screen before the item runs (it may open a modal prompt).
  const choose = (item: MenuItem) => {
    flushSync(() => setOpen(null));
    item.onSelect?.();
  };

  return (
    <div
      ref={bar}
      role="menubar"
      className="flex h-7 shrink-0 items-center gap-0.5 rounded-t-md border-b border-[#C9D2DC] bg-[#EEF2F6] px-1"
    >
      {menus.map((menu) => {
        const isOpen = open === menu.label;
        return (
          <div key={menu.label} className="relative" data-tour={`${menu.label.toLowerCase()}-menu`}>
            <button
              type="button"
              aria-haspopup="menu"
              aria-expanded={isOpen}
              onClick={() => setOpen(isOpen ? null : menu.label)}
              onMouseEnter={() => {
                if (open !== null && !isOpen) setOpen(menu.label);
              }}
              className={joinClasses(
                "h-6 rounded px-2 text-[11.5px] font-medium text-[#334155] hover:bg-white/70",
                isOpen && "bg-[#2891FF] text-white hover:bg-[#2891FF]",
              )}
            >
              {menu.label}
            </button>
            {isOpen && (
              <div
                role="menu"
                aria-label={menu.label}
                className="absolute top-full left-0 z-60 mt-px min-w-[15rem] border border-[#C9D2DC] bg-white py-1 shadow-[0_8px_24px_rgba(15,23,42,0.18)]"
              >
                {menu.items.map((item, index) => {
                  const disabled = item.disabled === true || !item.onSelect;
                  return (
                    <Fragment key={`${index}-${item.label}`}>
                      {item.separator && <div role="separator" className="my-1 h-px bg-[#E2E8F0]" />}
                      <button
                        type="button"
                        role={item.checked === undefined ? "menuitem" : "menuitemcheckbox"}
                        aria-checked={item.checked}
                        disabled={disabled}
                        onClick={() => choose(item)}
                        className={joinClasses(
                          "flex h-7 w-full items-center gap-4 px-3 text-left",
                          disabled ? "cursor-default" : "hover:bg-[#2891FF]/10",
                        )}
                      >
                        {item.checked !== undefined && (
                          <span aria-hidden className="-mr-2 w-3 text-[12px] text-[#334155]">
                            {item.checked ? "✓" : ""}
                          </span>
                        )}
                        <span
                          className={joinClasses(
                            "min-w-0 flex-1 truncate text-[12px]",
                            disabled ? "text-[#B6BFC9]" : "text-[#334155]",
                          )}
                        >
                          {item.label}
                        </span>
                        {item.shortcut && (
                          <span className="font-mono text-[10.5px] text-[#94A3B8]">{item.shortcut}</span>
                        )}
                      </button>
                    </Fragment>
                  );
                })}
              </div>
            )}
          </div>
        );
      })}
      {title !== undefined && <div className="ml-auto flex items-center pr-1">{title}</div>}
    </div>
  );
}
