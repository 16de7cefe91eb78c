// The paint of a symbol drawing and the colour shading of realistic drawings.

import type { SvgAttrs, SvgNode } from "./svgNode";

export interface SymbolPaint {
  readonly fill: string;
  readonly stroke: string;
  readonly strokeWidth: number;
  /** Fill level of tank-like symbols, 0..1. */
  readonly level: number;
  /** Suffix that keeps gradient and clip ids of one instance apart from another's. */
  readonly uid: string;
}

/** Filled outline: the fill, the stroke, round joins and caps. */
export const body = (p: SymbolPaint): SvgAttrs => ({
  fill: p.fill,
  stroke: p.stroke,
  "stroke-width": p.strokeWidth,
  "stroke-linejoin": "round",
  "stroke-linecap": "round",
});

/** Line work without fill. */
export const detail = (p: SymbolPaint): SvgAttrs => ({
  fill: "none",
  stroke: p.stroke,
  "stroke-width": p.strokeWidth,
  "stroke-linecap": "round",
});

/** Centred monospace letters in the stroke colour. */
export function letter(p: SymbolPaint, text: string, x = 50, y = 50, size = 20): SvgNode {
  return {
    tag: "text",
    attrs: {
      x,
      y,
      "text-anchor": "middle",
      "dominant-baseline": "central",
      "font-family": "monospace",
      "font-size": size,
      fill: p.stroke,
    },
    text,
  };
}

/**
 * "#rrggbb" (the "#" optional, blanks around it ignored, any case) with each
 * channel moved towards white (amount > 0) or black (amount < 0) by min(1, |amount|).
 * Any other colour text comes back unchanged.
 */
export function shadeColour(colour: string, amount: number): string {
  const m = /^#?([0-9a-f]{6})$/i.exec(colour.trim());
  if (m === null) return colour;
  const hex = m[1] as string;
  const fraction = Math.min(1, Math.abs(amount));
  const target = amount > 0 ? 255 : 0;
  let out = "#";
  for (let i = 0; i < 6; i += 2) {
    const c = parseInt(hex.slice(i, i + 2), 16);
    out += Math.round(c + (target - c) * fraction)
      .toString(16)
      .padStart(2, "0");
  }
  return out;
}
