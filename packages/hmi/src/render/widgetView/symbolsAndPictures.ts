// Shapes, pipes, symbols and pictures brought in; pictures are cleaned at draw time and shown as
// images, so nothing in them can run or fetch.

import { bindingTruth } from "../../expr/bindings";
import type { SvgNode } from "../../symbols/svgNode";
import { fitSvg } from "../../symbols/fitSvg";
import { sanitizeSvg } from "../../symbols/sanitizeSvg";
import { symbolSvg } from "../../symbols/symbolSvg";
import { css, svgBox, svgEl, svgFromNode } from "../dom";
import { patchSvgNode } from "../patchSvg";
import { fraction } from "../widgetValues";
import {
  boxStyle,
  placeholder,
  polylinePoints,
  strokeWidth,
  value,
  type Draw,
  type Drawer,
  type Updater,
} from "./shared";

/** The only pictures drawn from outside text: raster data URLs, so nothing reaches the network. */
export const RASTER_DATA_URL = /^data:image\/(png|jpeg|gif|webp);base64,[A-Za-z0-9+/=\s]*$/;
const cleanSvgCache = new Map<string, string | null>();

/** A cleaned SVG as an image data URL, memoised by its text. */
function svgImageSrc(text: string, width: number, height: number): string | null {
  let clean = cleanSvgCache.get(text);
  if (clean === undefined) {
    clean = sanitizeSvg(text).svg;
    if (cleanSvgCache.size > 200) cleanSvgCache.clear();
    cleanSvgCache.set(text, clean);
  }
  return clean === null ? null : `data:image/svg+xml;charset=utf-8,${encodeURIComponent(fitSvg(clean, width, height))}`;
}

export const SYMBOL_DRAWERS: Record<string, Drawer> = {
  rect: (d) => boxStyle(d),
  ellipse: (d) => {
    boxStyle(d);
    d.box.style.borderRadius = "50%";
  },
  line: (d) => {
    const svg = svgBox(d.doc, d.width, d.height);
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", d.w.name ?? "line");
    svg.appendChild(svgEl(d.doc, "title")).textContent = d.w.name ?? "Line";
    svg.appendChild(
      svgEl(d.doc, "polyline", {
        points: polylinePoints(d),
        fill: "none",
        stroke: d.look.stroke,
        "stroke-width": strokeWidth(d.w),
        "stroke-linecap": "round",
        "stroke-linejoin": "round",
      }),
    );
    d.box.appendChild(svg);
  },
  pipe: (d) => {
    const bore = Math.max(2, d.w.pipe?.bore ?? 10);
    const points = polylinePoints(d);
    const svg = svgBox(d.doc, d.width, d.height);
    const common = { points, fill: "none", "stroke-linecap": "round", "stroke-linejoin": "round" };
    svg.appendChild(svgEl(d.doc, "polyline", { ...common, stroke: d.look.stroke, "stroke-width": bore + 2 }));
    svg.appendChild(svgEl(d.doc, "polyline", { ...common, stroke: d.look.fill, "stroke-width": bore }));
    if (d.ctx !== null && d.w.pipe?.flowing !== undefined && bindingTruth(d.w.pipe.flowing, d.ctx)) {
      const speed = d.w.pipe.speed || 1;
      svg.appendChild(
        svgEl(d.doc, "polyline", {
          points,
          fill: "none",
          stroke: d.look.stroke,
          "stroke-width": Math.max(2, 0.4 * bore),
          "stroke-linecap": "butt",
          "stroke-dasharray": `${0.8 * bore} ${1.6 * bore}`,
          opacity: 0.55,
          style: `animation: kirv-flow ${Math.max(0.3, 2 / Math.abs(speed))}s linear infinite${speed < 0 ? " reverse" : ""}`,
        }),
      );
    }
    d.box.appendChild(svg);
  },
  symbol: (d) => drawSymbol(d),
  faceplate: (d) => placeholder(d, d.w.faceplate?.id ? "Faceplate not found" : "Faceplate: pick one in Properties"),
};
SYMBOL_DRAWERS.polyline = SYMBOL_DRAWERS.line as Drawer; // drawn like a line

function drawSymbol(d: Draw): Updater | void {
  const img = d.w.image;
  if (img?.kind === "raster") {
    if (typeof img.src !== "string" || !RASTER_DATA_URL.test(img.src)) return;
    const el = d.doc.createElement("img");
    el.src = img.src;
    el.alt = img.alt ?? d.w.name ?? "symbol";
    css(el, { width: "100%", height: "100%", objectFit: "fill", borderRadius: `${d.w.radius ?? 0}px` });
    d.box.appendChild(el);
    return;
  }
  const svgText = img?.kind === "svg" ? img.svg : typeof d.w.config?.svg === "string" ? d.w.config.svg : undefined;
  if (typeof svgText === "string") {
    const src = svgImageSrc(svgText, d.width, d.height);
    if (src === null) return;
    const el = d.doc.createElement("img");
    el.src = src;
    el.alt = d.w.name ?? "symbol";
    css(el, { width: "100%", height: "100%" });
    d.box.appendChild(el);
    return;
  }
  const style =
    d.w.config?.style === "realistic" || d.w.config?.style === "schematic"
      ? d.w.config.style
      : (d.input.symbolStyle ?? "schematic");
  const drawing = (d: Draw) =>
    symbolSvg(d.w.symbol ?? "tank", {
      width: d.width,
      height: d.height,
      style,
      fill: d.look.fill,
      stroke: d.look.stroke,
      strokeWidth: strokeWidth(d.w),
      level: d.ctx === null ? 0.6 : fraction(value(d), d.w.min ?? 0, d.w.max ?? 100),
      uid: d.w.id,
    });
  let node = drawing(d);
  if (node === null) return;
  const el = d.box.appendChild(svgFromNode(d.doc, node));
  return (d) => {
    const next = drawing(d);
    if (next === null || !patchSvgNode(el, node as SvgNode, next)) return false;
    node = next;
    return true;
  };
}
