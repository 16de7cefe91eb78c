// The drawing canvas: sized to its box, redrawn once per animation frame after a change.
// The sheet is kept as a picture: a frame that only pans, zooms or moves the pointer reuses
// it, and a sheet too slow to draw every frame is drawn whole once the view settles.
import { useEffect, useRef, useState } from "react";
import type { CadPoint, CadTheme } from "@kirv/cad";
import { drawingOf, type CadEditorState } from "./core/editorState";
import { frameIsExact, planFrame, uncovered, type SheetKey, type SheetPicture } from "./core/sheetFrames";
import { drawOverlay, drawSheet } from "./render";

// How long the view stays still before a moved or stretched picture is drawn again whole.
const SETTLE_MS = 150;

interface Kept extends SheetPicture {
  canvas: HTMLCanvasElement;
  spare: HTMLCanvasElement;
}

function sized(canvas: HTMLCanvasElement, width: number, height: number): CanvasRenderingContext2D | null {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  return canvas.getContext("2d");
}

// Draws one frame of `s` on `element`, reusing the kept picture unless `whole`; true when the frame is exact.
function drawFrame(
  element: HTMLCanvasElement,
  kept: { current: Kept | undefined },
  s: CadEditorState,
  theme: CadTheme,
  w: number,
  h: number,
  whole: boolean,
): boolean {
  const ratio = window.devicePixelRatio || 1;
  const pw = Math.round(w * ratio);
  const ph = Math.round(h * ratio);
  // A canvas without a size (not laid out yet, or hidden) is neither drawn into nor from.
  if (pw === 0 || ph === 0) return true;
  const ctx = sized(element, pw, ph);
  if (!ctx) return true;
  const key: SheetKey = {
    drawing: drawingOf(s),
    drag: s.drag.kind === "move" ? s.drag : undefined,
    selection: s.selection,
    theme,
    width: w,
    height: h,
    ratio,
  };
  const plan = whole ? ({ kind: "draw" } as const) : planFrame(kept.current, key, s.view);
  const picture = kept.current ?? {
    canvas: document.createElement("canvas"),
    spare: document.createElement("canvas"),
    key,
    view: s.view,
    drawMs: 0,
    exact: true,
  };
  if (plan.kind === "draw") {
    const sheet = sized(picture.canvas, pw, ph);
    if (!sheet) return true;
    const start = performance.now();
    sheet.setTransform(ratio, 0, 0, ratio, 0, 0);
    drawSheet(sheet, w, h, s, theme);
    kept.current = { ...picture, key, view: s.view, drawMs: performance.now() - start, exact: true };
  } else if (plan.kind === "shift") {
    const next = sized(picture.spare, pw, ph);
    if (!next) return true;
    next.setTransform(1, 0, 0, 1, 0, 0);
    next.clearRect(0, 0, pw, ph);
    next.drawImage(picture.canvas, plan.dx * ratio, plan.dy * ratio);
    next.setTransform(ratio, 0, 0, ratio, 0, 0);
    for (const strip of uncovered(plan.dx, plan.dy, w, h)) drawSheet(next, w, h, s, theme, strip);
    kept.current = { ...picture, canvas: picture.spare, spare: picture.canvas, view: s.view, exact: false };
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  if (plan.kind === "stretch") {
    ctx.fillStyle = theme.background;
    ctx.fillRect(0, 0, pw, ph);
    ctx.drawImage(picture.canvas, plan.x * ratio, plan.y * ratio, pw * plan.k, ph * plan.k);
  } else ctx.drawImage(kept.current!.canvas, 0, 0);
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  drawOverlay(ctx, s, theme);
  return frameIsExact(plan, kept.current);
}

export interface CadCanvasProps {
  state: CadEditorState;
  theme: CadTheme;
  onSize: (width: number, height: number) => void;
  onDown: (screen: CadPoint, e: React.PointerEvent) => void;
  onMove: (screen: CadPoint, e: React.PointerEvent) => void;
  onUp: () => void;
  onWheel: (screen: CadPoint, deltaY: number) => void;
  onDoubleClick: () => void;
}

export function CadCanvas({ state, theme, onSize, onDown, onMove, onUp, onWheel, onDoubleClick }: CadCanvasProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const size = useRef({ w: 0, h: 0 });
  // Counts the canvas's size changes, so a new size is drawn at once.
  const [resized, setResized] = useState(0);

  useEffect(() => {
    const element = canvas.current;
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => {
      if (!entry) return;
      size.current = { w: entry.contentRect.width, h: entry.contentRect.height };
      setResized((n) => n + 1);
      onSize(entry.contentRect.width, entry.contentRect.height);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [onSize]);

  const kept = useRef<Kept | undefined>(undefined);
  const latest = useRef({ state, theme });
  const settle = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => {
    latest.current = { state, theme };
    const draw = (whole: boolean) => {
      const element = canvas.current;
      if (!element) return;
      const { w, h } = size.current;
      const exact = drawFrame(element, kept, latest.current.state, latest.current.theme, w, h, whole);
      clearTimeout(settle.current);
      if (!exact) settle.current = setTimeout(() => requestAnimationFrame(() => draw(true)), SETTLE_MS);
    };
    const frame = requestAnimationFrame(() => draw(false));
    return () => cancelAnimationFrame(frame);
  }, [state, theme, resized]);

  useEffect(() => () => clearTimeout(settle.current), []);

  const at = (e: { clientX: number; clientY: number }): CadPoint => {
    const box = canvas.current?.getBoundingClientRect();
    return { x: e.clientX - (box?.left ?? 0), y: e.clientY - (box?.top ?? 0) };
  };

  return (
    <canvas
      ref={canvas}
      aria-label="Drawing"
      className="h-full w-full touch-none"
      onPointerDown={(e) => {
        e.currentTarget.setPointerCapture(e.pointerId);
        onDown(at(e), e);
      }}
      onPointerMove={(e) => onMove(at(e), e)}
      onPointerUp={onUp}
      onDoubleClick={onDoubleClick}
      onContextMenu={(e) => e.preventDefault()}
      onWheel={(e) => onWheel(at(e), e.deltaY)}
    />
  );
}
