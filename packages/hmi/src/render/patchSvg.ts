// Brings drawn SVG nodes from one drawing tree to the next of the same shape,
// touching only the attributes and texts that differ.

import type { SvgNode } from "../symbols/svgNode";

function sameShape(a: SvgNode, b: SvgNode): boolean {
  if (a.tag !== b.tag || (a.text === undefined) !== (b.text === undefined)) return false;
  const ak = Object.keys(a.attrs);
  const bk = Object.keys(b.attrs);
  if (ak.length !== bk.length || ak.some((k, i) => k !== bk[i])) return false;
  const ac = a.children ?? [];
  const bc = b.children ?? [];
  return ac.length === bc.length && ac.every((c, i) => sameShape(c, bc[i] as SvgNode));
}

function apply(el: Element, prev: SvgNode, next: SvgNode): void {
  for (const [k, v] of Object.entries(next.attrs)) if (prev.attrs[k] !== v) el.setAttribute(k, String(v));
  if (next.text !== undefined && next.text !== prev.text) el.textContent = next.text;
  const children = next.children ?? [];
  for (let i = 0; i < children.length; i++)
    apply(el.children[i] as Element, (prev.children as readonly SvgNode[])[i] as SvgNode, children[i] as SvgNode);
}

/** Patches `el`, drawn from `prev`, to show `next`; false (and nothing touched) when their shapes differ. */
export function patchSvgNode(el: Element, prev: SvgNode, next: SvgNode): boolean {
  if (!sameShape(prev, next)) return false;
  apply(el, prev, next);
  return true;
}
