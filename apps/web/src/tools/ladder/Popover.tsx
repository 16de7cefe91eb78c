// A small window anchored on an element of the canvas: under it when it fits,
// else over it, kept inside the window, following resizes and scrolling. Escape
// or a click on the layer behind it closes it.

import { type ReactNode, useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { X } from "lucide-react";
import { placePopover } from "@kirv/ladder";
import { useKeyLayer } from "../../ui/useKeyLayer";

export function Popover({
  anchor,
  title,
  label,
  width,
  onClose,
  children,
}: {
  /** A selector of the anchor element. */
  anchor: string;
  title: ReactNode;
  label: string;
  width: number;
  onClose: () => void;
  children: ReactNode;
}) {
  const box = useRef<HTMLDivElement>(null);
  const [spot, setSpot] = useState<{ left: number; top: number } | null>(null);

  useLayoutEffect(() => {
    const place = () => {
      const element = box.current;
      if (!element) return;
      const rect = document.querySelector(anchor)?.getBoundingClientRect() ?? null;
      const size = { width: element.offsetWidth, height: element.offsetHeight };
      setSpot(placePopover(rect, size, { width: innerWidth, height: innerHeight }));
    };
    place();
    window.addEventListener("resize", place);
    window.addEventListener("scroll", place, true);
    return () => {
      window.removeEventListener("resize", place);
      window.removeEventListener("scroll", place, true);
    };
  }, [anchor]);

  const placed = spot !== null;
  useEffect(() => {
    if (placed) box.current?.querySelector<HTMLElement>("input, select, textarea")?.focus();
  }, [placed]);

  useKeyLayer(
    (event) => {
      if (event.key !== "Escape") return false;
      onClose();
      return true;
    },
    { modal: true },
  );

  return createPortal(
    <>
      <div
        className="fixed inset-0 z-[7000]"
        onClick={onClose}
        onContextMenu={(event) => {
          event.preventDefault();
          onClose();
        }}
      />
      <div
        ref={box}
        role="dialog"
        aria-label={label}
        style={{ left: spot?.left ?? 0, top: spot?.top ?? 0, width, visibility: placed ? "visible" : "hidden" }}
        className="fixed z-[7001] flex max-h-[70vh] flex-col overflow-y-auto rounded-lg border border-[#C9D2DC] bg-white text-xs text-[#334155] shadow-[0_4px_14px_rgba(15,23,42,0.13),0_1px_3px_rgba(15,23,42,0.08)]"
      >
        <div className="flex items-center gap-2 border-b border-[#E2E8F0] px-3 py-2">
          <span className="flex-1 font-semibold text-[#0F172A]">{title}</span>
          <button
            type="button"
            aria-label="Close"
            onClick={onClose}
            className="rounded p-1 text-ink-400 hover:bg-ink-100"
          >
            <X size={12} />
          </button>
        </div>
        <div className="flex flex-col gap-2 p-3">{children}</div>
      </div>
    </>,
    document.body,
  );
}
