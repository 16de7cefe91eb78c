import type { CadDrawing, CadEntity, CadPoint } from "../model/types";
import { INK } from "../model/layers";
import { mod, rad } from "../model/points";
import { layerLookup } from "../geometry/hitTest";
import { hatchLines } from "../geometry/hatch";
import { dimensionGeometry, type Stroke } from "../geometry/dimension";
import { chainSegments, rectCorners } from "../geometry/segments";
import { newA3LandscapePage, type PdfPage } from "./pdfWriter";
import { pdfLayout, scaleLabel, toPage, type PdfLayout } from "./pdfLayout";

export interface PdfSheetInfo {
  sheetName: string;
  projectName?: string;
  projectNumber?: string;
}

const PT_PER_MM = 2.834;

const rgb = (hex: string): [number, number, number] => [
  parseInt(hex.slice(0, 2), 16),
  parseInt(hex.slice(2, 4), 16),
  parseInt(hex.slice(4, 6), 16),
];

function plotEntity(page: PdfPage, layout: PdfLayout, e: CadEntity): void {
  const s = layout.scale;
  const at = (p: CadPoint) => toPage(layout, p);
  const seg = ([a, b]: Stroke) => {
    const p = at(a);
    const q = at(b);
    page.line(p.x, p.y, q.x, q.y);
  };
  const chain = (points: readonly CadPoint[], closed: boolean) => chainSegments(points, closed).forEach(seg);
  const label = (
    text: string,
    p: CadPoint,
    height: number,
    options?: { angle?: number; align?: "left" | "right" | "center" },
  ) => {
    const q = at(p);
    page.text(text, q.x, q.y, height * s * PT_PER_MM, options);
  };
  switch (e.type) {
    case "line":
      return seg([e.a, e.b]);
    case "rect":
      return chain(rectCorners(e.a, e.b), true);
    case "circle": {
      const c = at(e.c);
      return page.circle(c.x, c.y, e.r * s);
    }
    case "arc": {
      const sweep = mod(e.end - e.start, 360) || 360;
      const n = Math.max(8, Math.ceil(sweep / 2));
      const points: CadPoint[] = [];
      for (let i = 0; i <= n; i++) {
        const a = rad(e.start + (sweep * i) / n);
        points.push({ x: e.c.x + e.r * Math.cos(a), y: e.c.y + e.r * Math.sin(a) });
      }
      return chain(points, false);
    }
    case "polyline":
      return chain(e.points, e.closed);
    case "text":
      return label(e.text, e.at, e.height);
    case "hatch": {
      chain(e.points, true);
      if (e.pattern === "solid") hatchLines(e.points, Math.max(e.spacing / 4, 0.4 / s), e.angle).forEach(seg);
      else {
        hatchLines(e.points, e.spacing, e.angle).forEach(seg);
        if (e.pattern === "cross") hatchLines(e.points, e.spacing, e.angle + 90).forEach(seg);
      }
      return;
    }
    case "ellipse": {
      const c = at(e.c);
      return page.ellipse(c.x, c.y, e.rx * s, e.ry * s);
    }
    case "point": {
      const p = at(e.at);
      page.line(p.x - 1, p.y, p.x + 1, p.y);
      return page.line(p.x, p.y - 1, p.x, p.y + 1);
    }
    case "leader": {
      seg([e.from, e.to]);
      const right = e.to.x >= e.from.x;
      const to = at(e.to);
      const landing = 3 * e.height * s * (right ? 1 : -1);
      page.line(to.x, to.y, to.x + landing, to.y);
      page.text(e.text, to.x + landing + (right ? 1 : -1), to.y - 0.5, e.height * s * PT_PER_MM, {
        align: right ? "left" : "right",
      });
      return;
    }
    case "dimension": {
      const g = dimensionGeometry(e);
      [...g.witness, g.line, ...g.arrows].forEach(seg);
      return label(g.text.value, g.text.at, e.height, { angle: g.text.angle, align: "center" });
    }
  }
}

function footer(page: PdfPage, scale: number, info: PdfSheetInfo): void {
  page.stroke([120, 130, 140], 0.2);
  page.fill([90, 100, 110]);
  page.line(12, 281, 408, 281);
  page.text(info.sheetName, 12, 285, 8);
  page.text(`Scale ${scaleLabel(scale)}  ·  millimetres`, 210, 285, 8, { align: "center" });
  const right = [info.projectNumber, info.projectName].filter((v): v is string => !!v).join("  ·  ");
  if (right) page.text(right, 408, 285, 8, { align: "right" });
}

// The drawing plotted on an A3 landscape page at a round scale, with a footer. The caller may
// pass the page, to ask it afterwards which characters it printed as the replacement mark.
export function exportPdf(drawing: CadDrawing, info: PdfSheetInfo, page: PdfPage = newA3LandscapePage()): Uint8Array {
  const layout = pdfLayout(drawing);
  const layers = layerLookup(drawing.layers);
  for (const e of drawing.entities) {
    const layer = layers(e.layer);
    if (layer?.visible === false) continue;
    const colour = rgb(layer?.color ?? INK);
    page.stroke(colour, 0.18);
    page.fill(colour);
    plotEntity(page, layout, e);
  }
  footer(page, layout.scale, info);
  return page.bytes();
}
