import type { CadDrawing, CadPoint } from "../model/types";
import { drawingBounds } from "../geometry/bounds";
import { gridSteps } from "../geometry/colours";

export const PAGE = { w: 420, h: 297, margin: 12, areaW: 396, areaH: 265 };

export interface PdfLayout {
  scale: number;
  x0: number;
  y0: number;
}

// A round plot scale that fits the drawing, centred in the drawing area.
export function pdfLayout(drawing: Pick<CadDrawing, "entities">): PdfLayout {
  const b = drawingBounds(drawing);
  if (!b) return { scale: 1, x0: PAGE.margin, y0: 285 };
  const width = b.max.x - b.min.x;
  const height = b.max.y - b.min.y;
  const fit = Math.min(PAGE.areaW / (width || 1), PAGE.areaH / (height || 1));
  const scale = fit < 0.001 ? fit : (gridSteps.find((step) => step <= fit) ?? fit);
  return {
    scale,
    x0: PAGE.margin + (PAGE.areaW - width * scale) / 2 - b.min.x * scale,
    y0: PAGE.margin + (PAGE.areaH + height * scale) / 2 + b.min.y * scale,
  };
}

export function toPage(layout: PdfLayout, p: CadPoint): CadPoint {
  return { x: layout.x0 + p.x * layout.scale, y: layout.y0 - p.y * layout.scale };
}

export function scaleLabel(scale: number): string {
  return scale >= 1 ? `${Math.round(scale)}:1` : `1:${Math.round(1 / scale)}`;
}
