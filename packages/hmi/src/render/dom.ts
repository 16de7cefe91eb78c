// Small DOM helpers for the renderer. Outside text only ever enters as text nodes.

import type { SvgNode } from "../symbols/svgNode";

export const SVG_NS = "http://www.w3.org/2000/svg";

export function div(doc: Document, style: Partial<CSSStyleDeclaration> = {}, text?: string): HTMLDivElement {
  const el = doc.createElement("div");
  Object.assign(el.style, style);
  if (text !== undefined) el.textContent = text;
  return el;
}

export function svgEl(doc: Document, tag: string, attrs: Readonly<Record<string, string | number>> = {}): SVGElement {
  const el = doc.createElementNS(SVG_NS, tag);
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, String(v));
  return el;
}

/** DOM nodes from a drawing tree; attribute values and texts are set, never parsed as markup. */
export function svgFromNode(doc: Document, node: SvgNode): SVGElement {
  const el = svgEl(doc, node.tag, node.attrs);
  if (node.text !== undefined) el.textContent = node.text;
  for (const child of node.children ?? []) el.appendChild(svgFromNode(doc, child));
  return el;
}

/** An svg element filling its box, with the given view box. */
export function svgBox(doc: Document, w: number, h: number): SVGElement {
  return svgEl(doc, "svg", {
    width: w,
    height: h,
    viewBox: `0 0 ${w} ${h}`,
    style: "position:absolute;left:0;top:0;overflow:visible",
  });
}
