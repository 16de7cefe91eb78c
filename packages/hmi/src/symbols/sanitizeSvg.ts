// Cleans an SVG brought in by the engineer: an allow-list walk over the parsed
// document. Elements and attributes off the list go, as do styles that can run
// or load something, references to anything outside the file, comments and
// processing instructions. Every removal is listed.

import { defaultXmlTools, type XmlTools } from "./xmlTools";

export interface SanitizeResult {
  readonly svg: string | null;
  readonly error: string | null;
  readonly removed: readonly string[];
}

export const MAX_SVG_CHARS = 200_000;
export const MAX_SVG_ELEMENTS = 4000;

const ALLOWED_ELEMENTS = new Set(
  "svg g defs title desc path rect circle ellipse line polyline polygon text tspan clippath mask lineargradient radialgradient stop pattern use symbol marker".split(
    " ",
  ),
);

const ALLOWED_ATTRIBUTES = new Set(
  (
    "d fill stroke stroke-width stroke-linecap stroke-linejoin stroke-dasharray stroke-dashoffset stroke-miterlimit " +
    "fill-rule fill-opacity stroke-opacity opacity transform viewbox preserveaspectratio x y x1 y1 x2 y2 cx cy r rx ry " +
    "width height points offset stop-color stop-opacity gradientunits gradienttransform patternunits clip-path clip-rule " +
    "mask font-size font-family font-weight text-anchor dominant-baseline id class style vector-effect paint-order letter-spacing"
  ).split(" "),
);

const DANGEROUS_STYLE = /expression|url\s*\(|@import|javascript:|behaviou?r\s*:/i;

/** CSS escapes (\75 or \u) read as the characters they stand for. */
function cssUnescape(value: string): string {
  return value
    .replace(/\\([0-9a-fA-F]{1,6})\s?/g, (_, hex: string) =>
      String.fromCodePoint(Math.min(0x10ffff, parseInt(hex, 16))),
    )
    .replace(/\\(.)/g, "$1");
}

/** A url(...) that does not point at an element of this file. */
function refersOutside(value: string): boolean {
  for (const m of cssUnescape(value).matchAll(/url\s*\(([^)]*)/gi)) {
    if (!(m[1] ?? "").replace(/^[\s'"]+/, "").startsWith("#")) return true;
  }
  return false;
}

const ELEMENT_NODE = 1;
const CDATA_SECTION_NODE = 4;
const PROCESSING_INSTRUCTION_NODE = 7;
const COMMENT_NODE = 8;

/** Removes what is not allowed from one element's attributes; `label` names it in the removals. */
function cleanAttributes(el: Element, label: string, isRoot: boolean, removed: string[]): void {
  for (const attr of Array.from(el.attributes)) {
    const name = attr.name.toLowerCase();
    const allowed = ALLOWED_ATTRIBUTES.has(name) || (isRoot && name === "xmlns");
    if (!allowed) {
      el.removeAttribute(attr.name);
      removed.push(`${label}[${attr.name}]`);
    } else if ((name === "style" && DANGEROUS_STYLE.test(attr.value)) || refersOutside(attr.value)) {
      el.removeAttribute(attr.name);
      removed.push(`${label}[${name === "style" ? "style" : attr.name}]`);
    }
  }
}

/** Comments and processing instructions go (an HTML page reads them differently); CDATA becomes plain text. */
function cleanOtherNode(parent: Element, node: ChildNode, removed: string[]): void {
  if (node.nodeType === COMMENT_NODE) {
    node.remove();
    removed.push(`${String.fromCharCode(60)}!---->`); // so no panel script holds a comment opener
  } else if (node.nodeType === PROCESSING_INSTRUCTION_NODE) {
    node.remove();
    removed.push(`<?${(node as ProcessingInstruction).target}?>`);
  } else if (node.nodeType === CDATA_SECTION_NODE) {
    parent.replaceChild(parent.ownerDocument.createTextNode(node.textContent ?? ""), node);
  }
}

export function sanitizeSvg(text: string, xml: XmlTools = defaultXmlTools()): SanitizeResult {
  if (text.length > MAX_SVG_CHARS) {
    return { svg: null, error: "That SVG is over 200 kB. Simplify it in your drawing tool first.", removed: [] };
  }
  const doc = xml.parse(text);
  if (doc.getElementsByTagName("parsererror").length > 0) {
    return { svg: null, error: "That file is not valid SVG.", removed: [] };
  }
  const root = doc.documentElement;
  if (root === null || root.tagName.toLowerCase() !== "svg") {
    return { svg: null, error: "That file does not contain an SVG.", removed: [] };
  }

  const removed: string[] = [];
  cleanAttributes(root, "svg", true, removed);
  // Outside the root (a doctype, comments before it) nothing is kept: only the root is serialised.
  const stack: Element[] = [root];
  let visited = 0;
  while (stack.length > 0) {
    const el = stack.pop() as Element;
    if (++visited > MAX_SVG_ELEMENTS) {
      return {
        svg: null,
        error: `That SVG has more than ${MAX_SVG_ELEMENTS} elements. Simplify it first.`,
        removed: [...new Set(removed)],
      };
    }
    const keep: Element[] = [];
    for (const node of Array.from(el.childNodes)) {
      if (node.nodeType !== ELEMENT_NODE) {
        cleanOtherNode(el, node, removed);
        continue;
      }
      const child = node as Element;
      const name = child.tagName.toLowerCase();
      if (!ALLOWED_ELEMENTS.has(name)) {
        child.remove();
        removed.push(`<${child.tagName}>`);
        continue;
      }
      cleanAttributes(child, child.tagName, false, removed);
      keep.push(child);
    }
    // Visit children in document order.
    for (let i = keep.length - 1; i >= 0; i--) stack.push(keep[i] as Element);
  }
  return { svg: xml.serialize(root), error: null, removed: [...new Set(removed)] };
}
