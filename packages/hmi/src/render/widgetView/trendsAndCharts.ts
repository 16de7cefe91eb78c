// Trends, XY charts and value tables.

import { bindingNumber } from "../../expr/bindings";
import { drawnPens } from "../../model/trendOfWidget";
import { div, svgBox, svgEl } from "../dom";
import { formatValue, safeColour } from "../widgetValues";
import { boxStyle, fontSize, placeholder, type Draw, type Drawer } from "./shared";

export const CHART_DRAWERS: Record<string, Drawer> = {
  trend: (d) => drawTrend(d),
  xyChart: (d) => drawXy(d),
  table: (d) => {
    const rows = Array.isArray(d.w.config?.rows)
      ? (d.w.config.rows as { label?: string; value?: never; decimals?: number; units?: string }[])
      : [];
    boxStyle(d);
    if (rows.length === 0) {
      placeholder(d, "Table: add rows in Properties");
      return;
    }
    const rowH = Math.max(16, Math.min(26, fontSize(d.w) + 8));
    for (const r of rows.slice(0, Math.max(0, Math.floor(d.height / rowH)))) {
      const row = div(d.doc, {
        display: "flex",
        height: `${rowH}px`,
        alignItems: "center",
        padding: "0 4px",
        color: d.look.stroke,
        fontSize: `${fontSize(d.w)}px`,
      });
      const v = d.ctx === null ? 0 : bindingNumber(r?.value, d.ctx);
      row.append(
        div(d.doc, { flex: "1", overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }, r?.label ?? ""),
        div(d.doc, { fontFamily: "monospace" }, formatValue(v, r?.decimals, r?.units)),
      );
      d.box.appendChild(row);
    }
  },
};

function gridLines(d: Draw, svg: SVGElement): void {
  for (const f of [0.25, 0.5, 0.75]) {
    const y = f * d.height;
    svg.appendChild(
      svgEl(d.doc, "line", {
        x1: 0,
        x2: d.width,
        y1: y,
        y2: y,
        stroke: d.look.stroke,
        "stroke-width": 0.5,
        opacity: 0.25,
      }),
    );
  }
}

function drawTrend(d: Draw): void {
  boxStyle(d);
  const svg = svgBox(d.doc, d.width, d.height);
  gridLines(d, svg);
  if (d.ctx === null) {
    const t = svg.appendChild(
      svgEl(d.doc, "text", {
        x: d.width / 2,
        y: d.height / 2,
        "text-anchor": "middle",
        opacity: 0.5,
        fill: d.look.stroke,
      }),
    );
    t.textContent = "Trend";
  } else {
    const pens = d.live?.pens ?? drawnPens(undefined, d.w);
    const samples = d.live?.samples ?? [];
    const min = d.w.min ?? 0;
    const max = d.w.max ?? 100;
    pens.forEach((pen, i) => {
      const pieces: string[][] = [];
      let piece: string[] = [];
      samples.forEach((s, k) => {
        const v = s.v[i];
        if (typeof v !== "number" || !Number.isFinite(v)) {
          if (piece.length > 0) pieces.push(piece);
          piece = [];
          return;
        }
        const x = samples.length < 2 ? 0 : (k / (samples.length - 1)) * d.width;
        // Kept half a line inside the border, so a trace at the ends of the range stays visible.
        const y = Math.min(d.height - 1.5, Math.max(1.5, d.height - ((v - min) / (max - min || 1)) * d.height));
        piece.push(`${x.toFixed(1)},${y.toFixed(1)}`);
      });
      if (piece.length > 0) pieces.push(piece);
      for (const p of pieces) {
        if (p.length === 1) {
          const [x, y] = (p[0] as string).split(",");
          svg.appendChild(
            svgEl(d.doc, "circle", {
              cx: x as string,
              cy: y as string,
              r: 1.6,
              fill: safeColour(pen?.colour, "#3FBFB5"),
            }),
          );
        } else {
          svg.appendChild(
            svgEl(d.doc, "polyline", {
              points: p.join(" "),
              fill: "none",
              stroke: safeColour(pen?.colour, "#3FBFB5"),
              "stroke-width": 1.6,
              "stroke-linecap": "round",
            }),
          );
        }
      }
    });
  }
  for (const [label, y, baseline] of [
    [String(d.w.max ?? 100), 10, "auto"],
    [String(d.w.min ?? 0), d.height - 2, "auto"],
  ] as const) {
    const t = svg.appendChild(
      svgEl(d.doc, "text", {
        x: 2,
        y,
        "font-size": 10,
        "font-family": "monospace",
        opacity: 0.7,
        fill: d.look.stroke,
        "dominant-baseline": baseline,
      }),
    );
    t.textContent = label;
  }
  d.box.appendChild(svg);
}

function drawXy(d: Draw): void {
  boxStyle(d);
  const pts = d.live?.xy ?? [];
  if (pts.length === 0) {
    placeholder(d, d.ctx === null ? "XY chart" : "Waiting for samples");
    return;
  }
  const num = (v: unknown): number | undefined => (typeof v === "number" ? v : undefined);
  const xs = pts.map((p) => p.x);
  const ys = pts.map((p) => p.y);
  const x0 = num(d.w.config?.xMin) ?? Math.min(0, ...xs);
  const x1 = num(d.w.config?.xMax) ?? Math.max(1, ...xs);
  const y0 = d.w.min ?? Math.min(0, ...ys);
  const y1 = d.w.max ?? Math.max(1, ...ys);
  const inset = 6;
  const sx = (x: number) => inset + ((x - x0) / (x1 - x0 || 1)) * (d.width - 2 * inset);
  const sy = (y: number) => d.height - inset - ((y - y0) / (y1 - y0 || 1)) * (d.height - 2 * inset);
  const svg = svgBox(d.doc, d.width, d.height);
  gridLines(d, svg);
  if (pts.length >= 2)
    svg.appendChild(
      svgEl(d.doc, "polyline", {
        points: pts.map((p) => `${sx(p.x).toFixed(1)},${sy(p.y).toFixed(1)}`).join(" "),
        fill: "none",
        stroke: d.look.stroke,
        "stroke-width": 1.4,
      }),
    );
  const last = pts[pts.length - 1] as { x: number; y: number };
  svg.appendChild(svgEl(d.doc, "circle", { cx: sx(last.x), cy: sy(last.y), r: 3, fill: d.look.stroke }));
  d.box.appendChild(svg);
}
