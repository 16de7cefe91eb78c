// The XML parser is the web view's own DOM parser, handed in by the caller, so this
// package needs no DOM globals. Only the few DOM members the readers use are named.

export interface XmlNodeLike {
  readonly nodeType: number;
  readonly textContent: string | null;
}

export interface XmlElementLike extends XmlNodeLike {
  readonly nodeName: string;
  readonly localName: string | null;
  readonly namespaceURI: string | null;
  readonly childNodes: ArrayLike<XmlNodeLike>;
  getAttribute(name: string): string | null;
}

export interface XmlDocumentLike {
  readonly documentElement: XmlElementLike | null;
}

/** A DOMParser, or anything that parses XML text the same way. */
export interface XmlParser {
  parseFromString(text: string, mimeType: "application/xml"): XmlDocumentLike;
}

export type ParsedXml =
  | { readonly ok: true; readonly doc: XmlDocumentLike }
  | { readonly ok: false; readonly reason: "doctype" | "malformed" };

const elementNode = 1;

/**
 * Parses XML text. A document type declaration is refused before parsing (exports
 * never carry one, and it is the door to entity expansion); a parser that throws
 * and a parser that returns an error document both count as malformed input.
 */
export function parseXml(text: string, parser: XmlParser): ParsedXml {
  const source = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  const rootStart = source.search(/<[A-Za-z_:]/);
  const prolog = rootStart < 0 ? source : source.slice(0, rootStart);
  if (/<!DOCTYPE/i.test(prolog)) return { ok: false, reason: "doctype" };
  let doc: XmlDocumentLike;
  try {
    doc = parser.parseFromString(source, "application/xml");
  } catch {
    return { ok: false, reason: "malformed" };
  }
  if (!doc || !doc.documentElement) return { ok: false, reason: "malformed" };
  if (descendants(doc.documentElement, true).some(isParserError)) return { ok: false, reason: "malformed" };
  return { ok: true, doc };
}

function isParserError(el: XmlElementLike): boolean {
  return (el.localName ?? el.nodeName) === "parsererror";
}

/** The refusal text for a document that declares a document type. */
export const doctypeRefusal =
  "That file declares a document type, which controller exports never do, so it was not read.";

/** The element children of an element, in order. */
export function childElements(el: XmlElementLike): XmlElementLike[] {
  const out: XmlElementLike[] = [];
  const nodes = el.childNodes;
  for (let i = 0; i < nodes.length; i++) {
    const node = nodes[i] as XmlNodeLike;
    if (node.nodeType === elementNode) out.push(node as XmlElementLike);
  }
  return out;
}

/**
 * The elements below an element in document order (the element itself first when
 * asked). Walks child nodes directly: some DOM implementations make a live
 * collection of every element cost time quadratic in the document's size.
 */
export function descendants(root: XmlElementLike, includeRoot = false): XmlElementLike[] {
  const out: XmlElementLike[] = [];
  const stack: XmlElementLike[] = [root];
  while (stack.length > 0) {
    const el = stack.pop() as XmlElementLike;
    if (el !== root || includeRoot) out.push(el);
    const children = childElements(el);
    for (let i = children.length - 1; i >= 0; i--) stack.push(children[i] as XmlElementLike);
  }
  return out;
}

/** Descendants with a plain element name (no namespace involved), in document order. */
export function elementsNamed(root: XmlElementLike, name: string, includeRoot = false): XmlElementLike[] {
  return descendants(root, includeRoot).filter((el) => el.nodeName === name);
}

/** The trimmed text of an element, or the empty text without one. */
export function trimmedText(el: XmlElementLike | undefined): string {
  return (el?.textContent ?? "").trim();
}
