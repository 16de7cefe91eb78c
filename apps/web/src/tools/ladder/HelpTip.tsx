// A hover tip: shown 350 ms after the pointer or the focus reaches the control,
// beside it and 8 px inside the window; leaving or blurring hides it. With a help
// topic title and a host that opens help, it links to the manual.

import { type ReactNode, useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { type TipSide, placeTip } from "@kirv/ladder";

export interface HelpTipProps {
  label: string;
  text: string;
  place?: TipSide;
  /** The help topic's title; the link shows only with it and `onOpenHelp`. */
  topicTitle?: string;
  onOpenHelp?: () => void;
  children: ReactNode;
}

export function HelpTip({ label, text, place = "bottom", topicTitle, onOpenHelp, children }: HelpTipProps) {
  const wrapper = useRef<HTMLSpanElement>(null);
  const tip = useRef<HTMLDivElement>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const [shown, setShown] = useState(false);
  const [spot, setSpot] = useState<{ left: number; top: number } | null>(null);

  const show = () => {
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setShown(true), 350);
  };
  const hide = () => {
    clearTimeout(timer.current);
    setShown(false);
    setSpot(null);
  };
  // Leaving the control for the tip's link keeps the tip: the pointer has the gap
  // between them to cross before the tip goes.
  const leave = () => {
    clearTimeout(timer.current);
    timer.current = setTimeout(hide, 200);
  };
  const stay = () => clearTimeout(timer.current);
  useEffect(() => () => clearTimeout(timer.current), []);

  useLayoutEffect(() => {
    if (!shown || !wrapper.current || !tip.current) return;
    // The wrapper has no box of its own when its child is laid out alone.
    const own = wrapper.current.getBoundingClientRect();
    const rect =
      own.width > 0 || !wrapper.current.firstElementChild
        ? own
        : wrapper.current.firstElementChild.getBoundingClientRect();
    const size = { width: tip.current.offsetWidth, height: tip.current.offsetHeight };
    setSpot(placeTip(rect, size, place, { width: innerWidth, height: innerHeight }));
  }, [shown, place]);

  return (
    <span
      ref={wrapper}
      className="contents"
      onPointerEnter={(event) => {
        if (!tip.current?.contains(event.target as Node)) show();
      }}
      onPointerLeave={leave}
      onFocus={(event) => {
        if (!tip.current?.contains(event.target as Node)) show();
      }}
      onBlur={(event) => {
        if (!tip.current?.contains(event.relatedTarget as Node | null)) hide();
      }}
      onPointerDown={(event) => {
        if (!tip.current?.contains(event.target as Node)) hide();
      }}
    >
      {children}
      {shown &&
        createPortal(
          <div
            ref={tip}
            role="tooltip"
            style={{ left: spot?.left ?? 0, top: spot?.top ?? 0, visibility: spot ? "visible" : "hidden" }}
            className="pointer-events-none fixed z-[9000] max-w-[268px] rounded-[5px] bg-[#0F172A] px-2.5 py-2 text-[11px] text-[#E8EDF3] shadow-lg"
          >
            <div className="font-semibold text-white">{label}</div>
            <div className="text-[10.5px] whitespace-pre-line text-[#C9D2DC]">{text}</div>
            {topicTitle && onOpenHelp && (
              <button
                type="button"
                onPointerEnter={stay}
                onFocus={stay}
                onClick={() => {
                  hide();
                  onOpenHelp();
                }}
                className="pointer-events-auto mt-1 text-[#35B6BB] hover:underline"
              >
                Help: {topicTitle} →
              </button>
            )}
          </div>,
          document.body,
        )}
    </span>
  );
}
