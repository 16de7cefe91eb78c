// The glass: the current screen drawn by the shared renderer, with the design
// layers (grid, pick layers, selection handles) over it in design mode.
import {
  dragRect,
  snap,
  ScreenView,
  type DragStart,
  type Handle,
  type HmiApplication,
  type HmiRuntime,
  type HmiScreen,
  type Rect,
} from "@kirv/hmi";
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";

const HANDLES: readonly Handle[] = ["nw", "n", "ne", "e", "se", "s", "sw", "w"];

function handleAt(h: Handle, r: Rect): { left: number; top: number } {
  const x = h.includes("w") ? 0 : h.includes("e") ? r.w : r.w / 2;
  const y = h.includes("n") ? 0 : h.includes("s") ? r.h : r.h / 2;
  return { left: x - 4, top: y - 4 };
}

export interface CanvasProps {
  readonly app: HmiApplication;
  readonly screen: HmiScreen;
  readonly scale: number;
  readonly selected: string | null;
  /** Present while running. */
  readonly runtime: HmiRuntime | null;
  /** Bumped by the operate loop after each tick. */
  readonly frame: number;
  readonly onSelect: (id: string | null) => void;
  readonly onMove: (id: string, rect: Rect) => void;
  readonly onMenu: (at: { x: number; y: number; screenX: number; screenY: number }, id: string | null) => void;
  readonly onAcknowledged: () => void;
}

export function HmiCanvas(props: CanvasProps) {
  const { app, screen, scale, selected, runtime, frame } = props;
  const host = useRef<HTMLDivElement>(null);
  const view = useRef<ScreenView | null>(null);
  const [drag, setDrag] = useState<(DragStart & { id: string }) | null>(null);
  const live = useRef(props);
  useEffect(() => {
    live.current = props;
  });

  // A new view when switching between design and operate mode: the handlers differ.
  useEffect(() => {
    const el = host.current;
    if (el === null) return;
    el.replaceChildren();
    const now = () => Date.now();
    view.current = new ScreenView(
      el,
      runtime === null
        ? {}
        : {
            onPress: (w) => runtime.press(w, now()),
            onRelease: (w) => runtime.release(w, now()),
            onAcknowledge: (id) => {
              runtime.ackOne(id, now());
              live.current.onAcknowledged();
            },
            onClosePopup: (id) => {
              runtime.dismiss(id);
              live.current.onAcknowledged();
            },
          },
    );
  }, [runtime]);

  useEffect(() => {
    view.current?.render(
      runtime === null
        ? { screen, app, ctx: null }
        : { screen, app, ctx: runtime.context, liveData: (w) => runtime.liveData(w), popped: runtime.popped() },
    );
  }, [app, screen, runtime, frame]);

  const point = (e: ReactPointerEvent) => {
    const box = host.current!.getBoundingClientRect();
    return { x: (e.clientX - box.left) / scale, y: (e.clientY - box.top) / scale };
  };

  const begin = (e: ReactPointerEvent, id: string, rect: Rect, handle?: Handle) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    props.onSelect(id);
    (e.currentTarget as Element).setPointerCapture?.(e.pointerId);
    // The grab offset is taken from the snapped pointer, so a move keeps whole grid steps
    // and never leaves fractions of a pixel from the zoom.
    const p = point(e);
    const offset = { x: snap(p.x) - rect.x, y: snap(p.y) - rect.y };
    setDrag({ id, rect, ...(handle === undefined ? {} : { handle }), offset });
  };

  const move = (e: ReactPointerEvent) => {
    if (drag === null) return;
    const current = screen.widgets.find((w) => w.id === drag.id)?.rect;
    const next = dragRect(drag, point(e), screen.size);
    if (current && (current.x !== next.x || current.y !== next.y || current.w !== next.w || current.h !== next.h))
      props.onMove(drag.id, next);
  };

  const menu = (e: React.MouseEvent, id: string | null) => {
    e.preventDefault();
    e.stopPropagation();
    const box = host.current!.getBoundingClientRect();
    props.onMenu(
      { x: (e.clientX - box.left) / scale, y: (e.clientY - box.top) / scale, screenX: e.clientX, screenY: e.clientY },
      id,
    );
  };

  const { width, height } = screen.size;
  const design = runtime === null;
  const sorted = [...screen.widgets].map((w, i) => ({ w, i })).sort((a, b) => (a.w.z ?? 0) - (b.w.z ?? 0) || a.i - b.i);
  return (
    <div
      style={{
        width: width * scale,
        height: height * scale,
        outline: "6px solid #2B3138",
        boxShadow: "0 10px 30px rgba(15,26,36,0.35)",
      }}
      className="relative shrink-0"
    >
      <div
        data-testid="hmi-glass"
        style={{
          transform: `scale(${scale})`,
          transformOrigin: "0 0",
          width,
          height,
          position: "absolute",
          left: 0,
          top: 0,
        }}
        onPointerDown={design ? () => props.onSelect(null) : undefined}
        onPointerMove={design ? move : undefined}
        onPointerUp={() => setDrag(null)}
        onPointerLeave={() => setDrag(null)}
        onContextMenu={design ? (e) => menu(e, null) : undefined}
      >
        <div ref={host} style={{ position: "absolute", inset: 0 }} />
        {design && (
          <>
            <svg width={width} height={height} className="pointer-events-none absolute inset-0" aria-hidden>
              <defs>
                <pattern id="hmi-grid" width="32" height="32" patternUnits="userSpaceOnUse">
                  <path d="M 32 0 L 0 0 0 32" fill="none" stroke="#9AA7B2" strokeWidth="0.5" opacity="0.35" />
                </pattern>
              </defs>
              <rect width={width} height={height} fill="url(#hmi-grid)" />
            </svg>
            {sorted.map(({ w }) => (
              <div
                key={w.id}
                data-widget={w.id}
                aria-label={w.name ?? w.kind}
                style={{
                  position: "absolute",
                  left: w.rect.x,
                  top: w.rect.y,
                  width: w.rect.w,
                  height: w.rect.h,
                  cursor: "move",
                }}
                onPointerDown={(e) => begin(e, w.id, w.rect)}
                onContextMenu={(e) => menu(e, w.id)}
              >
                {w.id === selected && (
                  <>
                    <div
                      className="pointer-events-none absolute"
                      style={{ inset: -3.5, border: "1.5px solid #3FBFB5" }}
                    />
                    {HANDLES.map((h) => (
                      <div
                        key={h}
                        data-handle={h}
                        onPointerDown={(e) => begin(e, w.id, w.rect, h)}
                        style={{
                          position: "absolute",
                          ...handleAt(h, w.rect),
                          width: 8,
                          height: 8,
                          background: "#FFFFFF",
                          border: "1.5px solid #3FBFB5",
                        }}
                      />
                    ))}
                  </>
                )}
              </div>
            ))}
          </>
        )}
      </div>
    </div>
  );
}
