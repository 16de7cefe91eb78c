// Symbol drawings as plain element trees: the renderer builds DOM nodes from
// them, tests measure them, and `svgNodeText` writes them as markup.

export type SvgAttrs = Readonly<Record<string, string | number>>;

export interface SvgNode {
  readonly tag: string;
  readonly attrs: SvgAttrs;
  readonly children?: readonly SvgNode[];
  /** Text content (title, text elements). */
  readonly text?: string;
}

export const el = (tag: string, attrs: SvgAttrs, children?: readonly SvgNode[]): SvgNode =>
  children === undefined ? { tag, attrs } : { tag, attrs, children };

export const path = (d: string, style: SvgAttrs): SvgNode => el("path", { d, ...style });
export const rect = (x: number, y: number, width: number, height: number, style: SvgAttrs, rx = 0): SvgNode =>
  el("rect", rx > 0 ? { x, y, width, height, rx, ...style } : { x, y, width, height, ...style });
export const circle = (cx: number, cy: number, r: number, style: SvgAttrs): SvgNode =>
  el("circle", { cx, cy, r, ...style });
export const ellipse = (cx: number, cy: number, rx: number, ry: number, style: SvgAttrs): SvgNode =>
  el("ellipse", { cx, cy, rx, ry, ...style });
export const line = (x1: number, y1: number, x2: number, y2: number, style: SvgAttrs): SvgNode =>
  el("line", { x1, y1, x2, y2, ...style });
export const title = (text: string): SvgNode => ({ tag: "title", attrs: {}, text });

const ESCAPES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escape = (text: string): string => text.replace(/[&<>"]/g, (c) => ESCAPES[c] ?? c);

/** The tree as SVG markup, every attribute value and text escaped. */
export function svgNodeText(node: SvgNode): string {
  const attrs = Object.entries(node.attrs)
    .map(([k, v]) => ` ${k}="${escape(String(v))}"`)
    .join("");
  const inner = (node.text === undefined ? "" : escape(node.text)) + (node.children ?? []).map(svgNodeText).join("");
  return `<${node.tag}${attrs}>${inner}</${node.tag}>`;
}
