// Small DOM helpers for the renderer. Outside text only ever enters as text nodes.

import type { SvgNode } from "../symbols/svgNode";

export const SVG_NS = "http://www.w3.org/2000/svg";

export type Css = Readonly<Record<string, string>>;

const kebabNames = new Map<string, string>();
const kebab = (name: string): string => {
  let k = kebabNames.get(name);
  if (k === undefined) {
    k = name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
    kebabNames.set(name, k);
  }
  return k;
};

// A value that could end its declaration, open a block or load something is left out.
const UNSAFE_VALUE = /[;{}\\]|url\s*\(|image-set\s*\(|expression\s*\(/i;

/** Sets inline style properties, leaving out unsafe values. */
export function css(el: HTMLElement, style: Css): void {
  for (const [k, v] of Object.entries(style)) if (!UNSAFE_VALUE.test(v)) el.style.setProperty(kebab(k), v);
}

const lastStyle = new WeakMap<HTMLElement, Map<string, string>>();

/**
 * Sets the properties whose values differ from the ones this function set on the
 * element last time; for the nodes a live widget keeps, whose styles change only
 * through here.
 */
export function setChangedStyle(el: HTMLElement, style: Css): void {
  let last = lastStyle.get(el);
  if (last === undefined) lastStyle.set(el, (last = new Map()));
  let changed: Record<string, string> | null = null;
  for (const k in style) {
    const v = style[k] as string;
    if (last.get(k) === v) continue;
    last.set(k, v);
    (changed ??= {})[k] = v;
  }
  if (changed !== null) css(el, changed);
}

/** Sets an attribute unless it already has that value. */
export function attr(el: Element, name: string, value: string): void {
  if (el.getAttribute(name) !== value) el.setAttribute(name, value);
}

export function div(doc: Document, style: Css = {}, text?: string): HTMLDivElement {
  const el = doc.createElement("div");
  css(el, style);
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
