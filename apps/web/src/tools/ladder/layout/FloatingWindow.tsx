// A window inside the main window for a routine, the tag table or the simulator:
// moved by its title bar, resized by its edges, minimised, maximised, docked or
// closed. Its geometry is stored when a move or resize ends and held on screen.
import { useEffect, useState, type ReactNode } from "react";
import { ChevronDown, ChevronUp, Maximize2, Minimize2, PanelRightClose, X } from "lucide-react";
import {
  clampWindow,
  movedWindow,
  parseStoredWindow,
  placeWindow,
  resizedWindow,
  type WindowRect,
} from "../core/windowGeometry";

export interface FloatingWindowProps {
  storageKey: string;
  title: string;
  icon?: ReactNode;
  onClose: () => void;
  onDock?: () => void;
  children?: ReactNode;
  defaultWidth?: number;
  defaultHeight?: number;
}

const storageName = (key: string) => `edw-win-${key}`;
const viewport = () => ({ width: window.innerWidth, height: window.innerHeight });

function readGeometry(key: string): WindowRect | null {
  try {
    return parseStoredWindow(localStorage.getItem(storageName(key)));
  } catch {
    return null;
  }
}

function storeGeometry(key: string, rect: WindowRect): void {
  try {
    localStorage.setItem(storageName(key), JSON.stringify(rect));
  } catch {
    // A refused storage only forgets where the window was.
  }
}

type Gesture = { kind: "move" | "right" | "bottom" | "corner"; x: number; y: number; start: WindowRect };

const titleButton = "rounded p-1 text-[#CBD5E1] hover:bg-white/10 hover:text-white";

export function FloatingWindow({
  storageKey,
  title,
  icon,
  onClose,
  onDock,
  children,
  defaultWidth = 460,
  defaultHeight = 520,
}: FloatingWindowProps) {
  const [rect, setRect] = useState(() =>
    placeWindow(readGeometry(storageKey), defaultWidth, defaultHeight, viewport()),
  );
  const [minimised, setMinimised] = useState(false);
  const [maximised, setMaximised] = useState(false);
  const [gesture, setGesture] = useState<Gesture | null>(null);

  // A smaller main window pulls the window back onto the screen.
  useEffect(() => {
    const onResize = () => setRect((r) => clampWindow(r, viewport()));
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  const begin = (kind: Gesture["kind"]) => (event: React.PointerEvent<HTMLElement>) => {
    if (maximised || event.button !== 0) return;
    if (kind === "move" && (event.target as HTMLElement).closest("button")) return;
    event.preventDefault();
    setGesture({ kind, x: event.clientX, y: event.clientY, start: rect });
    event.currentTarget.setPointerCapture?.(event.pointerId);
  };
  const followed = (g: Gesture, event: React.PointerEvent<HTMLElement>) => {
    const dx = event.clientX - g.x;
    const dy = event.clientY - g.y;
    return g.kind === "move"
      ? movedWindow(g.start, dx, dy, viewport())
      : resizedWindow(g.start, dx, dy, { right: g.kind !== "bottom", bottom: g.kind !== "right" }, viewport());
  };
  const follow = (event: React.PointerEvent<HTMLElement>) => {
    if (gesture) setRect(followed(gesture, event));
  };
  const end = (event: React.PointerEvent<HTMLElement>) => {
    if (!gesture) return;
    const final = followed(gesture, event);
    setGesture(null);
    setRect(final);
    event.currentTarget.releasePointerCapture?.(event.pointerId);
    storeGeometry(storageKey, final);
  };
  const gestureHandlers = (kind: Gesture["kind"]) => ({
    onPointerDown: begin(kind),
    onPointerMove: follow,
    onPointerUp: end,
    onPointerCancel: end,
  });

  const shown = maximised
    ? { left: 16, top: 16, width: "calc(100vw - 32px)", height: "calc(100vh - 32px)" }
    : { left: rect.x, top: rect.y, width: rect.w, height: minimised ? 36 : rect.h };

  return (
    <div
      role="dialog"
      aria-label={title}
      className="fixed z-[800] flex flex-col overflow-hidden rounded-md border border-[#334155] bg-white shadow-2xl"
      style={shown}
      onKeyDown={(event) => {
        if (event.key !== "Escape") return;
        event.stopPropagation();
        onClose();
      }}
    >
      <div
        data-testid="window-title-bar"
        className="flex h-9 shrink-0 cursor-move touch-none items-center gap-2 bg-[#0F2030] px-2 text-[12px] font-semibold text-[#F1F5F9] select-none"
        {...gestureHandlers("move")}
      >
        {icon}
        <span className="min-w-0 flex-1 truncate">{title}</span>
        <button
          type="button"
          title={minimised ? "Expand" : "Minimise"}
          aria-label={minimised ? "Expand" : "Minimise"}
          onClick={() => setMinimised((m) => !m)}
          className={titleButton}
        >
          {minimised ? <ChevronDown size={13} /> : <ChevronUp size={13} />}
        </button>
        {onDock && (
          <button
            type="button"
            title="Dock back into the editor"
            aria-label="Dock back into the editor"
            onClick={onDock}
            className={titleButton}
          >
            <PanelRightClose size={13} />
          </button>
        )}
        <button
          type="button"
          title={maximised ? "Restore" : "Maximise"}
          aria-label={maximised ? "Restore" : "Maximise"}
          onClick={() => setMaximised((m) => !m)}
          className={titleButton}
        >
          {maximised ? <Minimize2 size={13} /> : <Maximize2 size={13} />}
        </button>
        <button type="button" title="Close" aria-label="Close" onClick={onClose} className={titleButton}>
          <X size={13} />
        </button>
      </div>
      {!minimised && <div className="min-h-0 flex-1 overflow-auto">{children}</div>}
      {!minimised && !maximised && (
        <>
          <div
            title="Resize width"
            className="absolute top-0 right-0 h-full w-2 cursor-ew-resize touch-none"
            {...gestureHandlers("right")}
          />
          <div
            title="Resize height"
            className="absolute bottom-0 left-0 h-2 w-full cursor-ns-resize touch-none"
            {...gestureHandlers("bottom")}
          />
          <div
            title="Resize"
            className="absolute right-0 bottom-0 h-5 w-5 cursor-nwse-resize touch-none bg-[linear-gradient(135deg,transparent_50%,#94A3B8_50%,transparent_60%,transparent_70%,#94A3B8_70%,transparent_80%)]"
            {...gestureHandlers("corner")}
          />
        </>
      )}
    </div>
  );
}
