// The drawing canvas: sized to its box, redrawn once per animation frame after a change.
import { useEffect, useRef } from "react";
import type { CadPoint, CadTheme } from "@kirv/cad";
import type { CadEditorState } from "./core/editorState";
import { renderSheet } from "./render";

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

  useEffect(() => {
    const element = canvas.current;
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => {
      if (!entry) return;
      size.current = { w: entry.contentRect.width, h: entry.contentRect.height };
      onSize(entry.contentRect.width, entry.contentRect.height);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [onSize]);

  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      const element = canvas.current;
      const ctx = element?.getContext("2d");
      if (!element || !ctx) return;
      const ratio = window.devicePixelRatio || 1;
      const { w, h } = size.current;
      if (element.width !== Math.round(w * ratio) || element.height !== Math.round(h * ratio)) {
        element.width = Math.round(w * ratio);
        element.height = Math.round(h * ratio);
      }
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      renderSheet(ctx, w, h, state, theme);
    });
    return () => cancelAnimationFrame(frame);
  }, [state, theme]);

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
